// QlpXYChartXRV: the member that adds a contour layer.
#include "abc/contour_layer.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;

void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    c.method<"addContourLayer(xData() as double, yData() as double, zData() as double) as QlpContourLayerXRV">(
        &XYChart::addContourLayer,
        doc("Adds a contour layer and returns it: z over the plane of x and y is resampled onto every pixel of the "
            "plot area, which takes its colour from the layer's colour axis, with contour lines at the axis's ticks. "
            "The three arrays are scattered points paired by index, or a grid of the x values by the y values when "
            "`zData` holds one z for each pair, x running fastest; NoValue (1.7E308) marks a missing value."));
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
