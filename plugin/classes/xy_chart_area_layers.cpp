// QlpXYChartXRV: the members that add area layers.
#include "abc/area_layer.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;

// The three declarations lead to two overloads of XYChart::addAreaLayer: one takes a data array,
// the other only two ints. Scripts tell them apart by the first argument.
void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    // The member is overloaded, so its address alone is ambiguous and the parameter types have to
    // be spelled out. The callable is kept in a variable because the date form uses it too.
    const auto addArea = with<DoubleArray, int, TextOrNil, int>(&XYChart::addAreaLayer);
    c.method<
        "addAreaLayer(data() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV",
        "addAreaLayer(data() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV">(
        addArea,
        doc("Adds an area layer with one data set and returns it: the area between the line through the values and the "
            "base line (0 unless setBaseLine moves it) is filled. The values stand at x 0, 1, 2 and so on unless the "
            "layer gets x data; NoValue (1.7E308) marks a missing one. `colorvalue`: -1 for the next data colour of "
            "the palette; `depth`: the 3D depth in pixels not scaled by ScaleFactor, -1 for one from the plot area's "
            "size, 0 flat."));
    // Dates reach the same DoubleArray overload as plain numbers, so two dates a day apart differ
    // by 86400 on the y axis. The separate tag keeps this form distinct from the one above.
    c.method<
        "addAreaLayer(dates() as date, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV",
        "addAreaLayer(dates() as date, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpAreaLayerXRV">(
        addArea, tag("addAreaLayerDate") |
                     doc("Adds an area layer with one data set whose values are the dates themselves, as chart times "
                         "(seconds from 1 January 0001), measured on the y axis; it takes its other arguments as the "
                         "form with double data does."));
    // For values 30 and 20 at one x position, kStack reaches 50, kPercentage gives shares of 60
    // and 40, and kOverlay draws 30 and 20 each from the base line.
    c.method<"addAreaLayer(dataCombineMethod as integer = 1, depth as integer = 0) as QlpAreaLayerXRV">(
        with<int, int>(&XYChart::addAreaLayer),
        tag("addAreaLayer2") |
            doc("Adds an area layer without data, for data sets added with addDataSet, and returns it. "
                "`dataCombineMethod`: QlpBaseChartXRV.kStack (1) piles the areas of two or more data sets on each "
                "other, kPercentage (4) piles them to 100 per cent of each x position's total, and kOverlay (0) lets "
                "each stand on the base line, the first data set in front; `depth`: as for the form with data."));
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
