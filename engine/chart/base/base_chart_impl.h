#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/chart/base/base_chart.h"
#include "engine/chart/base/chart_frame.h"
#include "engine/text/format/extra_field.h"
#include "engine/text/format/value_formatter.h"

namespace qlx {

class LegendBoxImpl;

/// The implementation that all chart types share. A chart type derives from its own interface and from this class,
/// and supplies the four hooks. Its factory constructs it, then calls setSize and setBackground (see createChart).
class BaseChartImpl : public virtual BaseChart {
public:
    BaseChartImpl();
    ~BaseChartImpl() override;
    BaseChartImpl(const BaseChartImpl&) = delete;
    BaseChartImpl& operator=(const BaseChartImpl&) = delete;

    void setSize(int width, int height) override;
    int getWidth() const override { return width_; }
    int getHeight() const override { return height_; }
    int getOuterWidth() const override;
    int getOuterHeight() const override;
    int getAbsOffsetX() const override;
    int getAbsOffsetY() const override;
    void setBackground(Color color, Color edgeColor, int raisedEffect) override;
    void setBorder(Color color) override;
    void setRoundedFrame(Color extColor, int r1, int r2, int r3, int r4) override;
    void setThickFrame(int thickness, Color frameColor, Color outerEdgeColor, Color innerEdgeColor) override;
    void setWallpaper(const char* file) override;
    void setBgImage(const char* file, int align) override;
    void setDropShadow(Color color, int offsetX, int offsetY, int blurRadius) override;

    TextBox* addTitle(const char* text, const char* font, double fontSize, Color fontColor, Color bgColor,
                      Color edgeColor) override;
    TextBox* addTitle(int alignment, const char* text, const char* font, double fontSize, Color fontColor,
                      Color bgColor, Color edgeColor) override;
    LegendBox* addLegend(int x, int y, bool vertical, const char* font, double fontSize) override;
    LegendBox* addLegend(int x, int y, int noOfCols, const char* font, double fontSize) override;
    LegendBox* getLegend() override;
    TextBox* addText(int x, int y, const char* text, const char* font, double fontSize, Color fontColor, int alignment,
                     double angle, bool vertical) override;
    Line* addLine(int x1, int y1, int x2, int y2, Color color, int lineWidth) override;
    QlpMLTable* addTable(int x, int y, int alignment, int col, int row) override;
    void addExtraField(DoubleArray numbers) override;
    void addExtraField(StringArray texts) override;

    DrawArea* getDrawArea() override;
    DrawArea* initDynamicLayer() override;
    void removeDynamicLayer() override;
    void setTransparentColor(Color color) override;
    void setAntiAlias(bool shapeAntiAlias, int textAntiAlias) override;
    void setSearchPath(const char* path) override;
    void setResource(const char* id, DrawArea* area) override;
    void setResource(const char* id, MemBlock data) override;
    void setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic) override;
    void setFontTable(int index, const char* font) override;

    void setColor(int paletteEntry, Color color) override;
    void setColors(IntArray colors) override;
    void setColors(int paletteEntry, IntArray colors) override;
    void setColors(const int* colors) override;
    void setColors(int paletteEntry, const int* colors) override;
    Color getColor(Color color) override;
    Color halfColor(Color color) override;
    Color adjustBrightness(Color color, double brightness) override;
    Color dashLineColor(Color color, int patternCode) override;
    Color patternColor(const char* file, int startX, int startY) override;
    Color patternColor(IntArray colors, int height, int startX, int startY) override;
    Color patternColor(const int* colors, int width, int height, int startX, int startY) override;
    Color gradientColor(int startX, int startY, int endX, int endY, Color startColor, Color endColor) override;
    Color gradientColor(IntArray colors, double angle, double scale, int startX, int startY) override;
    Color gradientColor(const int* colors, double angle, double scale, int startX, int startY) override;
    Color linearGradientColor(int startX, int startY, int endX, int endY, IntArray colors, bool periodic) override;
    Color linearGradientColor(int startX, int startY, int endX, int endY, Color startColor, Color endColor,
                              bool periodic) override;
    Color radialGradientColor(int cx, int cy, int rx, int ry, IntArray colors, bool periodic) override;
    Color radialGradientColor(int cx, int cy, int rx, int ry, Color startColor, Color endColor, bool periodic) override;

    void setNumberFormat(char thousandSeparator, char decimalPoint, char signChar) override;
    void setMonthNames(StringArray names) override;
    void setWeekDayNames(StringArray names) override;
    void setAMPM(const char* am, const char* pm) override;
    const char* formatValue(double value, const char* format) override;

    LegendBox* layoutLegend() override;
    void layout() override;
    void setOutputOptions(const char* options) override;
    DrawArea* makeChart() override;
    MemBlock makeChart(int format) override;
    bool makeChart(int format, const char** data, int* len) override;
    bool makeChart(const char* filename) override;

    const char* getChartModel() override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;
    const char* getChartMetrics() override;

    DrawArea* peekDrawArea() const override { return drawArea_.get(); }
    ValueFormatter* getFormatter() override { return &formatter_; }
    Color nextDataColor() override { return nextColor_++; }
    int getFrameThickness() const override { return frame_.thickness; }
    bool formatExtraField(LabelTemplate& labelTemplate, const ValueFormatter& formatter, int dataSetIndex,
                          int dataItemIndex, std::string_view fieldName) const override;
    void setParentChart(MultiChart* parent) override;

    // A chart type overrides these where it has something to say.

    /// Takes a Metric. Here the plot area is the whole chart.
    double getMetric(int id) const override;
    DoubleArray trimData(DoubleArray data) const override { return data; }
    StringArray trimData(StringArray data) const override { return data; }
    IndexSpan trimIndices(std::int64_t count) const override { return {0, std::max<std::int64_t>(count, 0)}; }
    int lookupLayerAt(int, double, double, ImageMapHandler&) override { return -1; }
    void writeChartModel(JsonWriter&) override {}

protected:
    /// Adds the chart's entries to the legend (see peekLegend and getLegend). Called once, before layoutChart.
    virtual void addLegendEntries() = 0;
    /// Computes the chart's geometry; it may add free objects. Called once.
    virtual void layoutChart() = 0;
    /// Paints the chart's content, over the free objects up to z-order 4095 and under the legend. Called once.
    virtual void paintChart() = 0;
    /// The chart's area elements, shifted by the offsets (which include the drop shadow's). The text must outlive the
    /// call: see keepImageMap. May be null.
    virtual const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                      int offsetY) = 0;

    /// Paints the free objects that are still unpainted, as far as their z-order is at most `maxZ`.
    void paintObjectsUpTo(int maxZ);
    /// Keeps an image map until the next one and returns its text.
    const char* keepImageMap(std::string areas);
    /// The legend if it exists, else null.
    LegendBox* peekLegend() const;

private:
    /// As the alignment of the background image.
    static constexpr int kTiled = -1;

    void adoptDrawObj(std::unique_ptr<DrawObj> object) override;

    void ensureDrawAreaPrepared();
    void prepareDrawArea();
    void paintBackgroundImage();
    void renderChart();

    int width_ = 480;
    int height_ = 360;
    Ref<DrawArea> drawArea_;
    ValueFormatter formatter_;
    ChartFrame frame_;
    std::string bgImage_;
    int bgImageAlign_ = kTiled;
    Color nextColor_ = kDataColor;
    ExtraFields extraFields_;
    Watch<MultiChart> parentChart_;

    std::unique_ptr<LegendBoxImpl> legend_;
    std::vector<std::unique_ptr<DrawObj>> objects_;
    std::size_t paintIndex_ = 0;  ///< The next object to paint.

    bool drawAreaPrepared_ = false;
    bool legendLaidOut_ = false;
    bool laidOut_ = false;
    bool rendered_ = false;

    std::string imageMap_;
    std::string textResult_;
    std::string model_;
};

/// The body of every chart type's factory.
template <class ChartImpl>
std::unique_ptr<ChartImpl> createChart(int width, int height, Color bgColor, Color edgeColor, int raisedEffect) {
    auto chart = std::make_unique<ChartImpl>();
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

}  // namespace qlx
