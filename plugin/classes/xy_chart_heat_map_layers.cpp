// QlpXYChartXRV: the members that add discrete heat map layers.
#include "abc/discrete_heat_map_layer.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;

// Declares two overloads of one member, which make a heat map either from explicit grids or from a
// number of columns; the type list in each with<> selects the matching overload of
// XYChart::addDiscreteHeatMapLayer.
void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    // For 6 z values, 4 x and 3 y entries are boundaries, since they enclose 3 * 2 cells; 3 x and
    // 2 y entries enclose only 2 cells, so they are taken as centres.
    c.method<
        "addDiscreteHeatMapLayer(xGrid() as double, yGrid() as Double, zData() as Double) as QlpDiscreteHeatMapLayerXRV">(
        with<DoubleArray, DoubleArray, DoubleArray>(&XYChart::addDiscreteHeatMapLayer),
        doc("Adds a heat map layer of rectangular cells, one for each z value, and returns it; each cell takes its "
            "colour from the layer's colour axis, and NoValue (1.7E308) leaves it empty. `zData`: row by row, from the "
            "first y to the last; `xGrid`, `yGrid`: the cells' boundaries, or their centres when there are more z "
            "values than cells between the boundaries; an empty grid becomes 0, 1, 2 and so on, enough for the z "
            "values. The cells' labels are hidden until their style is given a colour."));
    // With 10 values and xCount 0 there are 4 columns, the square root 3.16 rounded up, and the
    // values fill rows of 4, 4 and 2.
    c.method<"addDiscreteHeatMapLayer(zData() as Double, xCount as Integer) as QlpDiscreteHeatMapLayerXRV">(
        with<DoubleArray, int>(&XYChart::addDiscreteHeatMapLayer),
        tag("addDiscreteHeatMapLayer2") |
            doc("Adds a heat map layer of `xCount` columns of cells, filled row by row with the z values, and returns "
                "it; the cell boundaries are 0, 1, 2 and so on along both axes. `xCount`: below 1 for the square root "
                "of the number of values, rounded up."));
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
