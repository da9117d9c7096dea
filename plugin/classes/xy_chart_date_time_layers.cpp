// QlpXYChartXRV: the members that add layers from arrays of the host's DateTime class. They stand together, in this
// order, because they must close the class's method table in it: hosts that cannot read DateTime declarations are
// given a method count that is smaller by exactly these 14 entries, so nothing else may follow them.
#include "abc/area_layer.h"
#include "abc/trend_layer.h"
#include "abc/vector_layer.h"
#include "abc/xy_chart.h"
#include "plugin/classes/xy_chart_trends.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;
using Builder = ClassBuilder<XYChart, abc::BaseChart>;

// Declares the trend, area, vector and scatter members whose x values, y values or both come as
// DateTime arrays. The kClass object hands declare to HostClass, and declare runs the three groups
// in turn. Each call of c.method ties two declarations, one with integer colours and one with the
// host's color type, to a single callable. The callables take DoubleArray where the declarations
// say DateTime, so the chart works on plain numbers of seconds and needs no date code of its own
// here.
void declareTrends(Builder& c) {
    // The callable is the same addTrend that serves the forms with one double or date array.
    // Because the dates become the y values, three successive midnights lie 86400 apart while
    // their index rises by 1, so the fitted line has a slope of 86400. Only the integer
    // declaration gives the colour a default, so a call that leaves the colour out can match that
    // one alone.
    c.method<
        "addTrendLayer(dates() as DateTime, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
        "addTrendLayer(dates() as DateTime, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV">(
        addTrend, tag("addTrendLayerDate_DT") |
                      doc("Adds a trend layer fitted to the dates themselves as the values, as chart times (seconds "
                          "from 1 January 0001) against their index 0, 1, 2 and so on; the rest as for the form with "
                          "double data."));
    // The type list picks the overload of addTrendLayer with two arrays, the first of them x. A
    // slope fitted here is per second and not per day: values that rise by 2 from one midnight to
    // the next give 2 / 86400.
    c.method<
        "addTrendLayer(dates() as DateTime, yData() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
        "addTrendLayer(dates() as DateTime, yData() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV">(
        with<DoubleArray, DoubleArray, int, TextOrNil, int>(&XYChart::addTrendLayer),
        tag("addTrendLayer2Date_DT") |
            doc("Adds a trend layer fitted to the points (dates(i), yData(i)), the dates as chart times (seconds from "
                "1 January 0001) on the x axis; the rest as for the form with double data."));
}

// In the vector declarations the parameter called directions goes to the chart as the lengths, and
// the one called lengths as the directions. All four arrays have the type DoubleArray, so the
// compiler would accept them in another order; keep the order of the declarations and of the type
// list as it is. In the color declaration lengthScale has no default, because the colour after it
// is required.
void declareAreaAndVectors(Builder& c) {
    // The dates are y values here, not x positions, so 2 January 0001 at midnight plots at the
    // height 86400. To have dates along the x axis, a caller needs an array of values as well.
    c.method<
        "addAreaLayer(dates() as DateTime, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV",
        "addAreaLayer(dates() as DateTime, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV">(
        with<DoubleArray, int, TextOrNil, int>(&XYChart::addAreaLayer),
        tag("addAreaLayerDate_DT") |
            doc("Adds an area layer with one data set whose values are the dates themselves, as chart times (seconds "
                "from 1 January 0001), measured on the y axis; it takes its other arguments as the form with double "
                "data does."));
    // The third array is the lengths and the fourth the directions, whatever the declarations call them.
    c.method<
        "addVectorLayer(dates() as DateTime, yData() as double, directions() as double, lengths() as double, lengthScale as integer = 0, colorvalue as integer = -1, name as string = \"\") as QlpVectorLayerXRV",
        "addVectorLayer(dates() as DateTime, yData() as double, directions() as double, lengths() as double, lengthScale as integer, colorvalue as color, name as string = \"\") as QlpVectorLayerXRV">(
        with<DoubleArray, DoubleArray, DoubleArray, DoubleArray, int, int, TextOrNil>(&XYChart::addVectorLayer),
        tag("addVectorLayerDate_DT") |
            doc("Adds a vector layer, an arrow at each point (dates(i), yData(i)), the dates as chart times (seconds "
                "from 1 January 0001) on the x axis, and returns it; the other arguments as for the form with double x "
                "data, whose names mislead in the same way."));
}

void declareScatter(Builder& c) {
    // One callable serves the three mixtures of dates and doubles below, since either array
    // reaches it as DoubleArray. The last four parameters are all int and go by position: symbol,
    // symbolSize, fillColor, edgeColor.
    const auto addScatter = with<DoubleArray, DoubleArray, TextOrNil, int, int, int, int>(&XYChart::addScatterLayer);
    c.method<
        "addScatterLayer(xDate() as DateTime, yDate() as DateTime, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xDate() as DateTime, yDate() as DateTime, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter, tag("addScatterLayerDD_DT") |
                        doc("Adds a scatter layer as the form with double arrays does, the dates of `xDate` and "
                            "`yDate` both taken as chart times (seconds from 1 January 0001)."));
    // A pair of 2 January 0001 at midnight and 4.5 becomes the point (86400, 4.5).
    c.method<
        "addScatterLayer(xDate() as DateTime, yDate() as double, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xDate() as DateTime, yDate() as double, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter, tag("addScatterLayerDV_DT") |
                        doc("Adds a scatter layer as the form with double arrays does, the dates of `xDate` taken as "
                            "chart times (seconds from 1 January 0001)."));
    c.method<
        "addScatterLayer(xDate() as double, yDate() as DateTime, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xDate() as double, yDate() as DateTime, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter, tag("addScatterLayerVD_DT") |
                        doc("Adds a scatter layer as the form with double arrays does, the dates of `yDate` taken as "
                            "chart times (seconds from 1 January 0001)."));
}

// Seven calls of c.method with two declarations apiece make the 14 entries: 4 for trends, 4 for
// area and vectors, 6 for scatter. A declaration added or removed here changes that number, and
// the smaller method count given to some hosts has to change with it.
void declare(Builder& c) {
    declareTrends(c);
    declareAreaAndVectors(c);
    declareScatter(c);
}

// The anonymous namespace lets the files that add to this class each have their own declare and
// kClass without a clash at link time.
const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
