// QlpXYChartXRV: the members that add trend layers.
#include "abc/trend_layer.h"
#include "abc/xy_chart.h"
#include "plugin/classes/xy_chart_trends.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;

void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    const auto addTrendXY = with<DoubleArray, DoubleArray, int, TextOrNil, int>(&XYChart::addTrendLayer);
    c.method<
        "addTrendLayer(Data() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
        "addTrendLayer(Data() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV">(
        addTrend);
    c.method<
        "addTrendLayer(xData() as double, yData() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
        "addTrendLayer(xData() as double, yData() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV">(
        addTrendXY, tag("addTrendLayer2"));
    c.method<
        "addTrendLayer(dates() as date, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
        "addTrendLayer(dates() as date, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV">(
        addTrend, tag("addTrendLayerDate"));
    c.method<
        "addTrendLayer(dates() as date, yData() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV",
        "addTrendLayer(dates() as date, yData() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpTrendLayerXRV">(
        addTrendXY, tag("addTrendLayer2Date"));
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
