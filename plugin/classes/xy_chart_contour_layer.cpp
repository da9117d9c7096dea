// QlpXYChartXRV: the member that adds a contour layer.
#include "abc/contour_layer.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;

void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    c.method<"addContourLayer(xData() as double, yData() as double, zData() as double) as QlpContourLayerXRV">(
        &XYChart::addContourLayer);
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
