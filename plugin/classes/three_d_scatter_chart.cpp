// QlpThreeDScatterChartXRV: groups of points in a 3D box.
#include "abc/three_d_scatter_chart.h"

#include "abc/three_d_scatter_group.h"
#include "plugin/classes/restyling.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::ThreeDScatterChart;

// Makes a 3D scatter chart and restyles its three axes before handing it over. declare ties this
// function to two constructor signatures and adds the method that puts groups of points into the
// chart. The builder names abc::ThreeDChart as the base, which supplies the box, walls and axes.
std::unique_ptr<ThreeDScatterChart> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    auto chart = std::make_unique<ThreeDScatterChart>(width, height, bgColor, edgeColor, raisedEffect);
    // Restyling happens before the chart is returned, so that settings the script makes later on
    // its axes are not overwritten.
    restyleAxes({chart->xAxis(), chart->yAxis(), chart->zAxis()});
    return chart;
}

void declare(ClassBuilder<ThreeDScatterChart, abc::ThreeDChart>& c) {
    // The default colours stand in the integer form alone, so Constructor(800, 600) can match only
    // that one; the colour form needs at least four arguments. Both end in the same create
    // function.
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as integer = 0)">(
        create, tag("ThreeDScatterChartConstructor") |
                    doc("Makes a 3D scatter chart of `width` by `height` pixels. `bgColor`: default "
                        "kBackgroundColor, the palette's background; `edgeColor`: default kTransparent, no edge; "
                        "`raisedEffect`: as in setBackground."));
    // With 3 x, 2 y and 6 z values there are 3 * 2 = 6 pairs, so the points form a grid, and z(4)
    // lies at (x(1), y(1)) because 4 = 1 * 3 + 1. With 5 z values the arrays are read side by
    // side, and point 1 is (x(1), y(1), z(1)). symbolSize has a type of its own, as it may be a
    // code and not a length.
    c.method<
        "addScatterGroup(xData() as double, yData() as double, zData() as double, name as string = \"\", symbol as integer = 7, symbolSize as integer = 5, fillcolor as integer = -1, edgeColor as integer = -1) as QlpThreeDScatterGroupXRV",
        "addScatterGroup(xData() as double, yData() as double, zData() as double, name as string, symbol as integer, symbolSize as integer, fillcolor as color, edgeColor as color) as QlpThreeDScatterGroupXRV">(
        with<DoubleArray, DoubleArray, DoubleArray, TextOrNil, int, SymbolSize, int, int>(
            &ThreeDScatterChart::addScatterGroup),
        noTag | doc("Adds a group of points and returns it. With at least as many z values as there are pairs of "
                    "an x and a y value, the points are a grid whose z values run row by row (x changing "
                    "fastest), and an empty x or y array stands for 0, 1, 2 and so on; else point i is (x(i), "
                    "y(i), z(i)). `symbol`: a shape such as QlpBaseChartXRV.kCircleSymbol or a code of the shape "
                    "methods; `symbolSize`: pixels, or a code of xySize; `fillcolor`: -1 for the group's data "
                    "colour, kSameAsMainColor for the colour of each point's z value on the colour axis; "
                    "`edgeColor`: -1 for kLineColor."));
}

const HostClass kClass("QlpThreeDScatterChartXRV", "threedscatterchart", declare);

}  // namespace
}  // namespace qlx::plugin
