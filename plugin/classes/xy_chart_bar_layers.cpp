// QlpXYChartXRV: the members that add bar layers.
#include "abc/bar_layer.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;

abc::BarLayer* addUnnamedBars(XYChart& chart, DoubleArray data, IntArray colors, int depth) {
    return chart.addBarLayer(data, colors, StringArray(), depth);
}

void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    c.method<
        "addBarLayer(data() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpBarLayerXRV",
        "addBarLayer(data() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpBarLayerXRV">(
        with<DoubleArray, int, TextOrNil, int>(&XYChart::addBarLayer));
    c.method<"addBarLayer(dataCombineMethod as integer = 3, depth as integer = 0) as QlpBarLayerXRV">(
        with<int, int>(&XYChart::addBarLayer), tag("addBarLayer2"));
    c.method<
        "addBarLayer(data() as double, colors() as integer|color, names() as string, "
        "depth as integer = 0) as QlpBarLayerXRV">(with<DoubleArray, IntArray, StringArray, int>(&XYChart::addBarLayer),
                                                   tag("addBarLayer3i, addBarLayer3c"));
    c.method<"addBarLayer(data() as double, colors() as integer|color, depth as integer = 0) as QlpBarLayerXRV">(
        addUnnamedBars, tag("addBarLayer3bi, addBarLayer3bc"));
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
