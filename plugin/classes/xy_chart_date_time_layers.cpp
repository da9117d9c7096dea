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

void declareTrends(Builder& c) {
    c.method<
        "addTrendLayer(dates() as DateTime, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
        "addTrendLayer(dates() as DateTime, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV">(
        addTrend, tag("addTrendLayerDate_DT"));
    c.method<
        "addTrendLayer(dates() as DateTime, yData() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
        "addTrendLayer(dates() as DateTime, yData() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV">(
        with<DoubleArray, DoubleArray, int, TextOrNil, int>(&XYChart::addTrendLayer), tag("addTrendLayer2Date_DT"));
}

void declareAreaAndVectors(Builder& c) {
    c.method<
        "addAreaLayer(dates() as DateTime, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV",
        "addAreaLayer(dates() as DateTime, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV">(
        with<DoubleArray, int, TextOrNil, int>(&XYChart::addAreaLayer), tag("addAreaLayerDate_DT"));
    // The third array is the lengths and the fourth the directions, whatever the declarations call them.
    c.method<
        "addVectorLayer(dates() as DateTime, yData() as double, directions() as double, lengths() as double, lengthScale as integer = 0, colorvalue as integer = -1, name as string = \"\") as QlpVectorLayerXRV",
        "addVectorLayer(dates() as DateTime, yData() as double, directions() as double, lengths() as double, lengthScale as integer, colorvalue as color, name as string = \"\") as QlpVectorLayerXRV">(
        with<DoubleArray, DoubleArray, DoubleArray, DoubleArray, int, int, TextOrNil>(&XYChart::addVectorLayer),
        tag("addVectorLayerDate_DT"));
}

void declareScatter(Builder& c) {
    const auto addScatter = with<DoubleArray, DoubleArray, TextOrNil, int, int, int, int>(&XYChart::addScatterLayer);
    c.method<
        "addScatterLayer(xDate() as DateTime, yDate() as DateTime, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xDate() as DateTime, yDate() as DateTime, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter, tag("addScatterLayerDD_DT"));
    c.method<
        "addScatterLayer(xDate() as DateTime, yDate() as double, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xDate() as DateTime, yDate() as double, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter, tag("addScatterLayerDV_DT"));
    c.method<
        "addScatterLayer(xDate() as double, yDate() as DateTime, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xDate() as double, yDate() as DateTime, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter, tag("addScatterLayerVD_DT"));
}

void declare(Builder& c) {
    declareTrends(c);
    declareAreaAndVectors(c);
    declareScatter(c);
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
