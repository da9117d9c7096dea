// QlpLineLayerXRV: a layer of lines. QlpScatterLayerXRV is the same under another name.
#include "abc/line_layer.h"

#include "engine/base/line_obj.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::LineLayer;

// Binds the script methods of a line layer: symbol sizes, gaps, image-map areas, thinning of
// points and access to a line. Both setSymbolScale forms end in the same engine call, the shorter
// one by filling in the missing height data. Widths enter through pixel types, while symbol data
// is read in the unit its scale type names.
void declare(ClassBuilder<LineLayer, abc::Layer>& c) {
    c.method<
        "setSymbolScale(zDataX() as double, scaleTypeX as integer, zDataY() as double, scaleTypeY as integer = 0)">(
        &LineLayer::setSymbolScale,
        tag("setSymbolScale4") |
            doc("Sizes each point's symbol from data, as in a bubble chart: its whole width (a circle's diameter, not "
                "its radius) from `zDataX` and its height from `zDataY`; where only one array reaches a point it gives both, and where neither does the symbol "
                "keeps its size. `scaleTypeX`, `scaleTypeY`: QlpBaseChartXRV.kPixelScale (0, pixels not scaled by "
                "ScaleFactor), kXAxisScale (1) or kYAxisScale (2) for units of that axis."));
    // An empty array stands in for `zDataY`, and since a lone array gives both measures, a value
    // of 30 with scale type 0 makes a symbol 30 wide and 30 high. Calls with one or two arguments
    // fit this form alone, as the other requires three.
    c.method<"setSymbolScale(zDataX() as double, scaleTypeX as integer = 0)">(
        [](LineLayer& layer, DoubleArray sizes, int scaleType) { layer.setSymbolScale(sizes, scaleType, {}, 0); },
        tag("setSymbolScale2") | doc("Sizes each point's symbol, width and height alike, from `zDataX`: a value is the "
                                     "symbol's whole width, a circle's diameter; `scaleTypeX` as for the form with two "
                                     "arrays."));
    c.method<"setGapColor(lineColor as integer|color, lineWidth as integer = -1)">(
        with<int, PixelsOrDefault>(&LineLayer::setGapColor),
        tag(",setGapColorC") |
            doc("Sets the colour and width of the line drawn across a gap of missing values. `lineColor`: kTransparent "
                "(the default but for spline layers) breaks the line there; `lineWidth`: pixels, -1 for the data set's "
                "own line width."));
    c.method<"setImageMapWidth(Width as integer)">(
        with<Pixels>(&LineLayer::setImageMapWidth),
        doc("Sets the width in pixels of the image-map areas along the lines, 10 by default; 0 leaves the symbols "
            "alone as areas."));
    // Two points in one pixel column are both drawn in either mode; thinning begins with the
    // third.
    c.method<"setFastLineMode(b as boolean = true)">(
        &LineLayer::setFastLineMode,
        noTag | doc("Draws, where three or more points fall into one pixel column, only those that decide the line's "
                    "shape, which is the default; False draws every point."));
    // The script receives the engine's own LineObj pointer, so an index that may be out of range
    // calls for a nil test before the result is used.
    c.method<"getLine(dataSet as integer = 0) as QlpLineObjXRV">(
        &LineLayer::getLine,
        doc("Returns the line of data set `dataSet`, for addInterLineLayer to fill against; nil when there is no such "
            "data set."));
}

const HostClass kClass("QlpLineLayerXRV", "linelayer", declare);

}  // namespace
}  // namespace qlx::plugin
