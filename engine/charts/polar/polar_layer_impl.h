#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/data_symbol.h"
#include "engine/base/stream.h"
#include "engine/charts/polar/polar_chart.h"
#include "engine/text/format/image_map_area.h"
#include "engine/text/objects/inheriting_text_box.h"

namespace qlx {

class LegendBox;
class LegendText;
class ValueFormatter;

/// What every polar layer shares: data, angles, symbols, labels, legend entry and image map. A layer type draws its
/// line, area or arrows in `paintShape`.
class PolarLayerImpl : public virtual PolarLayer {
public:
    PolarLayerImpl();
    virtual ~PolarLayerImpl();
    PolarLayerImpl(const PolarLayerImpl&) = delete;
    PolarLayerImpl& operator=(const PolarLayerImpl&) = delete;

    void attach(int index, PolarChart& chart, DrawArea& area, const ValueFormatter& formatter);

    void setData(DoubleArray data, Color color, const char* name) override;
    void setAngles(DoubleArray data) override;
    void setBorderColor(Color edgeColor) override { borderColor_ = edgeColor; }
    void setLineWidth(int w) override { lineWidth_ = clampCoord(w); }
    void setDataSymbol(IntArray polygon, int size, Color fillColor, Color edgeColor) override;
    void setDataSymbol(int symbol, int size, Color fillColor, Color edgeColor, int lineWidth) override;
    void setDataSymbol(DrawArea* image) override;
    void setDataSymbol(const char* imageFile) override;
    void setSymbolOffset(int offsetX, int offsetY) override;
    void setSymbolScale(DoubleArray data, int scaleType) override;
    void setImageMapWidth(int width) override { mapWidth_ = clampCoord(width); }
    const char* getImageCoor(int dataItem, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;
    void setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) override;
    void setDataLabelFormat(const char* formatString) override;
    TextBox* setDataLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) override;
    TextBox* addCustomDataLabel(int i, const char* label, const char* font, double fontSize, Color fontColor,
                                double fontAngle) override;
    std::string formatLabel(LabelTemplate& labelTemplate, int item) override;

    // For the chart

    /// Of the radius values; 0 and 1e304 without any.
    double getMaxAbsValue() const;
    double getMinAbsValue() const;
    /// Once, before `layout`.
    virtual void addLegendEntry(LegendBox* legend);
    void layout();
    void paint();
    /// The outline of an item's image-map area; empty for none.
    virtual HotSpot getItemShape(int item) const;

protected:
    struct Plotted {
        double x = 0;
        double y = 0;
        int item = 0;
    };

    /// The number of items: of radius values, and of angle values when there are any.
    int itemCount() const;
    /// The angle value of an item: from the angle list, else its index.
    double angleOf(int item) const;
    /// `NoValue` outside the data.
    double radiusOf(int item) const;
    std::pair<int, int> symbolSize(int item) const;
    int legendOrder() const;
    /// The texts of the layer's legend entry: its template expanded for the layer as a whole.
    std::unique_ptr<LegendText> legendText();
    /// Builds the symbol's image, which decides the symbol size of items without a scale value.
    void prepareSymbol();

    virtual void paintShape() = 0;
    virtual void lookupField(LabelTemplate& labelTemplate, int item, std::string_view field);
    virtual const char* getDefaultQuery() const;
    virtual const char* getDefaultLabel() const;

    PolarChart* chart_ = nullptr;
    DrawArea* area_ = nullptr;
    const ValueFormatter* formatter_ = nullptr;
    int index_ = 0;
    std::string name_;
    std::vector<double> data_;
    std::vector<double> angles_;
    std::vector<Plotted> plotted_;
    Color color_ = kTransparent;
    Color borderColor_ = kDefaultColor;
    int lineWidth_ = 1;

private:
    void paintSymbolsAndLabels();
    std::string formatItemLabel(const char* text, int item);

    DataSymbol symbol_;
    int symbolOffsetX_ = 0;
    int symbolOffsetY_ = 0;
    int symbolScaleType_ = kPixelSymbolScale;
    std::vector<double> symbolScale_;
    TextBoxImpl2 labelStyle_;
    std::map<int, std::unique_ptr<TextBoxImpl2>> customLabels_;
    std::string url_;
    std::string queryFormat_;
    std::string extraAttr_;
    int mapWidth_ = 10;
    ostrstream text_;
};

}  // namespace qlx
