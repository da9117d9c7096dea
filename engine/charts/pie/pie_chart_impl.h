#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/numeric.h"
#include "engine/base/stream.h"
#include "engine/chart/base/base_chart_impl.h"
#include "engine/charts/pie/pie_chart.h"
#include "engine/charts/pie/pie_geometry.h"
#include "engine/text/objects/inheriting_text_box.h"

namespace qlx {

/// The label of a sector. Until the sector gets a style of its own, unset settings come from the chart's label style.
class SectorLabelBox final : public TextBoxImpl2 {
public:
    SectorLabelBox(DrawArea* area, const TextBoxImpl2& chartStyle) : TextBoxImpl2(area), chartStyle_(&chartStyle) {}
    void keepOwnStyle() { chartStyle_ = nullptr; }
    const TextBoxImpl2& getStyleParent() const override { return chartStyle_ ? *chartStyle_ : defaultStyle(); }
    /// Without a width limit of its own, a label of fixed width wraps within it, as boxes that keep their own settings
    /// do.
    int getTruncateWidth() const override;

private:
    const TextBoxImpl2* chartStyle_;
};

/// Settings of a sector; -1 follows the chart, and after the layout they hold what is in effect.
struct SectorSettings {
    Color edgeColor = kDefaultColor;
    int edgeWidth = -1;
    int shading = -1;
    int labelPos = -1;
    int labelLayout = -1;
    Color joinLineColor = kDefaultColor;
    int joinLineWidth = -1;
};

class PieChartImpl;

class SectorImpl final : public Sector {
public:
    SectorImpl(int index, double value, std::string label, DrawArea* area, const TextBoxImpl2& chartStyle);

    void setExplode(int distance) override { explode_ = distance; }
    void setLabelFormat(const char* formatString) override { label_.setText(orEmpty(formatString)); }
    TextBox* setLabelStyle(const char* font, double fontSize, Color fontColor) override;
    void setLabelPos(int pos, Color joinLineColor) override;
    void setLabelLayout(int layoutMethod, int pos) override;
    void setJoinLine(Color joinLineColor, int joinLineWidth) override;
    void setColor(Color color, Color edgeColor, Color joinLineColor) override;
    void setStyle(int shadingMethod, Color edgeColor, int edgeWidth) override;
    const char* getImageCoor(int offsetX, int offsetY) override;
    const char* getLabelCoor(int offsetX, int offsetY) override;
    double getPercentage() const override { return fraction_ * 100; }

    bool hasValue() const { return value_ != NoValue; }
    /// Whether the sector has a value and was laid out with the chart.
    bool isPlaced() const { return hasValue() && geometry_.laidOut; }
    /// A value, a text that is not a single blank, and a visible colour.
    bool showsLabel() const;

    int index_;
    double value_;
    double fraction_ = 0;
    std::string dataLabel_;
    Color color_;
    int explode_ = 0;
    SectorSettings settings_;
    SectorGeometry geometry_;
    SectorLabelBox label_;
    int joinX_ = -1;
    int joinY_ = -1;
    int labelShift_ = 0;

private:
    std::string imageCoor_;
};

class PieChartImpl final : public PieChart, public BaseChartImpl {
public:
    PieChartImpl();

    void setPieSize(int x, int y, int r) override { setDonutSize(x, y, r, 0); }
    void setDonutSize(int x, int y, int r, int r2) override;
    void set3D(DoubleArray depths, double angle, bool shadowMode) override;
    void set3D(int depth, double angle, bool shadowMode) override;
    void setSectorStyle(int shadingMethod, Color edgeColor, int edgeWidth) override;
    void setStartAngle(double startAngle, bool clockwise) override;
    void setExplode(int sectorNo, int distance) override { explodes_.push_back({sectorNo, sectorNo, distance}); }
    void setExplodeGroup(int startSector, int endSector, int distance) override {
        explodes_.push_back({startSector, endSector, distance});
    }
    void setLabelFormat(const char* formatString) override { labelStyle_.setText(orEmpty(formatString)); }
    TextBox* setLabelStyle(const char* font, double fontSize, Color fontColor) override;
    void setLabelPos(int pos, Color joinLineColor) override;
    void setLabelLayout(int layoutMethod, int pos, int topBound, int bottomBound) override;
    void setJoinLine(Color joinLineColor, int joinLineWidth) override;
    void setLineColor(Color edgeColor, Color joinLineColor) override;
    void setData(DoubleArray data, StringArray labels) override;
    void setData(int count, const double* values, const char* const* labels) override;
    Sector* sector(int sectorNo) override { return getSector(sectorNo); }
    Sector* getSector(int sectorNo) override;
    std::string formatSectorLabel(LabelTemplate& labelTemplate, int sectorNo) override;

    /// The sectors of the current data, in data order.
    const std::vector<std::unique_ptr<SectorImpl>>& sectors() const { return sectors_; }

private:
    void addLegendEntries() override;
    void layoutChart() override;
    void paintChart() override;
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override;

    void computeFractions();
    void resolveChartSettings();
    void resolveSector(SectorImpl& sector);
    void placeLabel(SectorImpl& sector);
    void packSideColumns();
    void paintLabel(SectorImpl& sector);
    PieShape shape() const;

    std::vector<std::unique_ptr<SectorImpl>> sectors_;
    /// Sectors of earlier data: the host may still hold them.
    std::vector<std::unique_ptr<SectorImpl>> retired_;
    std::vector<ExplodeRequest> explodes_;
    int centerX_ = 150;
    int centerY_ = 100;
    int radius_ = 70;
    int innerRadius_ = 0;
    double startAngle_ = 0;
    double angle3D_ = 0;
    double depth_ = 0;
    std::vector<double> sectorDepths_;
    bool shadowMode_ = false;
    TextBoxImpl2 labelStyle_;
    int labelPos_ = -1;
    int labelLayout_ = kCircleLayout;
    int topBound_ = -1;
    int bottomBound_ = -1;
    Color joinLineColor_ = kDefaultColor;
    int joinLineWidth_ = 1;
    Color edgeColor_ = kDefaultColor;
    int edgeWidth_ = 1;
    int shading_ = kDefaultShading;
};

}  // namespace qlx
