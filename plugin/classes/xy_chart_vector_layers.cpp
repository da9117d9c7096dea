// QlpXYChartXRV: the members that add vector layers. The third array is the lengths and the fourth the directions,
// whatever the declarations call them.
#include "abc/vector_layer.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;

// Fills the class with two rows, one for double and one for date x values. A row holds two
// declarations that share one converter and one text of documentation.
void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    // The type list is in the order of the engine method's parameters. Both rows use this one
    // value, because dates too reach the engine as an array of doubles.
    const auto addVectors =
        with<DoubleArray, DoubleArray, DoubleArray, DoubleArray, int, int, TextOrNil>(&XYChart::addVectorLayer);
    // Only the integer form gives `lengthScale` and `colorvalue` defaults, so a call that leaves
    // them out can match just that form.
    c.method<
        "addVectorLayer(xData() as double, yData() as double, directions() as double, lengths() as double, lengthScale as integer = 0, colorvalue as integer = -1, name as string = \"\") as QlpVectorLayerXRV",
        "addVectorLayer(xData() as double, yData() as double, directions() as double, lengths() as double, lengthScale as integer, colorvalue as color, name as string = \"\") as QlpVectorLayerXRV">(
        addVectors,
        doc("Adds a vector layer, an arrow at each point (xData(i), yData(i)), and returns it. Despite their names, "
            "`directions` holds the arrows' lengths and `lengths` their directions, in degrees clockwise from straight "
            "up. `lengthScale`: the unit of the lengths, QlpBaseChartXRV.kPixelScale (0, pixels not scaled by "
            "ScaleFactor), kXAxisScale (1) or kYAxisScale (2) for units of that axis, or kEndPoints (3), with which "
            "`directions` holds the x values and `lengths` the y values of the arrows' tips; `colorvalue`: -1 for the "
            "next data colour of the palette."));
    // The tag keeps the date form apart from the double form, which would otherwise be tagged with
    // the same member name. It is a list of one entry, so both declarations of the row get it.
    c.method<
        "addVectorLayer(dates() as date, yData() as double, directions() as double, lengths() as double, lengthScale as integer = 0, colorvalue as integer = -1, name as string = \"\") as QlpVectorLayerXRV",
        "addVectorLayer(dates() as date, yData() as double, directions() as double, lengths() as double, lengthScale as integer, colorvalue as color, name as string = \"\") as QlpVectorLayerXRV">(
        addVectors,
        tag("addVectorLayerDate") |
            doc("Adds a vector layer, an arrow at each point (dates(i), yData(i)), the dates as chart times (seconds "
                "from 1 January 0001) on the x axis, and returns it; the other arguments as for the form with double x "
                "data, whose names mislead in the same way."));
}

// Constructing this object only links the definition into the list of host classes; `declare` runs
// later, from `HostClass::declareAll`.
const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
