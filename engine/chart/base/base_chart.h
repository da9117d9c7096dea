#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/base/alignment.h"
#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/base/image_format.h"
#include "engine/base/watch.h"
#include "engine/text/objects/draw_obj.h"
#include "engine/text/objects/metric_source.h"

namespace qlx {

class DrawArea;
class ImageMapHandler;
class JsonWriter;
class LabelTemplate;
class LegendBox;
class Line;
class MultiChart;
class QlpMLTable;
class TextBox;
class ValueFormatter;

/// What every chart type offers; each type's interface has it as a virtual base.
///
/// A chart is laid out once and painted once, by the first makeChart. Later calls only paint the free objects added
/// since. Whatever an operation returns is owned by the chart and lives as long as it does; a returned text stays
/// valid until the next call of the same kind. A chart is used by one thread at a time.
class BaseChart : public MetricSource, public Watchable {
public:
    /// For setDropShadow: the vertical offset equals the horizontal one.
    static constexpr int kSameOffset = 0x7FFFFFFF;

    virtual ~BaseChart() = default;

    /// Does nothing.
    void reserved() {}

    // Size, background and frame

    /// Clears whatever was drawn so far, as setBackground does.
    virtual void setSize(int width, int height) = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// The size of the image: the chart's and that of its drop shadow.
    virtual int getOuterWidth() const = 0;
    virtual int getOuterHeight() const = 0;
    /// Where the chart lies in the outermost multi-chart that contains it; 0 when none does.
    virtual int getAbsOffsetX() const = 0;
    virtual int getAbsOffsetY() const = 0;
    virtual void setBackground(Color color, Color edgeColor = kTransparent, int raisedEffect = 0) = 0;
    virtual void setBorder(Color color) = 0;
    /// The radii go clockwise from the top-left corner; -1 repeats `r1`. `extColor` fills what lies outside them.
    virtual void setRoundedFrame(Color extColor = 0xFFFFFF, int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1) = 0;
    /// With -1 the outer edge keeps its colour, the frame takes that of the outer edge, and the inner edge takes the
    /// `frameColor` argument.
    virtual void setThickFrame(int thickness, Color frameColor = kDefaultColor, Color outerEdgeColor = kDefaultColor,
                               Color innerEdgeColor = kDefaultColor) = 0;
    /// An image that cannot be loaded is left out.
    virtual void setWallpaper(const char* file) = 0;
    virtual void setBgImage(const char* file, int align = kCenter) = 0;
    /// The shadow enlarges the image. A transparent colour switches it off.
    virtual void setDropShadow(Color color = 0xAAAAAA, int offsetX = 5, int offsetY = kSameOffset,
                               int blurRadius = 5) = 0;

    // Titles, legend and free objects

    /// A title along the top edge. Without a font it is bold.
    virtual TextBox* addTitle(const char* text, const char* font = nullptr, double fontSize = 12,
                              Color fontColor = kTextColor, Color bgColor = kTransparent,
                              Color edgeColor = kTransparent) = 0;
    /// A title along the edge, or in the centre, that `alignment` names.
    virtual TextBox* addTitle(int alignment, const char* text, const char* font = nullptr, double fontSize = 12,
                              Color fontColor = kTextColor, Color bgColor = kTransparent,
                              Color edgeColor = kTransparent) = 0;
    /// Places the legend, as one column or flowing in rows.
    virtual LegendBox* addLegend(int x, int y, bool vertical = true, const char* font = nullptr,
                                 double fontSize = 10) = 0;
    /// Places the legend as a grid; see LegendBox::setCols.
    virtual LegendBox* addLegend(int x, int y, int noOfCols, const char* font = nullptr, double fontSize = 10) = 0;
    /// The chart's one legend, made on first use. It is not shown until it has a position.
    virtual LegendBox* getLegend() = 0;
    virtual TextBox* addText(int x, int y, const char* text, const char* font = nullptr, double fontSize = 8,
                             Color fontColor = kTextColor, int alignment = kTopLeft, double angle = 0,
                             bool vertical = false) = 0;
    virtual Line* addLine(int x1, int y1, int x2, int y2, Color color = kLineColor, int lineWidth = 1) = 0;
    virtual QlpMLTable* addTable(int x, int y, int alignment, int col, int row) = 0;
    /// Adds a copy of a column that every label template of the chart can name.
    virtual void addExtraField(DoubleArray numbers) = 0;
    virtual void addExtraField(StringArray texts) = 0;

    // The drawing surface and its settings; see DrawArea

    /// The surface, sized and filled with the background. What is drawn on it before makeChart lies under the chart.
    virtual DrawArea* getDrawArea() = 0;
    /// Renders the chart; what is then drawn on the surface can be taken back with removeDynamicLayer.
    virtual DrawArea* initDynamicLayer() = 0;
    virtual void removeDynamicLayer() = 0;
    virtual void setTransparentColor(Color color) = 0;
    virtual void setAntiAlias(bool shapeAntiAlias = true, int textAntiAlias = 2) = 0;
    virtual void setSearchPath(const char* path) = 0;
    virtual void setResource(const char* id, DrawArea* area) = 0;
    virtual void setResource(const char* id, MemBlock data) = 0;
    virtual void setDefaultFonts(const char* normal, const char* bold = nullptr, const char* italic = nullptr,
                                 const char* boldItalic = nullptr) = 0;
    virtual void setFontTable(int index, const char* font) = 0;

    // Colours. A palette entry is given by its index or by its palette reference.

    virtual void setColor(int paletteEntry, Color color) = 0;
    virtual void setColors(IntArray colors) = 0;
    virtual void setColors(int paletteEntry, IntArray colors) = 0;
    /// These lists end with -1. One that does not end within 65535 words is ignored.
    virtual void setColors(const int* colors) = 0;
    virtual void setColors(int paletteEntry, const int* colors) = 0;
    /// The colour that a palette reference names; any other colour unchanged.
    virtual Color getColor(Color color) = 0;
    virtual Color halfColor(Color color) = 0;
    virtual Color adjustBrightness(Color color, double brightness) = 0;
    virtual Color dashLineColor(Color color, int patternCode = 0x0505) = 0;
    virtual Color patternColor(const char* file, int startX = 0, int startY = 0) = 0;
    virtual Color patternColor(IntArray colors, int height, int startX = 0, int startY = 0) = 0;
    virtual Color patternColor(const int* colors, int width, int height, int startX, int startY) = 0;
    virtual Color gradientColor(int startX, int startY, int endX, int endY, Color startColor, Color endColor) = 0;
    virtual Color gradientColor(IntArray colors, double angle = 90, double scale = 1, int startX = 0,
                                int startY = 0) = 0;
    virtual Color gradientColor(const int* colors, double angle = 90, double scale = 1, int startX = 0,
                                int startY = 0) = 0;
    virtual Color linearGradientColor(int startX, int startY, int endX, int endY, IntArray colors,
                                      bool periodic = false) = 0;
    virtual Color linearGradientColor(int startX, int startY, int endX, int endY, Color startColor, Color endColor,
                                      bool periodic = false) = 0;
    virtual Color radialGradientColor(int cx, int cy, int rx, int ry, IntArray colors, bool periodic = false) = 0;
    virtual Color radialGradientColor(int cx, int cy, int rx, int ry, Color startColor, Color endColor,
                                      bool periodic = false) = 0;

    // Number and date formats, for every label of the chart

    virtual void setNumberFormat(char thousandSeparator = '~', char decimalPoint = '.', char signChar = '-') = 0;
    virtual void setMonthNames(StringArray names) = 0;
    virtual void setWeekDayNames(StringArray names) = 0;
    virtual void setAMPM(const char* am, const char* pm) = 0;
    /// `format` is a number or date format or, when it holds a "{", a label template with the field "value".
    virtual const char* formatValue(double value, const char* format) = 0;

    // Layout and output

    /// Fills the legend and lays it out, once. Null when the chart has no legend.
    virtual LegendBox* layoutLegend() = 0;
    /// Lays out the legend and the chart, once. Later settings move nothing.
    virtual void layout() = 0;
    /// Pairs of name=value, separated by ";", for the next output.
    virtual void setOutputOptions(const char* options) = 0;
    /// Renders the chart and returns its surface.
    virtual DrawArea* makeChart() = 0;
    /// Renders and encodes in a FormatCode, or as PNG for any other code. The bytes last until the next output;
    /// the block is empty on failure.
    virtual MemBlock makeChart(int format) = 0;
    virtual bool makeChart(int format, const char** data, int* len) = 0;
    /// Renders and writes a file in the format of its extension. An empty name writes nothing and succeeds.
    virtual bool makeChart(const char* filename) = 0;

    // Where things are, once the chart is laid out

    /// The layout as a JSON object.
    virtual const char* getChartModel() = 0;
    /// The area elements of the chart's hot spots; may be null when it has none.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) = 0;
    /// "w=..&h=..&vl=..&vt=..&vw=..&vh=..": the size of the image and the rectangle of the plot area.
    virtual const char* getChartMetrics() = 0;

    // What the chart's parts, multi-charts and the image-map handler call

    /// The surface, prepared or not. Never null.
    virtual DrawArea* peekDrawArea() const = 0;
    /// The chart's number and date formats. Never null.
    virtual ValueFormatter* getFormatter() = 0;
    /// The next automatic data colour, as a palette reference.
    virtual Color nextDataColor() = 0;
    virtual int getFrameThickness() const = 0;
    /// Fills the template's current field if `fieldName` names one of the chart's extra fields.
    virtual bool formatExtraField(LabelTemplate& labelTemplate, const ValueFormatter& formatter, int dataSetIndex,
                                  int dataItemIndex, std::string_view fieldName) const = 0;
    /// The part of an array that the chart shows; the result points into the argument.
    virtual DoubleArray trimData(DoubleArray data) const = 0;
    virtual StringArray trimData(StringArray data) const = 0;
    /// The same for `count` values that are not stored, such as the indices 0, 1, ...: the first shown and how many.
    virtual IndexSpan trimIndices(std::int64_t count) const = 0;
    /// Takes a free object over, to be painted by its z-order, and returns it under its own type.
    template <class Object>
    Object* addDrawObj(std::unique_ptr<Object> object) {
        Object* added = object.get();
        adoptDrawObj(std::move(object));
        return added;
    }
    /// Asks the layer with the dynamic area `layerId` what lies at (x, y). It fills the handler's values and answers
    /// 1, or 0 when nothing is there; -1 when the chart has no such layer.
    virtual int lookupLayerAt(int layerId, double x, double y, ImageMapHandler& handler) = 0;
    /// Writes the chart's members into the object that `writer` has open.
    virtual void writeChartModel(JsonWriter& writer) = 0;
    /// The link ends when either chart is destroyed.
    virtual void setParentChart(MultiChart* parent) = 0;

private:
    virtual void adoptDrawObj(std::unique_ptr<DrawObj> object) = 0;
};

}  // namespace qlx
