// QlpXYChartXRV: the member that adds a contour layer.
#include "abc/contour_layer.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;

// Adds the contour layer member to the chart class of the host. The kClass object at the end
// passes declare to HostClass, and declare ties the one declaration directly to the member
// function of XYChart, whose own signature supplies the parameter types.
void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    // As a grid, 3 x values and 2 y values need 6 z values, and zData(4) belongs to the second x
    // and the second y, since 4 = 1 * 3 + 1.
    c.method<"addContourLayer(xData() as double, yData() as double, zData() as double) as QlpContourLayerXRV">(
        &XYChart::addContourLayer,
        doc("Adds a contour layer and returns it: z over the plane of x and y is resampled onto each pixel of the "
            "plot area that the data covers, which takes its colour from the layer's colour axis, with contour lines "
            "at the axis's ticks. The three arrays are scattered points paired by index, or a grid of the x values by "
            "the y values when `zData` holds one z for each pair, x running fastest; NoValue (1.7E308) marks a "
            "missing value. Scattered points cover the triangles between them, which fill their convex hull; a "
            "complete grid with its x and y values in order covers the rectangle that they span, and any other grid "
            "is taken as scattered points. The rest of the plot area keeps its background, and so does the margin "
            "that automatic axes, which end on a tick, leave beyond the data: set the axes' scales to the data's "
            "extent leave none."));
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
