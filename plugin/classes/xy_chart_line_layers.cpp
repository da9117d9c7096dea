// QlpXYChartXRV: the members that add line, spline, step-line, scatter and inter-line layers.
#include "abc/data_accelerator.h"
#include "abc/inter_line_layer.h"
#include "abc/spline_layer.h"
#include "abc/step_line_layer.h"
#include "abc/xy_chart.h"
#include "engine/base/line_obj.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;
using Builder = ClassBuilder<XYChart, abc::BaseChart>;

// Declares the members that draw lines, curves, steps, symbols and the fill between two lines.
// kClass passes declare to HostClass, and declare runs the three groups, which tie the host's
// declarations to member functions of XYChart, to an adapter for accelerated data or to small
// lambdas for layers without data. Where a colour can be given in the host's color type, a second
// declaration shares the callable of the integer one. The constant is the value that asks for the
// next palette colour; the declarations spell it out as -1 in their text, so the two must stay
// equal.
constexpr int kAutomaticColor = -1;

// Adapter for the form that reads from a data accelerator. Taking the accelerator as Required puts
// the nil check ahead of the body, so a nil one ends in the exception and get() is reached only
// with an object. The chart reads the series when it is laid out and not during this call, so the
// accelerator has to live on after the return.
abc::LineLayer* addAcceleratedLine(XYChart& chart, Required<abc::DataAccelerator, "fastDB is nil"> accelerator,
                                   const char* seriesId, int color, TextOrNil name) {
    return chart.addLineLayer(accelerator.get(), seriesId, color, name);
}

// The name addLineLayer stands for several overloads, told apart by their first argument: an
// array, a combine method, an array calculator or an accelerator. Only the form with the combine
// method can be called without arguments, as the first argument of the others has no default.
void declareLines(Builder& c) {
    // The type list is needed to pick one overload of addLineLayer; its bare address would be
    // ambiguous, because the form with two integers has the same name.
    const auto addLine = with<DoubleArray, int, TextOrNil, int>(&XYChart::addLineLayer);
    c.method<
        "addLineLayer(data() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpLineLayerXRV",
        "addLineLayer(data() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpLineLayerXRV">(
        addLine,
        doc("Adds a line layer with one data set, a line through the values, and returns it. The values stand at x 0, "
            "1, 2 and so on unless the layer gets x data; NoValue (1.7E308) marks a missing value, which breaks the "
            "line unless setGapColor bridges it. `colorvalue`: -1 for the next data colour of the palette; `depth`: "
            "the 3D depth in pixels not scaled by ScaleFactor, -1 for one from the plot area's size, 0 flat."));
    // This has an overload of its own in XYChart and does not pass an empty array to the form with
    // data, which would be a different request: for lines, missing data still makes a data set,
    // only one without values.
    c.method<"addLineLayer(dataCombineMethod as integer = 0, depth as integer = 0) as QlpLineLayerXRV">(
        with<int, int>(&XYChart::addLineLayer),
        tag("addLineLayer2") |
            doc("Adds a line layer without data, for data sets added with addDataSet, and returns it; the first data "
                "set's line lies in front, and with a depth each data set's line lies behind the one before. "
                "`dataCombineMethod`: keep QlpBaseChartXRV.kOverlay (0), since lines show their own values whatever "
                "the method; `depth`: as for the form with data."));
    // Reuses addLine, so an array calculator reaches the chart as a DoubleArray just as a double
    // array does, and the defaults for colour, name and depth stay the same in both forms.
    c.method<
        "addLineLayer(data as QlpArrayXRV, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpLineLayerXRV",
        "addLineLayer(data as QlpArrayXRV, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpLineLayerXRV">(
        addLine, tag("addLineLayer3") |
                     doc("Adds a line layer with one data set, the values of an array calculator, and returns it; nil "
                         "`data` gives a data set without values. The other arguments as for the form with a double "
                         "array."));
    // The flag holdsArguments belongs to the late reading of `fastDB`: the layer still depends on
    // the accelerator after this call has returned. There is no depth parameter, and the colour is
    // taken as an integer only.
    c.method<
        "addLineLayer(fastDB as QlpDataAcceleratorXRV, seriesId as string, color as integer = -1, name as string = \"\") as QlpLineLayerXRV">(
        addAcceleratedLine,
        holdsArguments | nilLabel("m") | tag("addLineLayer4") |
            doc("Adds a line layer with one data set that the chart reads, when it is laid out, from the series "
                "`seriesId` of `fastDB`, in the range chosen by its setSubsetRange and reduced to the points that "
                "decide the drawn shape, x values included; returns the layer. `color`: -1 for the next data colour of "
                "the palette. A nil `fastDB` raises NilObjectException."));
    // With `line1` at 5 and `line2` at 3 the fill is `color12`; with 3 and 5 it is `color21`; at
    // equal heights it is `color12` again. The default of -1 for `color21` exists only in the
    // integer declaration, so a caller who uses the color type must state both fills.
    c.method<
        "addInterLineLayer(line1 as QlpLineObjXRV, line2 as QlpLineObjXRV, color12 as integer, color21 as integer = -1) as QlpInterLineLayerXRV",
        "addInterLineLayer(line1 as QlpLineObjXRV, line2 as QlpLineObjXRV, color12 as color, color21 as color) as QlpInterLineLayerXRV">(
        &XYChart::addInterLineLayer,
        doc("Adds a layer that fills the region between two lines, which getLine of line, spline, step-line and trend "
            "layers and getLine of a mark give, and returns it; a nil line draws nothing. `color12`: the fill where "
            "`line1` lies above `line2` or level with it; `color21`: where it lies below, -1 for `color12`."));
}

// Spline and step-line layers follow one pattern: a form with data and a form without arguments.
// Both end in the same member function of XYChart, which adds no data set when the array is empty.
void declareCurves(Builder& c) {
    c.method<"addSplineLayer(data() as double, colorvalue as integer = -1, name as string = \"\") as QlpSplineLayerXRV",
             "addSplineLayer(data() as double, colorvalue as color, name as string = \"\") as QlpSplineLayerXRV">(
        with<DoubleArray, int, TextOrNil>(&XYChart::addSplineLayer),
        doc("Adds a spline layer, a smooth curve through the values, and returns it; an empty array adds no data set, "
            "so that data sets can be added with addDataSet. The values stand at x 0, 1, 2 and so on unless the layer "
            "gets x data; the curve bridges a missing value (NoValue, 1.7E308) in its own colour. `colorvalue`: -1 for "
            "the next data colour of the palette."));
    // The empty array is what leaves the layer without a data set. The automatic colour and the
    // null name only fill the remaining parameters, as there is no data set for them to apply to;
    // colours and names come later, with addDataSet.
    c.method<"addSplineLayer as QlpSplineLayerXRV">(
        [](XYChart& chart) { return chart.addSplineLayer({}, kAutomaticColor, nullptr); },
        tag("addSplineLayer2") | doc("Adds a spline layer without data, for data sets added with addDataSet, and "
                                     "returns it."));
    // For the values 2, 5 and 3 the line stays at 2 from x 0 to 1, jumps to 5, stays there until x
    // 2 and then drops to 3.
    c.method<
        "addStepLineLayer(data() as double, colorvalue as integer = -1, name as string = \"\") as QlpStepLineLayerXRV",
        "addStepLineLayer(data() as double, colorvalue as color, name as string = \"\") as QlpStepLineLayerXRV">(
        with<DoubleArray, int, TextOrNil>(&XYChart::addStepLineLayer),
        doc("Adds a step-line layer, a staircase through the values, and returns it; an empty array adds no data set, "
            "so that data sets can be added with addDataSet. The values stand at x 0, 1, 2 and so on unless the layer "
            "gets x data, each step starting at its point unless setAlignment moves it. `colorvalue`: -1 for the next "
            "data colour of the palette."));
    // A separate declaration is needed for the call without arguments, because data() in the form
    // above has no default.
    c.method<"addStepLineLayer as QlpStepLineLayerXRV">(
        [](XYChart& chart) { return chart.addStepLineLayer({}, kAutomaticColor, nullptr); },
        tag("addStepLineLayer2") | doc("Adds a step-line layer without data, for data sets added with addDataSet, and "
                                       "returns it."));
}

// The four forms differ only in whether x and y come as dates or as doubles. They share the order
// of the parameters and the defaults, so a change to one belongs in the others, and in the
// DateTime forms of the same member too.
void declareScatter(Builder& c) {
    // The name comes before the four integers here, unlike in the line forms, where the colour
    // precedes the name. The integers are symbol, symbolSize, fillColor and edgeColor; as they
    // have one type, the compiler would not notice two of them exchanged.
    const auto addScatter = with<DoubleArray, DoubleArray, TextOrNil, int, int, int, int>(&XYChart::addScatterLayer);
    // With the defaults 1, 5, -1 and -1 a call that gives only the arrays draws 5-pixel squares in
    // the next palette colour. The color declaration has no defaults at all, so it applies only
    // when the call states everything up to the edge colour.
    c.method<
        "addScatterLayer(xData() as double, yData() as double, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xData() as double, yData() as double, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter,
        tag("addScatterLayerVV") |
            doc("Adds a scatter layer, a symbol at each point (xData(i), yData(i)) and no lines, and returns it; an "
                "empty `xData` places the points at x 0, 1, 2 and so on. `symbol`: a QlpBaseChartXRV shape, such as "
                "kSquareSymbol (1) or kCircleSymbol (7); `symbolSize`: pixels not scaled by ScaleFactor; `fillColor`: "
                "-1 for the next data colour of the palette; `edgeColor`: -1 for the layer's border colour."));
    c.method<
        "addScatterLayer(xDate() as date, yDate() as date, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xDate() as date, yDate() as date, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter,
        tag("addScatterLayerDD") |
            doc("Adds a scatter layer as the form with double arrays does, the dates of `xDate` and `yDate` both taken "
                "as chart times (seconds from 1 January 0001)."));
    // Dates one day apart stand 86400 units apart on the x axis, while the y values are used as
    // they are.
    c.method<
        "addScatterLayer(xDate() as date, yDate() as double, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xDate() as date, yDate() as double, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter,
        tag("addScatterLayerDV") |
            doc("Adds a scatter layer as the form with double arrays does, the dates of `xDate` taken as chart times "
                "(seconds from 1 January 0001)."));
    // Here the dates set the heights, so the y axis is the one that has to span chart times.
    c.method<
        "addScatterLayer(xDate() as double, yDate() as date, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xDate() as double, yDate() as date, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter,
        tag("addScatterLayerVD") |
            doc("Adds a scatter layer as the form with double arrays does, the dates of `yDate` taken as chart times "
                "(seconds from 1 January 0001)."));
}

void declare(Builder& c) {
    declareLines(c);
    declareCurves(c);
    declareScatter(c);
}

// HostClass gets the same two names as in the other files that add to this class; they tie these
// members to the one host class.
const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
