// QlpXYChartXRV: a chart with x and y axes. The members that add layers are in the xy_chart_*.cpp files.
#include "abc/xy_chart.h"

#include "abc/layer.h"
#include "abc/plot_area.h"
#include "plugin/classes/restyling.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::Axis;
using abc::XYChart;
using Builder = ClassBuilder<XYChart, abc::BaseChart>;

// Both Constructor declarations below show this one text, so it has to stay true for the form with
// integer colours and the form with colour values. The named axes are the ones create hands to
// restyleAxes, so a change to that list needs a change here too.
constexpr const char* kConstructorDoc =
    "Creates an XY chart with a plot area, four axes and no layers; above a ScaleFactor of 1 the labels and ticks of "
    "xAxis, yAxis and yAxis2 grow with it. `width`, `height`: pixels; `bgcolor`: the background, by default "
    "&hFFFF0000, the palette's background colour; `edgeColor`: the border, kTransparent (&hFF000000) for none; "
    "`raisedEffect`: the width of a raised (positive) or sunken (negative) frame in pixels not scaled by ScaleFactor, "
    "or an effect code of QlpBaseChartXRV.glassEffect and the like; 0 for none. Each layer added lies behind those "
    "added before it, until its moveFront brings it forward.";

// Both constructor forms end up here, a colour arriving as an int in either case. The caller owns
// the returned chart. The width and height are Pixels while raisedEffect is a plain int, which
// matches its documentation: the frame width isn't scaled by ScaleFactor.
std::unique_ptr<XYChart> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    auto chart = std::make_unique<XYChart>(width, height, bgColor, edgeColor, raisedEffect);
    // The axes exist as soon as the chart is built, so they can be restyled before a script sees
    // them. xAxis2 isn't in the list, and the constructor's documentation names just these three.
    restyleAxes({chart->xAxis(), chart->yAxis(), chart->yAxis2()});
    return chart;
}

// Stands between the script and XYChart::addAxis because an axis added later can't be among those
// create restyled. Binding the member directly would leave such an axis without that step. The
// offset stays a plain int, in line with its documentation as unscaled pixels.
Axis* addAxis(XYChart& chart, int align, int offset) {
    Axis* const axis = chart.addAxis(align, offset);
    restyleAxes({axis});
    return axis;
}

// Each declaration in script syntax is a template argument, so it has to be a compile-time
// constant. Adjacent literals are joined before the argument is formed, which is why a split
// declaration needs its space kept at the end of a piece.
void declareAxes(Builder& c) {
    // The name given to cached repeats the property's own name, here and for the other three axes,
    // so that each axis has an entry of its own. A new axis property needs a name not used yet.
    c.property<"xAxis as QlpAxisXRV">(
        &XYChart::xAxis,
        cached("xAxis") |
            doc("The primary x axis: at the bottom of the plot area, unless setXAxisOnTop or swapXY moves it. Every "
                "read returns the same object."));
    c.property<"yAxis as QlpAxisXRV">(
        &XYChart::yAxis,
        cached("yAxis") | doc("The primary y axis, which layers use unless told otherwise: on the left of the plot "
                              "area, unless setYAxisOnRight or swapXY moves it. Every read returns the same "
                              "object."));
    c.property<"yAxis2 as QlpAxisXRV">(
        &XYChart::yAxis2,
        cached("yAxis2") | doc("The secondary y axis, on the right of the plot area. It shows nothing until a layer or "
                               "a data set uses it (setUseYAxis2), it is given a scale, labels, a title or a mark, or "
                               "syncYAxis ties it to yAxis. Every read returns the same object."));
    c.property<"xAxis2 as QlpAxisXRV">(
        &XYChart::xAxis2,
        cached("xAxis2") | doc("The secondary x axis, at the top of the plot area; unless it is given a scale of its "
                               "own, it copies the scale of xAxis and shows no labels. Every read returns the same "
                               "object."));
    // Binds the free function above, whose first parameter takes the chart, and not the member of
    // the same name. Unlike the four properties it has no cached entry, since each successful call
    // makes a new axis.
    c.method<"addAxis(align as integer, offset as integer) as QlpAxisXRV">(
        addAxis,
        doc("Adds a further axis beside one side of the plot area and returns it, or nil for any other `align`. One on "
            "the left or right serves the layers and data sets given it by setUseYAxis, one at the top or bottom shows "
            "the scale of xAxis unless given its own; packPlotArea makes no room for it. `align`: the side, "
            "QlpBaseChartXRV.kBottom (2), kLeft (4), kRight (6) or kTop (8); `offset`: the distance outward from the "
            "plot area's edge, in pixels not scaled by ScaleFactor."));
    // The default of 3 is 1 + 2, the x and the y choice together, so a call without arguments
    // moves both axes and, with symmetryMode 0, leaves their ranges as they are.
    c.method<"setAxisAtOrigin(originMode as integer = 3, symmetryMode as integer = 0)">(
        &XYChart::setAxisAtOrigin,
        doc("Moves the x axis from the edge of the plot area to where y is 0, and the y axis to where x is 0 (or to "
            "the end of the range nearest to 0), and can make the axis ranges symmetric about 0; the plot area then "
            "draws no border unless it was given an edge colour. `originMode`: QlpBaseChartXRV.kXAxisAtOrigin (1), "
            "kYAxisAtOrigin (2) or kXYAxisAtOrigin (3, both); `symmetryMode`: 0 for none, or the sum of "
            "kXAxisSymmetric, kYAxisSymmetric and kXYAxisSymmetric (x and y sharing one range), or of their IfNeeded "
            "forms, which apply only where the data has values of both signs."));
    // Here and in the next two methods the default is true, so a bare call switches the exchange
    // on. swapXY also changes which side the other two mean, as their texts say.
    c.method<"swapXY(value as boolean=true)">(
        &XYChart::swapXY, doc("Exchanges the directions of the axes: the x axis runs up the left side and the y axis "
                              "along the bottom, so that bars lie horizontally."));
    c.method<"setXAxisOnTop(value as boolean=true)">(
        &XYChart::setXAxisOnTop, doc("Exchanges the sides of xAxis and xAxis2, so that xAxis stands at the top (on the "
                                     "right when swapXY is on)."));
    c.method<"setYAxisOnRight(value as boolean=true)">(
        &XYChart::setYAxisOnRight, doc("Exchanges the sides of yAxis and yAxis2, so that yAxis stands on the right (at "
                                       "the top when swapXY is on)."));
    // With slope 1.8 and intercept 32, yAxis in Celsius gives yAxis2 in Fahrenheit: beside 100
    // stands 1.8 * 100 + 32 = 212. The defaults 1 and 0 repeat the scale of yAxis unchanged.
    c.method<"syncYAxis(slope as double = 1, intercept as double = 0)">(
        &XYChart::syncYAxis, doc("Makes yAxis2 show, at the height of each value y of yAxis, the value slope * y + "
                                 "intercept: the same scale in another unit."));
    // The order of calls matters to scripts: layers, data and scale settings first, then this,
    // then getXCoor and getYCoor. packPlotArea scales the axes too, so it fixes the scales in the
    // same way.
    c.method<"layoutAxes">(
        &XYChart::layoutAxes,
        doc("Scales the axes from the data, which happens only once, and places the axes and layers on the plot area, "
            "so that coordinates and axis ranges can be read before the chart is drawn. Data and scale settings given "
            "afterwards no longer change the scales."));
}

// The plot area methods take their geometry as Pixels, while colours, element counts and layer
// indices go through as plain numbers. A new parameter that is a distance on the chart has to be
// given the right one of the two kinds.
void declarePlotArea(Builder& c) {
    // Two declarations share one callable: four Pixels for the geometry, then five ints for the
    // colours, in the order of the parameters. The colour form has no defaults, so a short call
    // can only mean the integer form. setPlotArea(50, 40, 400, 300) thus gives no background, no
    // bands, a border in the palette's line colour, grey horizontal grid lines and no vertical
    // ones.
    c.method<
        "setPlotArea(x as integer, y as integer, width as integer, height as integer, "
        "bgColor as integer = &hff000000, altBgColor as integer = -1, edgeColor as integer = -1, "
        "hGridColor as integer = &hc0c0c0, vGridColor as integer = &hff000000) as QlpPlotAreaXRV",
        "setPlotArea(x as integer, y as integer, width as integer, height as integer, bgColor as color, "
        "altBgColor as color, edgeColor as color, hGridColor as color, vGridColor as color) as QlpPlotAreaXRV">(
        with<Pixels, Pixels, Pixels, Pixels, int, int, int, int, int>(&XYChart::setPlotArea),
        doc("Places the plot area with its top-left corner at (x, y), in pixels, sets its colours and returns it. "
            "`bgColor`: kTransparent (&hFF000000) for no background; `altBgColor`: the colour of every second band "
            "between the y axis's major ticks, -1 for a plain background; `edgeColor`: the border, -1 for the "
            "palette's line colour (none when setAxisAtOrigin is on); `hGridColor`: the grid lines at the y axis's "
            "ticks; `vGridColor`: those at the x axis's ticks, kTransparent for none, -1 as `hGridColor`."));
    c.method<"getPlotArea as QlpPlotAreaXRV">(&XYChart::getPlotArea,
                                              doc("Returns the plot area, the rectangle in which the layers draw."));
    // All six values are distances, hence six Pixels. A box from (50, 40) to (590, 430) is 540
    // wide and 390 high, and axis labels and titles have to fit into that as well. Since the call
    // scales the axes, it belongs after the data and the scale settings.
    c.method<
        "packPlotArea(leftX as integer, topY as integer, rightX as integer, bottomY as integer, "
        "minWidth as integer = 0, minHeight as integer = 0)">(
        with<Pixels, Pixels, Pixels, Pixels, Pixels, Pixels>(&XYChart::packPlotArea),
        doc("Scales the axes (as layoutAxes does) and sizes the plot area so that it and its four main axes, with "
            "their labels and titles, fill the box from (leftX, topY) to (rightX, bottomY), in pixels. The box grows "
            "on both sides where the plot area would be narrower than `minWidth` or lower than `minHeight`; a "
            "direction in which the box is empty is left as it is, and axes of addAxis get no room."));
    c.method<"setClipping(margin as integer = 0)">(
        with<Pixels>(&XYChart::setClipping),
        doc("Clips what the layers draw to the plot area (with its 3D depth) widened by `margin` pixels on every side; "
            "without this call the layers are not clipped."));
    // The default length is the largest 32-bit integer, so setTrimData(10) drops the first ten
    // elements and keeps the rest, while setTrimData(2, 3) keeps the elements 2, 3 and 4. Arrays
    // passed before the call aren't touched, so it has to come before the layers it is meant for.
    c.method<"setTrimData(startPos as integer, len as integer = &h7fffffff)">(
        &XYChart::setTrimData,
        doc("Makes every data array, x data array and axis label list given from now on keep only `len` elements, from "
            "index `startPos`; a negative value counts as 0."));
    c.method<"getLayerCount as integer">(&XYChart::getLayerCount, noTag | doc("Returns the number of layers."));
    // Valid indices run from 0 to getLayerCount - 1. The index follows the order of adding and so
    // differs from that of getLayerByZ: with layers A, B and C added in turn, getLayer(0) is A.
    c.method<"getLayer(i as integer) as QlpLayerXRV">(
        &XYChart::getLayer,
        noTag | doc("Returns layer `i` in the order of adding, from 0; nil when there is none. A layer comes back in "
                    "its own class, but a scatter layer as QlpLineLayerXRV and a discrete heat map layer as "
                    "QlpLayerXRV."));
    // With the same A, B and C and no moveFront or moveBack, index 0 is C, the last one added, and
    // index 2 is A.
    c.method<"getLayerByZ(i as integer) as QlpLayerXRV">(
        &XYChart::getLayerByZ,
        noTag | doc("Returns layer `i` in the order of drawing: 0 is the back-most layer, drawn first, and the last is "
                    "in front. Without moveFront or moveBack, a layer added earlier lies in front of those added after "
                    "it. Nil when there is none."));
}

// Pixel coordinates are marked on both sides of the conversion: scaledResult where one is
// returned, Pixels or RealPixels where one is passed in. The two have to go together, so that a
// coordinate from getXCoor can be given back to getXValue in the same unit.
void declareCoordinates(Builder& c) {
    c.method<"getXCoor(value as double) as integer">(
        &XYChart::getXCoor,
        scaledResult | doc("Returns the pixel coordinate on the chart of a value of xAxis: a column, or a row when "
                           "swapXY is on. It needs the axes laid out: call layoutAxes first, or ask after drawing."));
    // C++ default arguments aren't part of a member pointer, so the nil default for the axis has
    // to stand in the declaration text.
    c.method<"getYCoor(value as double, yAxis as QlpAxisXRV=nil) as integer">(
        &XYChart::getYCoor,
        scaledResult | doc("Returns the pixel coordinate on the chart of a value of a y axis: a row, or a column when "
                           "swapXY is on; nil `yAxis` for the primary one. It needs the axes laid out, as getXCoor "
                           "does."));
    // The reverse is only as fine as a whole pixel. On a linear axis from 0 to 100 over 400 pixels
    // a pixel is 0.25 wide, so 33.1 lies 132.4 pixels along, becomes pixel 132 and comes back as
    // 33.
    c.method<"getXValue(xCoor as integer) as double">(
        with<Pixels>(&XYChart::getXValue),
        noTag | doc("Returns the value of xAxis at a pixel coordinate of the chart, the reverse of getXCoor, also "
                    "beyond the ends of the axis."));
    // Takes RealPixels because the script passes a double here, where getXValue takes an integer.
    // The result needs a test against NoValue before it is used, as a chart without data has no
    // nearest point.
    c.method<"getNearestXValue(xCoor as double) as double">(
        with<RealPixels>(&XYChart::getNearestXValue),
        noTag | doc("Returns the x value of the data point, over all layers, that lies nearest to a pixel coordinate "
                    "along the x axis, the earlier layer winning a tie; NoValue (1.7E308) without data. `xCoor`: "
                    "pixels."));
    c.method<"getYValue(yCoor as integer, axis as QlpAxisXRV = nil) as double">(
        with<Pixels, Axis*>(&XYChart::getYValue),
        noTag | doc("Returns the value of a y axis at a pixel coordinate of the chart, the reverse of getYCoor, also "
                    "beyond the ends of the axis; nil `axis` for the primary one."));
    // The threshold itself belongs to the upper zone: with 50, a value of 49.9 takes belowColor
    // and 50 takes aboveColor. The returned integer is meant to be passed on wherever a colour is
    // expected.
    c.method<"xZoneColor(threshold as double, belowColor as integer|color, aboveColor as integer|color) as integer">(
        &XYChart::xZoneColor,
        doc("Returns a colour to fill or draw with that is `belowColor` where the x value is below `threshold` and "
            "`aboveColor` from it on."));
    c.method<
        "yZoneColor(threshold as double, belowColor as integer|color, aboveColor as integer|color, "
        "yAxis as QlpAxisXRV=nil) as integer">(
        &XYChart::yZoneColor,
        doc("Returns a colour to fill or draw with that is `belowColor` where the value of a y axis is below "
            "`threshold` and `aboveColor` from it on; nil `yAxis` for the primary one."));
    // The parity of the element count selects the mode. Four elements (0, c0, 10, c1) blend, so 5
    // gets the colour halfway between; five elements (0, c0, 10, c1, 20) give c0 from 0 to 10 and
    // c1 from 10 to 20. Colours share the array with the values, and a double holds a 32-bit
    // colour exactly.
    c.method<"xScaleColor(scale() as double) as Integer">(
        &XYChart::xScaleColor,
        doc("Returns a colour to fill or draw with that follows the x value. `scale`: pairs of a value and a colour, "
            "blended between the values; an odd count (v0, c0, v1, c1, ..., vn) gives bands instead, ci from vi to the "
            "next value. Two or three elements give the one colour c0, fewer kTransparent."));
    c.method<"yScaleColor(scale() as double, yAxis as QlpAxisXRV = nil) as Integer">(
        &XYChart::yScaleColor,
        doc("Returns a colour to fill or draw with that follows the value of a y axis, nil `yAxis` for the primary "
            "one. `scale`: as for xScaleColor."));
}

// Run on behalf of kClass, this declares both constructors and then the three groups of members. A
// helper that isn't called from here leaves its members undeclared.
void declare(Builder& c) {
    // Every argument has a default, so a constructor call without any gives a 640 by 480 chart
    // with the palette's background, no border and no frame.
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgcolor as integer = &hFFFF0000, "
        "edgeColor as integer = &hFF000000, raisedEffect as integer = 0)">(
        create, tag("theXYChartConstructor") | doc(kConstructorDoc));
    // Declared apart from the integer form, unlike the paired declarations of setPlotArea, so that
    // registeredLast applies to this form alone. Both carry the same tag and the same create, and
    // only raisedEffect may be left out here.
    c.constructor<
        "Constructor(width as integer, height as integer, bgcolor as color, edgeColor as color, "
        "raisedEffect as integer = 0)">(create, tag("theXYChartConstructor") | registeredLast | doc(kConstructorDoc));
    declareAxes(c);
    declarePlotArea(c);
    declareCoordinates(c);
}

// A namespace-scope object that passes declare on without anyone calling it by name. Files that
// add layers define a kClass with the same two strings; the unnamed namespace keeps the objects
// apart, and the strings have to agree for the members to belong to one class. C++ sets no order
// between such objects in different files, so declare mustn't count on another file's having run.
const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
