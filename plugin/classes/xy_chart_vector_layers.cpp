// QlpXYChartXRV: the members that add vector layers. The third array is the lengths and the fourth the directions,
// whatever the declarations call them.
#include "abc/vector_layer.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;

void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    const auto addVectors =
        with<DoubleArray, DoubleArray, DoubleArray, DoubleArray, int, int, TextOrNil>(&XYChart::addVectorLayer);
    c.method<
        "addVectorLayer(xData() as double, yData() as double, directions() as double, lengths() as double, lengthScale as integer = 0, colorvalue as integer = -1, name as string = \"\") as QlpVectorLayerXRV",
        "addVectorLayer(xData() as double, yData() as double, directions() as double, lengths() as double, lengthScale as integer, colorvalue as color, name as string = \"\") as QlpVectorLayerXRV">(
        addVectors);
    c.method<
        "addVectorLayer(dates() as date, yData() as double, directions() as double, lengths() as double, lengthScale as integer = 0, colorvalue as integer = -1, name as string = \"\") as QlpVectorLayerXRV",
        "addVectorLayer(dates() as date, yData() as double, directions() as double, lengths() as double, lengthScale as integer, colorvalue as color, name as string = \"\") as QlpVectorLayerXRV">(
        addVectors, tag("addVectorLayerDate"));
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
