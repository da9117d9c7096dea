// QlpXYChartXRV: the members that add bar layers.
#include "abc/bar_layer.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;

// Lets a script leave out the names although the C++ overload has them before depth. The empty
// StringArray makes every name a missing one, which means no legend entry for any bar.
abc::BarLayer* addUnnamedBars(XYChart& chart, DoubleArray data, IntArray colors, int depth) {
    return chart.addBarLayer(data, colors, StringArray(), depth);
}

// Four ways to add bars: one data set in one colour, no data yet, and one data set for each value
// with or without names. The first three name their overload of addBarLayer by its parameter
// types; the last goes through the function above.
void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    c.method<
        "addBarLayer(data() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpBarLayerXRV",
        "addBarLayer(data() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpBarLayerXRV">(
        with<DoubleArray, int, TextOrNil, int>(&XYChart::addBarLayer),
        doc("Adds a bar layer with one data set, a bar from the base line (0 unless setBaseLine moves it) to each "
            "value, and returns it. The bars stand at x 0, 1, 2 and so on unless the layer gets x data, and the x axis "
            "keeps half a unit free at each end unless its setIndent says otherwise; NoValue (1.7E308) marks a missing "
            "value. `colorvalue`: -1 for the next data colour of the palette; `depth`: the 3D depth in pixels not "
            "scaled by ScaleFactor, -1 for one from the plot area's size, 0 flat."));
    // The default is kSide, not kStack as for area layers. For values 30 and 20 at one position,
    // kSide draws two bars, kStack one bar up to 50, kPercentage shares of 60 and 40, and kOverlay
    // puts the 20 in front of the 30.
    c.method<"addBarLayer(dataCombineMethod as integer = 3, depth as integer = 0) as QlpBarLayerXRV">(
        with<int, int>(&XYChart::addBarLayer),
        tag("addBarLayer2") |
            doc("Adds a bar layer without data, for data sets added with addDataSet, and returns it. "
                "`dataCombineMethod`: how the data sets share an x position: QlpBaseChartXRV.kSide (3) side by side, "
                "kStack (1) piled on each other, kPercentage (4) piled to 100 per cent of the position's total, "
                "kOverlay (0) or kDepth (2) in one bar, the smaller values in front. But for kSide, each data group "
                "(addDataGroup) makes a bar of its own beside the others. `depth`: as for the form with data."));
    // The arrays may differ in length: three values with two colours give the third bar the next
    // palette colour. The two tags belong to the integer and the colour form of the one
    // declaration.
    c.method<
        "addBarLayer(data() as double, colors() as integer|color, names() as string, "
        "depth as integer = 0) as QlpBarLayerXRV">(
        with<DoubleArray, IntArray, StringArray, int>(&XYChart::addBarLayer),
        tag("addBarLayer3i, addBarLayer3c") |
            doc("Adds a bar layer in which each value is a data set of its own, so that each bar has its own colour "
                "and its own legend entry, and returns it. `colors`: one for each bar, -1 or a missing entry for the "
                "next data colour of the palette; `names`: the legend texts, a missing or empty one for no entry; "
                "`depth`: the 3D depth in pixels not scaled by ScaleFactor, -1 for one from the plot area's size, 0 "
                "flat."));
    // The third argument is a depth here and an array of names above, which is what tells the two
    // forms apart.
    c.method<"addBarLayer(data() as double, colors() as integer|color, depth as integer = 0) as QlpBarLayerXRV">(
        addUnnamedBars, tag("addBarLayer3bi, addBarLayer3bc") |
                            doc("Adds a bar layer in which each value is a data set of its own, with a colour of its "
                                "own and no legend entry, and returns it. `colors`, `depth`: as for the form with "
                                "names."));
}

// Uses the same two strings as the other files that declare members of this class; a different
// name would attach the bar methods elsewhere.
const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
