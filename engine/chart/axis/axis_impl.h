#pragma once

#include <vector>

#include "engine/base/chain_node.h"
#include "engine/base/stream.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/axis/axis_painter.h"
#include "engine/chart/axis/label_formats.h"
#include "engine/chart/axis/label_map.h"
#include "engine/chart/scale/scale_mapping.h"
#include "engine/chart/scale/tick_scale.h"

namespace qlx {

/// Every straight and radial axis. Its operations are spread over the files `axis_impl*.cpp` by subject.
class AxisImpl : public virtual Axis {
public:
    AxisImpl(BaseChart* chart, DrawArea* drawArea, const ValueFormatter* formatter);
    ~AxisImpl() override;

    // Appearance and geometry: axis_impl.cpp

    TextBox* setLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) override;
    void setLabelGap(int gap) override;
    void setLabelAlignment(int alignment, int minLabelSpace) override;
    TextBox* setTitle(const char* text, const char* font, double fontSize, Color fontColor) override;
    void setTitlePos(int alignment, int titleGap) override;
    void setColors(Color axisColor, Color labelColor, Color titleColor, Color tickColor) override;
    void setTickLength(int majorTickLen, int minorTickLen) override;
    void setTickLength(int majorTickLen) override;
    void setTickWidth(int majorTickWidth, int minorTickWidth) override;
    void setTickColor(Color majorTickColor, Color minorTickColor) override;
    void setWidth(int width) override;
    void setTickOffset(double offset) override { tickOffset_ = offset; }
    void setLabelOffset(double offset) override { labelOffset_ = offset; }

    void setLength(int length) override;
    void setAngle(double angle) override;
    void setMargin(int topMargin, int bottomMargin) override;
    void setMargin(int topMargin) override;
    void setIndent(bool indent) override { indent_ = indent ? 1 : 0; }
    void setOffset(int x, int y) override;
    void setPos(int x, int y, int z) override;
    void setSide(int side) override { painter_.side = side; }
    void setCrossPositions(int pos1, int pos2) override;
    void setActive(bool active) override { painter_.active = active; }

    BaseChart* getChart() const override { return chart_; }
    int getX() const override { return painter_.originX(); }
    int getY() const override { return painter_.originY(); }
    int getAlignment() const override { return painter_.side; }
    int getSide() const override { return painter_.side; }
    bool isVertical() const override { return painter_.side == kSideLeft || painter_.side == kSideRight; }
    int getLength() const override { return length_; }
    int getWidth() const override { return painter_.lineWidth; }
    int getIndent() const override { return indent_; }
    bool isActive() const override;

    AxisPainter& painter() override { return painter_; }
    int getThickness() override;
    void paintAxis() override;

    // Scale: axis_impl_scale.cpp

    void setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) override;
    void setDefaultAutoScale(double topExtension, double bottomExtension, double zeroAffinity) override;
    void setRounding(bool roundMin, bool roundMax) override;
    void setDefaultRounding(bool roundMin, bool roundMax) override;
    void setTickDensity(int majorTickSpacing, int minorTickSpacing) override;
    void setReverse(bool reverse) override { reversed_ = reverse; }
    void setMinTickInc(double minTickInc) override { tickScale_.minTickInc = minTickInc; }

    void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) override;
    void setLogScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) override;
    void setDateScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) override;
    void setLinearScale(double lowerLimit, double upperLimit, StringArray labels) override;
    void setLogScale(double lowerLimit, double upperLimit, StringArray labels) override;
    void setDateScale(double lowerLimit, double upperLimit, StringArray labels) override;
    void setLinearScale(const char* formatString) override { setKindAndFormat(ScaleKind::kLinear, formatString); }
    void setLogScale(const char* formatString) override { setKindAndFormat(ScaleKind::kLog, formatString); }
    void setDateScale(const char* formatString) override { setKindAndFormat(ScaleKind::kDate, formatString); }
    void setLogScale(bool logScale) override { tickScale_.kind = logScale ? ScaleKind::kLog : ScaleKind::kLinear; }
    void setFixedRange(double min, double max) override { fixScale(ScaleMode::kFixedRange, {min, max}); }

    void syncAxis(Axis* axis, double slope, double intercept) override;
    void syncScale(Axis* axis, double slope, double intercept) override;
    void copyAxis(Axis* axis) override;

    void scaleFromData(double dataMin, double dataMax) override;
    void scaleFromPartner() override;
    ScaleMode getScaleMode() const override;
    ScaleKind getScaleKind() const override { return tickScale_.kind; }

    // Coordinates, and all else that is asked of the partner: axis_impl_coordinates.cpp

    ScaleMode getScaleType() const override;
    int getCoor(double value) const override;
    double getMinValue() const override;
    double getMaxValue() const override;
    double valueToPixel(double value) const override;
    double toValue(double pixel) const override;
    double toRelative(double value) const override;
    double fromRelative(double fraction) const override;
    bool isInRange(double value) const override;
    double getTickOffset() const override;
    double getLabelOffset() const override;
    double offsetEdgeValue() const override;

    // Ticks and labels: axis_impl_labels.cpp

    TextBox* setLabels(DoubleArray labels, const char* formatString) override;
    TextBox* setLabels(StringArray labels) override;
    void addLabel(double pos, const char* label) override;
    void setLabelStep(int majorTickStep, int minorTickStep, int majorTickOffset, int minorTickOffset) override;
    void setLabelFormat(const char* formatString) override;
    void setMultiFormat(int filter, const char* format, int labelSpan, bool promoteFirst) override;
    void setMultiFormat(int filter1, const char* format1, int filter2, const char* format2, int labelSpan,
                        bool promoteFirst) override;
    void setFormatCondition(const char* condition, double operand) override;
    QlpMLTable* makeLabelTable() override;
    QlpMLTable* getLabelTable() override { return labelTables_.empty() ? nullptr : labelTables_.back().get(); }

    DoubleArray getTicks() override;
    const char* getLabel(double position) const override;
    const char* getFormattedLabel(double value, const char* options) override;
    std::vector<double> labelValues(bool all) const override;
    std::vector<VisibleLabel> visibleLabels() const override;
    void keepLabelOutline(double position, std::vector<int> outline) override {
        labels_.keepOutline(position, std::move(outline));
    }
    void dropLabelOutlines() override { labels_.dropOutlines(); }
    const std::vector<int>* labelOutline(double position) const override { return labels_.outline(position); }
    std::vector<TickValue> tickValues() const override;
    std::vector<TickPosition> tickPositions(bool withMinor) const override;
    const LabelEntry* findLabel(double position) const override { return labels_.find(position); }
    const LabelMap& labelMap() const override { return labels_; }
    const char* firstFormat() const override { return formats_.empty() ? nullptr : formats_.text(0).c_str(); }
    std::optional<std::string> formatLabel(const char* format, double position) const override;

    // Marks and zones: axis_impl_marks.cpp

    Mark* addMark(double value, Color lineColor, const char* text, const char* font, double fontSize) override;
    Mark* getMark(int index) const override;
    void addZone(double startValue, double endValue, Color color) override;
    void paintMarks(const PlotBox& plot, bool front) override;
    void paintMarks(const PolarGrid& grid, bool front) override;
    void paintZones(const PlotBox& plot) override;
    void paintZones(const PolarGrid& grid) override;

    // Image maps and the layout model: axis_impl_maps.cpp

    const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat,
                                const char* extraAttr, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;
    std::string expandLabelField(LabelTemplate& label, double value) const override;
    void writeAxisModel(JsonWriter& writer) override;

protected:
    /// The pixel distance wanted between major ticks: the user's, else what the labels need.
    int majorTickSpacing() const;
    int minorTickSpacing() const { return minorTickSpacing_; }
    /// Adds the ticks of a scale to the labels.
    void setTickValues(const Ticks& ticks);
    /// All that the axis covers; empty for a radial axis.
    AxisExtent measure();

private:
    /// The axis whose scale this one shows: own value = its value * slope + intercept.
    struct Partner {
        Watch<AxisImpl> axis;
        double slope = 1;
        double intercept = 0;
        bool scaleOnly = false;  ///< only the range is taken, not the pixels and the ticks

        double toOwn(double value) const { return value * slope + intercept; }
        double fromOwn(double value) const { return (value - intercept) / slope; }
    };

    void setKindAndFormat(ScaleKind kind, const char* formatString);
    void openScale(ScaleKind kind, double lowerLimit, double upperLimit);
    void fixScale(ScaleMode mode, ScaleRange range);
    void spreadLabels(ScaleMode mode, ScaleRange range, StringArray labels);
    void follow(ScaleMode mode, Axis* axis, double slope, double intercept);
    /// Links this axis's node to that of `partner` (null for none) in place of the one that it follows now, or throws
    /// `std::length_error`, changing nothing, where following it would make a chain of axes longer than
    /// `kMaxAxisChain`.
    void linkToPartner(AxisImpl* partner);
    /// Whether the labels run along the axis, so that each needs its width rather than its height.
    bool labelsStandInARow() const;
    int defaultTickSpacing() const;
    TickCounts tickCounts() const;
    bool sharesPartnerTicks() const { return partner_.axis && !partner_.scaleOnly && tickScale_.roundsMin(); }
    void copyPartnerLabels();
    void copyPartnerTicks();
    void autoTicksForRange();

    template <class Result, class Question>
    Result askPartner(Result answerInRing, Question question) const;
    int usableLength() const { return length_ - topMargin_ - bottomMargin_; }
    bool isIndented() const { return indent_ == 1; }
    bool indentsEnds() const;
    double span() const { return std::abs(getMaxValue() - getMinValue()); }
    double inAxisUnits(double offset) const;

    void fillLabelTexts();
    void applyDefaultFormat(std::span<LabelEntry* const> entries, std::span<const double> values, bool dates,
                            const ValueFormatter& formatter) const;
    void applyFormats(std::span<LabelEntry* const> entries, std::span<const double> values,
                      const ValueFormatter& formatter) const;

    BaseChart* chart_;
    const ValueFormatter& formatter_;
    AxisPainter painter_;

    ScaleMode scaleMode_ = ScaleMode::kNotSet;
    ScaleMapping mapping_;
    TickScale tickScale_;
    std::optional<double> lowerLimit_;
    std::optional<double> upperLimit_;
    bool reversed_ = false;
    int majorTickSpacing_ = -1;
    int minorTickSpacing_ = -1;
    double tickInc_ = 0;  ///< between the first two major ticks

    Partner partner_;
    /// Its place among the chains of axes, linked to the node of the partner for as long as it follows it. The axes
    /// that follow each other are drawn by one thread at a time, so the nodes need no lock.
    ChainNode follows_;
    bool partnerScaled_ = false;
    mutable bool askingPartner_ = false;

    int length_ = 100;
    int topMargin_ = 0;
    int bottomMargin_ = 0;
    int indent_ = kIndentNotSet;
    double tickOffset_ = 0;
    double labelOffset_ = 0;

    LabelMap labels_;
    LabelFormats formats_;
    /// The last is in use; the user may still hold the others.
    std::vector<std::unique_ptr<QlpMLTable>> labelTables_;

    // What the last results point into.
    std::vector<double> ticksOut_;
    std::string labelOut_;
    ostrstream mapText_;
};

}  // namespace qlx
