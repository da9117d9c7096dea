// QlpLayerXRV: what every layer of an XY chart has.
#include "abc/layer.h"

#include "abc/array_math.h"
#include "abc/axis.h"
#include "abc/data_set.h"
#include "abc/text_box.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::Axis;
using abc::Layer;
using Builder = ClassBuilder<Layer>;

// Without an axis, these two use the primary y axis.

int getYCoor(Layer& layer, double value, Axis* axis) {
    // The type of the second argument selects the overload: an Axis pointer measures on that axis,
    // a bool picks yAxis or yAxis2. Nil must therefore become `true`, so that getYCoor(layer, 50,
    // nil) gives the same pixel as the Boolean form with its default.
    return axis ? layer.getYCoor(value, axis) : layer.getYCoor(value, true);
}

// Works as getYCoor does: a nil axis turns into the Boolean overload with `true`. With a threshold
// of 100, a value of 99.9 takes `belowColor` and 100 itself takes `aboveColor`.
int yZoneColor(Layer& layer, double threshold, int belowColor, int aboveColor, Axis* axis) {
    return axis ? layer.yZoneColor(threshold, belowColor, aboveColor, axis)
                : layer.yZoneColor(threshold, belowColor, aboveColor, true);
}

// The rows that return a QlpDataSetXRV all carry ownedByOwner, since the data set belongs to the
// layer that made it; a new row of that kind needs the flag as well.
void declareData(Builder& c) {
    // Both signatures lead to the same overload, because a colour arrives as an int like the
    // palette default of -1. NoValue keeps a place in the array: leaving the element out instead
    // would shift all later values to the x position before theirs.
    c.method<"addDataSet(data() as double, colorvalue as integer = -1, name as string = \"\") as QlpDataSetXRV",
             "addDataSet(data() as double, colorvalue as color, name as string = \"\") as QlpDataSetXRV">(
        with<DoubleArray, int, TextOrNil>(&Layer::addDataSet),
        ownedByOwner | doc("Adds a data set, a copy of `data`, to the data group opened last, and returns it; value i "
                           "stands at the layer's x value i, and NoValue (1.7E308) marks a missing one. `colorvalue`: "
                           "-1 for the next data colour of the palette; `name`: the legend text, \"\" for no legend "
                           "entry."));
    // DoubleArray also accepts an array calculator, so this row reuses the overload above. Nil
    // still adds a data set, which takes an index like any other, so the numbers of later data
    // sets count it.
    c.method<"addDataSet(data as QlpArrayXRV, colorvalue as integer = -1, name as string = \"\") as QlpDataSetXRV",
             "addDataSet(data as QlpArrayXRV, colorvalue as color, name as string = \"\") as QlpDataSetXRV">(
        with<DoubleArray, int, TextOrNil>(&Layer::addDataSet),
        ownedByOwner | tag("addDataSet2") |
            doc("Adds a data set that holds a copy of an array calculator's values, as the form with a double array "
                "does; nil `data` gives a data set without values."));
    // The order of calls decides membership: after addDataGroup, A, B, addDataGroup, C, the sets A
    // and B can stack while C stands beside them on a bar layer.
    c.method<"addDataGroup(name as string)">(
        &Layer::addDataGroup,
        doc("Opens a new data group, to which the data sets added from now on belong; data sets stack only within "
            "their group, and a bar layer puts the groups side by side. `name`: what {dataGroupName} shows."));
    // Valid indexes run from 0 to getDataSetCount - 1.
    c.method<"getDataSet(dataSet as integer) as QlpDataSetXRV">(
        &Layer::getDataSet, ownedByOwner | doc("Returns data set `dataSet`, counted from 0 in the order of adding; nil "
                                               "when there is none."));
    // Counts the opposite way to getDataSet: with three data sets, z 0 is data set 2 and z 2 is
    // data set 0, that is, index = count - 1 - z.
    c.method<"getDataSetByZ(z as integer) as QlpDataSetXRV">(
        &Layer::getDataSetByZ,
        ownedByOwner | noTag |
            doc("Returns a data set counted from the last one added: 0 is the last; nil when there is none."));
    c.method<"getDataSetCount as integer">(&Layer::getDataSetCount, noTag | doc("Returns the number of data sets."));
    // For values 20 and 60 at one x position in one group, kStack piles them to 80 and kPercentage
    // shows them as 25 and 75 per cent.
    c.method<"setDataCombineMethod(m as integer)">(
        &Layer::setDataCombineMethod,
        doc("Sets how the data sets of one data group share an x position, for bar and area layers: "
            "QlpBaseChartXRV.kOverlay (0) each on its own, kStack (1) piled on each other, kPercentage (4) piled to "
            "100 per cent of the position's total, and for bars kSide (3) side by side and kDepth (2) as kOverlay. "
            "Lines are drawn from their own values whatever the method."));
    // For point 4 of data set 1, {field0} shows row 4 of the first column and {dsField0} shows row
    // 1, so a column may hold one text for each point or one for each data set.
    c.method<"addExtraField(texts() as string)">(
        with<StringArray>(&Layer::addExtraField),
        doc("Adds a column of texts, one for each data point, that the layer's labels and image-map templates show as "
            "{field0} for the first column added, {field1} for the second and so on; {dsField0} takes the row of the "
            "data set in place of the point. The layer's columns come before the chart's of the same number."));
    // The numbers stay numbers until a template shows them, so {field0|2} turns 3.14159 into 3.14.
    c.method<"addExtraField(numbers() as double)">(
        with<DoubleArray>(&Layer::addExtraField),
        tag("addExtraField2") | doc("Adds a column of numbers, one for each data point, that the layer's templates "
                                    "show as the form with texts says; a field's format applies, as in {field0|2}."));
}

void declareXValues(Builder& c) {
    // Three signatures share one overload: dates reach the layer as doubles too, two successive
    // days lying 86400 apart. The tag's leading comma leaves the double form without a name there.
    c.method<"setXData(data() as double)", "setXData(dates() as date)", "setXData(dates() as dateTime)">(
        with<DoubleArray>(&Layer::setXData),
        tag(",setXDataDate, setXDataDateTime") |
            doc("Sets the x value of each point, which all data sets of the layer share, in place of 0, 1, 2 and so "
                "on; dates become chart times (seconds from 1 January 0001). The x axis then runs from the least x "
                "value to the greatest and keeps no room at its ends, so that bars, boxes and price bars there stand "
                "half outside the plot area: the axis's setMargin(m, m) keeps m pixels free at each end."));
    // A lambda stands here in place of DoubleArray because nil must leave the x values alone; with
    // DoubleArray, as in addDataSet, nil means a set without values.
    c.method<"setXData(data as QlpArrayXRV)">(
        [](Layer& layer, Object<abc::ArrayMath> data) {
            // The test has to come before `data->result()`, which reads through the pointer.
            if (data.get()) layer.setXData(data->result());
        },
        tag("setXData3") | doc("Sets the x values from an array calculator's values; nil `data` changes nothing."));
    // Five points from 0 to 100 get the x values 0, 25, 50, 75 and 100. The spacing follows the
    // number of points, and both ends are included.
    c.method<"setXData(minValue as double, maxValue as double)">(
        with<double, double>(&Layer::setXData),
        tag("setXData2") | doc("Spreads the points evenly from `minValue` (the first point) to `maxValue` (the last) "
                               "along the x axis."));
    // Without x data, point 5 is at 5. With x data, an index beyond it gives NoValue, so compare
    // the result with 1.7E308 before calculating with it.
    c.method<"getXPosition(i as integer) as double">(
        &Layer::getXPosition, noTag | doc("Returns the x value of point `i`: its x data, or `i` itself without x data; "
                                          "NoValue (1.7E308) past the x data."));
    // `target` is RealPixels because it is a position on the picture, whereas the result is an x
    // value and so has no scaledResult flag.
    c.method<"getNearestXValue(target as double) as double">(
        with<RealPixels>(&Layer::getNearestXValue),
        noTag | doc("Returns the x value of the layer's point nearest to a pixel coordinate along the x axis, after "
                    "the chart is laid out; NoValue (1.7E308) when there is none. `target`: pixels."));
    // `tolerance` is in units of x, not pixels. With x data 0, 10 and 20, looking for 12 gives -1
    // at the default tolerance of 0 and index 1 at a tolerance of 3. Computed x values can miss an
    // exact match by rounding, so they need a tolerance above 0.
    c.method<"getXIndexOf(xValue as double, tolerance as double = 0) as integer">(
        &Layer::getXIndexOf,
        noTag | doc("Returns the index of the point nearest to `xValue` on the x axis when its x value lies within "
                    "`tolerance` of `xValue`, else -1; it needs the chart laid out."));
}

// Rows that return a pixel coordinate carry scaledResult; rows that return a colour do not. The
// coordinate getters depend on the final axis scales, which is why the chart has to be laid out
// first.
void declareCoordinates(Builder& c) {
    // The axis may be another chart's, and a data set hands it out again.
    c.method<"setUseYAxis(axis as QlpAxisXRV)">(
        &Layer::setUseYAxis,
        holdsArguments | doc("Measures the layer's values on `axis`, such as yAxis2 or an axis of addAxis, in place of "
                             "yAxis; nil returns to yAxis. A data set's own setUseYAxis wins."));
    c.method<"setUseYAxis2(b as boolean=true)">(
        &Layer::setUseYAxis2, doc("Measures the layer's values on yAxis2, or with false on yAxis again."));
    // Includes the shift of alignLayer, so two layers on the same x axis can give different pixels
    // for the same x value.
    c.method<"getXCoor(value as double) as integer">(
        &Layer::getXCoor, scaledResult | doc("Returns the pixel coordinate on the chart of an x value as this layer "
                                             "places it, with the shift of alignLayer; it needs the chart laid "
                                             "out."));
    // `with<double, bool>` is needed because Layer has a second getYCoor that takes an axis
    // pointer.
    c.method<"getYCoor(value as double, axis as boolean=true) as integer">(
        with<double, bool>(&Layer::getYCoor),
        scaledResult | doc("Returns the pixel coordinate on the chart of a value of yAxis, or with false of yAxis2; it "
                           "needs the chart laid out."));
    // Uses the free function above, not the member, so that nil falls back to yAxis. As it has
    // just one overload, no `with` is needed.
    c.method<"getYCoor(value as double, axis as QlpAxisXRV) as integer">(
        getYCoor, scaledResult | tag("getYCoor2") |
                      doc("Returns the pixel coordinate on the chart of a value of `axis`, nil for yAxis; it needs the "
                          "chart laid out."));
    // The comparison is the same as for y zones: with a threshold of 10, a point at x 10 already
    // has `aboveColor`. The colour belongs to this layer's placing of points, so get it from the
    // layer that will be drawn with it.
    c.method<"xZoneColor(threshold as double, belowColor as integer|color, aboveColor as integer|color) as integer">(
        &Layer::xZoneColor,
        doc("Returns a colour to fill or draw with that is `belowColor` where the x value is below `threshold` and "
            "`aboveColor` from it on, the threshold placed as this layer places its points."));
    c.method<
        "yZoneColor(threshold as double, belowColor as integer|color, aboveColor as integer|color, "
        "yAxis as boolean=true) as integer">(
        with<double, int, int, bool>(&Layer::yZoneColor),
        doc("Returns a colour to fill or draw with that is `belowColor` where the value of yAxis (with false, of "
            "yAxis2) is below `threshold` and `aboveColor` from it on, for a line or area that changes colour at a "
            "value."));
    // Here too the free function stands in for the member, to give nil a meaning.
    c.method<
        "yZoneColor(threshold as double, belowColor as integer|color, aboveColor as integer|color, "
        "yAxis as QlpAxisXRV) as integer">(
        yZoneColor, tag("yZoneColor2") | doc("Returns a colour that changes at a value of `yAxis`, nil for the chart's "
                                             "yAxis, as the form with a Boolean does."));
}

// Labels come at three levels: styles and formats for the whole layer, then the custom calls for
// single items. The text box that a style call returns is shared by its labels, while the one from
// a custom call affects that item alone.
void declareLabels(Builder& c) {
    // Calling this is enough to make labels appear, even with an empty text: the template is then
    // {value}, so 12.5 is shown as a value, or on a kPercentage layer as a share such as 25%.
    c.method<"setDataLabelFormat(formatString as string)">(
        with<TextOrNil>(&Layer::setDataLabelFormat),
        doc("Sets the template of the data labels and shows them, as setDataLabelStyle says, in the palette's text "
            "colour unless a style gave another. `formatString`: text with fields such as {value}, {value|2} (two "
            "decimals), {percent}, {dataSetName}, {xLabel} and {x}; \"\" for {value}, or {percent}% on a kPercentage "
            "layer."));
    // For a stack of 20 and 60, {value} is 80; with kOverlay it is 60, the larger of the two.
    c.method<"setAggregateLabelFormat(formatString as string)">(
        with<TextOrNil>(&Layer::setAggregateLabelFormat),
        doc("Sets the template of the aggregate labels and shows them, as setAggregateLabelStyle says; the fields as "
            "for setDataLabelFormat, {value} being the total of the stack (the largest value for kOverlay)."));
    // Both signatures use the same overload, with the colour passed as an int. Changing the
    // returned box, its background for example, changes all data labels of the layer that have no
    // style of their own.
    c.method<
        "setDataLabelStyle(font as string = \"\", fontSize as double = 8, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as QlpTextBoxXRV",
        "setDataLabelStyle(font as string = \"\", fontSize as double = 8, fontcolor as color, "
        "fontAngle as double = 0) as QlpTextBoxXRV">(
        with<TextOrNil, FontSize, int, double>(&Layer::setDataLabelStyle),
        doc("Shows a label at each data item and returns their common style, whose alignment, background and the like "
            "apply to every label: on a bar, inside the segment's end away from the base line; on a line, above the "
            "point. `font`: a font file or name, \"\" for the default; `fontSize`: points; `fontcolor`: kTransparent "
            "(&hFF000000) hides the labels; `fontAngle`: degrees, counter-clockwise."));
    // In the colour form no parameter but `fontAngle` has a default, so font and size must be
    // given along with the colour.
    c.method<
        "setAggregateLabelStyle(font as string = \"\", fontSize as double = 8, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as QlpTextBoxXRV",
        "setAggregateLabelStyle(font as string, fontSize as double, fontcolor as color, fontAngle as double = 0) "
        "as QlpTextBoxXRV">(
        with<TextOrNil, FontSize, int, double>(&Layer::setAggregateLabelStyle),
        doc("Shows a label beyond the end of each bar or stack, its total, and returns their common style; the "
            "arguments as for setDataLabelStyle."));
    // Both indexes count from 0. Because a repeated call for the same item works on the same
    // label, a script may call again to change its text without piling up labels.
    c.method<
        "addCustomDataLabel(dataSet as integer, dataItem as integer, label as string, font as string = \"\", "
        "fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double = 0) as QlpTextBoxXRV",
        "addCustomDataLabel(dataSet as integer, dataItem as integer, label as string, font as string, "
        "fontSize as double, fontColor as color, fontAngle as double = 0) as QlpTextBoxXRV">(
        with<int, int, const char*, TextOrNil, FontSize, int, double>(&Layer::addCustomDataLabel),
        doc("Gives item `dataItem` of data set `dataSet` a label of its own, in place of the data labels' style, and "
            "returns its style; a second call for the item changes the same label. `label`: a template, with the "
            "fields of setDataLabelFormat; the font arguments as for setDataLabelStyle."));
    // Takes no data group, since it speaks for the whole item; that is also why it can stand in
    // for group labels that were not set.
    c.method<
        "addCustomAggregateLabel(dataItem as integer, label as string, font as string = \"\", "
        "fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double = 0) as QlpTextBoxXRV",
        "addCustomAggregateLabel(dataItem as integer, label as string, font as string, fontSize as double, "
        "fontColor as color, fontAngle as double = 0) as QlpTextBoxXRV">(
        with<int, const char*, TextOrNil, FontSize, int, double>(&Layer::addCustomAggregateLabel),
        doc("Gives the aggregate label of item `dataItem` a text and style of its own, and returns its style; it also "
            "serves the group labels of that item that have none of their own. The arguments as for "
            "addCustomDataLabel."));
    // The more specific label wins: if item 3 has the aggregate text T and group 1 has its own
    // text G there, group 1 shows G and group 0 shows T.
    c.method<
        "addCustomGroupLabel(dataGroup as integer, dataItem as integer, label as string, font as string =\"\", "
        "fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double = 0) as QlpTextBoxXRV",
        "addCustomGroupLabel(dataGroup as integer, dataItem as integer, label as string, font as string, "
        "fontSize as double, fontColor as color, fontAngle as double = 0) as QlpTextBoxXRV">(
        with<int, int, const char*, TextOrNil, FontSize, int, double>(&Layer::addCustomGroupLabel),
        doc("Gives the label at the end of data group `dataGroup`'s stack at item `dataItem` a text and style of its "
            "own, and returns its style. The arguments as for addCustomDataLabel."));
    c.method<"setLegend(m as integer)">(
        &Layer::setLegend,
        doc("Sets how the layer's data sets appear in the legend: QlpBaseChartXRV.kNormalLegend (0) in the order of "
            "adding, kReverseLegend (1) the other way round, kNoLegend (2) not at all."));
    // The first layer has 10000 and the second 20000, so giving a third layer 15000 places its
    // entries between theirs. The gaps leave room to insert a layer without renumbering the
    // others.
    c.method<"setLegendOrder(dataSetOrder as integer, layerOrder as integer = -1)">(
        &Layer::setLegendOrder,
        doc("Sets the order of the layer's data sets in the legend, and the layer's place among the layers. "
            "`dataSetOrder`: as for setLegend; `layerOrder`: a number by which the layers' entries are sorted, the nth "
            "layer added (from 0) having 10000 * (n + 1) by default; -1 for that."));
    // Despite its name this call can change the chart: asking for the key of an unnamed data set
    // adds an entry's space to the legend.
    c.method<"getLegendIcon(dataSetNo as integer) as string">(
        &Layer::getLegendIcon,
        doc("Returns mark-up that draws the legend key of data set `dataSetNo` inside any text of the chart, such as a "
            "title or a table cell; \"\" when there is no such data set. Once asked for, the key takes room in the "
            "legend even when the data set has no name."));
}

// Mind the units in this group: the line width is scaled, while the 3D depth, its gap and the
// border width are raw pixels.
void declareStyle(Builder& c) {
    // Pixels marks the width as a chart measure, so it follows ScaleFactor like other sizes. A
    // data set with its own line width is not affected.
    c.method<"setLineWidth(w as integer)">(
        with<Pixels>(&Layer::setLineWidth),
        doc("Sets the width in pixels of the lines of the data sets that have none of their own; 1 by default."));
    // The member is passed without Pixels because `lightingEffect` holds either a width or an
    // effect code, and scaling a code would turn it into something else.
    c.method<"setBorderColor(colorvalue as integer|color, lightingEffect as integer = 0)">(
        &Layer::setBorderColor,
        doc("Sets the edge colour of the bars, areas and boxes of the data sets that have none of their own, and an "
            "effect for bars and boxes. `lightingEffect`: the width in pixels (not scaled by ScaleFactor) of a raised "
            "(positive) or sunken (negative) border, or an effect code of QlpBaseChartXRV.barLighting, cylinderEffect "
            "and the like; 0 for none."));
    // Plain ints again, since neither depth nor gap is scaled; -1 is a request for an automatic
    // depth, which scaling would also spoil.
    c.method<"set3D(d as integer = -1, zGap as integer = 0)">(
        &Layer::set3D,
        doc("Draws the layer in 3D and pushes the layers behind it back by its depth. `d`: the depth in pixels not "
            "scaled by ScaleFactor, -1 for one from the plot area's size, 0 flat; `zGap`: pixels, likewise, between "
            "this layer and the one behind."));
    // With a base line of 50, a bar for 80 rises by 30 and one for 20 falls by 30.
    c.method<"setBaseLine(BaseLine as double)">(
        &Layer::setBaseLine, doc("Sets the value from which bars and areas rise or fall; 0 by default."));
    // With A, B and C added in that order, A is in front. C.moveFront(B) gives A, C, B from front
    // to back, and C.moveFront(nil) gives C, A, B.
    c.method<"moveFront(layer as QlpLayerXRV=nil)">(
        &Layer::moveFront,
        doc("Moves this layer just in front of `layer`, or in front of all layers for nil. A layer added earlier lies "
            "in front of those added after it, so the first layer covers the others until moved."));
    // From the same start, A.moveBack(nil) gives B, C, A, which uncovers what A was hiding.
    c.method<"moveBack(layer as QlpLayerXRV=nil)">(
        &Layer::moveBack, doc("Moves this layer just behind `layer`, or behind all layers for nil."));
    // The shift moves points on the picture, not their x values, so getXPosition still gives the x
    // data while getXCoor gives the shifted pixel.
    c.method<"alignLayer(layer as QlpLayerXRV, dataSet as integer)">(
        &Layer::alignLayer,
        doc("Shifts this layer's points along x by as much as the bars of data set `dataSet` of the bar layer `layer` "
            "are shifted to stand side by side, so that, for example, a line's points sit on those bars."));
}

void declareImageMaps(Builder& c) {
    // A `queryFormat` of "{default}&n=1" keeps the chart's query and adds to it; without {default}
    // the layer's text replaces the chart's altogether.
    c.method<"setHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\")">(
        with<const char*, TextOrNil, TextOrNil>(&Layer::setHTMLImageMap),
        doc("Sets the templates of this layer's image-map areas in place of those that the chart's getHTMLImageMap is "
            "given: {default} in each stands for the chart's. `url`: \"{disable}\" leaves the layer out of the image "
            "map; `queryFormat`: the query added to the link, {none} for none; `extraAttr`: further HTML attributes of "
            "each area."));
    // The areas come from the drawn items, so draw the chart before calling. The offsets are
    // Pixels here, unlike those of getImageCoor, so the same number can mean a different shift
    // when ScaleFactor is not 1.
    c.method<
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<const char*, TextOrNil, TextOrNil, Pixels, Pixels>(&Layer::getHTMLImageMap),
        doc("Returns the HTML area elements of the layer's items, once the chart is drawn; \"\" when its image map is "
            "disabled. `url`: the link of each area; `queryFormat`: the query added to it, with fields as for labels, "
            "\"\" for one with the item's x, xLabel, dataSet, dataSetName and value; `extraAttr`: further attributes; "
            "`offsetX`, `offsetY`: pixels added to the coordinates."));
    // `dataItem` has a default, so getImageCoor(2) compiles in a script, but it yields an empty
    // text; pass an item to get an area.
    c.method<
        "getImageCoor(dataSet as integer, dataItem as integer = &h80000001, offsetX as integer = 0, "
        "offsetY as integer = 0) as string">(
        with<int, int, int, int>(&Layer::getImageCoor),
        doc("Returns the shape and coords attributes of the area of item `dataItem` of data set `dataSet`, once the "
            "chart is drawn; \"\" when it has none, as for the default `dataItem`. `offsetX`, `offsetY`: pixels, not "
            "scaled by ScaleFactor, added to the coordinates."));
    // A separate script name is needed because both forms take integers with defaults:
    // getImageCoor(3, 0, 0) would fit either one. In C++ the number of parameters tells them
    // apart, three here against four above. Thus getImageCoor2(3) is item 3 across all data sets,
    // while getImageCoor(3) is data set 3.
    c.method<"getImageCoor2(dataItem as integer, offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<int, int, int>(&Layer::getImageCoor),
        doc("Returns the shape and coords attributes of the area that covers all data sets at item `dataItem`, once "
            "the chart is drawn; \"\" when it has none. `offsetX`, `offsetY`: as for getImageCoor."));
}

// The rows are split by subject, and each helper is called from here alone; a new helper has no
// effect until it is added to this list.
void declare(Builder& c) {
    c.emptyConstructor();
    declareData(c);
    declareXValues(c);
    declareCoordinates(c);
    declareLabels(c);
    declareStyle(c);
    declareImageMaps(c);
}

// `declare` takes a ClassBuilder<Layer> without a base, so this is the root that classes naming
// abc::Layer as their base build on.
const HostClass kClass("QlpLayerXRV", "layer", declare);

}  // namespace
}  // namespace qlx::plugin
