// QlpXYChartXRV: the members that add discrete heat map layers.
#include "abc/discrete_heat_map_layer.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;

void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    c.method<
        "addDiscreteHeatMapLayer(xGrid() as double, yGrid() as Double, zData() as Double) as QlpDiscreteHeatMapLayerXRV">(
        with<DoubleArray, DoubleArray, DoubleArray>(&XYChart::addDiscreteHeatMapLayer));
    c.method<"addDiscreteHeatMapLayer(zData() as Double, xCount as Integer) as QlpDiscreteHeatMapLayerXRV">(
        with<DoubleArray, int>(&XYChart::addDiscreteHeatMapLayer), tag("addDiscreteHeatMapLayer2"));
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
