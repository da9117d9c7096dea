// QlpXYChartXRV: the members that add area layers.
#include "abc/area_layer.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;

void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    const auto addArea = with<DoubleArray, int, TextOrNil, int>(&XYChart::addAreaLayer);
    c.method<
        "addAreaLayer(data() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV",
        "addAreaLayer(data() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV">(
        addArea);
    c.method<
        "addAreaLayer(dates() as date, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV",
        "addAreaLayer(dates() as date, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV">(
        addArea, tag("addAreaLayerDate"));
    c.method<"addAreaLayer(dataCombineMethod as integer = 1, depth as integer = 0) as QlpAreaLayerXRV">(
        with<int, int>(&XYChart::addAreaLayer), tag("addAreaLayer2"));
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
