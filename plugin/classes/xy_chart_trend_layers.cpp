// QlpXYChartXRV: the members that add trend layers.
#include "abc/trend_layer.h"
#include "abc/xy_chart.h"
#include "plugin/classes/xy_chart_trends.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;

// Declares the trend members that take double or date arrays. kClass passes declare to HostClass,
// and declare ties four pairs of declarations to two callables: addTrend for a single array, whose
// x values are the indexes, and addTrendXY for x and y arrays. Dates use the same callables as
// doubles, because they arrive as numbers of seconds.
void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    // The type list selects the overload with two arrays; the first is x and the second y, which
    // the compiler cannot check, as both have one type.
    const auto addTrendXY = with<DoubleArray, DoubleArray, int, TextOrNil, int>(&XYChart::addTrendLayer);
    // The values 2, 4 and 6 stand at x 0, 1 and 2 and give the line y = 2 + 2x, which at a left
    // edge of x -0.5 starts at y 1.
    c.method<
        "addTrendLayer(Data() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
        "addTrendLayer(Data() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV">(
        addTrend,
        doc("Adds a trend layer and returns it: the straight line (or, by setRegressionType, curve) fitted by least "
            "squares to the values against their index 0, 1, 2 and so on, drawn across the whole width of the plot "
            "area, beyond the first and last points, and cut at its top and bottom. `colorvalue`: -1 for the next data colour of "
            "the palette; `depth`: the 3D depth in pixels not scaled by ScaleFactor, -1 for one from the plot area's "
            "size, 0 flat."));
    c.method<
        "addTrendLayer(xData() as double, yData() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
        "addTrendLayer(xData() as double, yData() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV">(
        addTrendXY, tag("addTrendLayer2") |
                        doc("Adds a trend layer and returns it: the straight line (or, by setRegressionType, curve) "
                            "fitted by least squares to the points (xData(i), yData(i)), drawn across the whole width "
                            "of the plot area; `colorvalue`, `depth`: as for the form with one array."));
    // Dates are heights here: one date a day gives a slope of 86400 for each index.
    c.method<
        "addTrendLayer(dates() as date, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
        "addTrendLayer(dates() as date, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV">(
        addTrend, tag("addTrendLayerDate") |
                      doc("Adds a trend layer fitted to the dates themselves as the values, as chart times (seconds "
                          "from 1 January 0001) against their index 0, 1, 2 and so on; the rest as for the form with "
                          "double data."));
    // Dates are x positions here, so the slope is the change in y for one second.
    c.method<
        "addTrendLayer(dates() as date, yData() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
        "addTrendLayer(dates() as date, yData() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV">(
        addTrendXY, tag("addTrendLayer2Date") |
                        doc("Adds a trend layer fitted to the points (dates(i), yData(i)), the dates as chart times "
                            "(seconds from 1 January 0001) on the x axis; the rest as for the form with double "
                            "data."));
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
