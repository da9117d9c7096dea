// QlpXYChartXRV: the members that add box-whisker, candlestick and high-low-open-close layers.
#include "abc/box_whisker_layer.h"
#include "abc/candle_stick_layer.h"
#include "abc/hloc_layer.h"
#include "abc/xy_chart.h"
#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::BoxWhiskerLayer;
using abc::HLOCLayer;
using abc::XYChart;

// The literal is too large for a 32-bit int and so is unsigned; the cast keeps its bits and gives
// -65535. It has to stay equal to the &hffff0001 default of whiskerColor in the full
// addBoxWhiskerLayer declaration, or the short forms would draw other whiskers than the full one.
constexpr int kLineColorWord = static_cast<int>(0xFFFF0001);

// The data set numbers follow the order of the array parameters. All five have the same type, so
// swapped arguments still compile and merely draw the wrong figure. With top 8, bottom 4, maximum
// 10, minimum 1 and median 6, the box spans 4 to 8, the whisker 1 to 10, and the median line lies
// at 6.
constexpr const char* kBoxWhiskerDoc =
    "Adds a box-whisker layer and returns it: at each x position 0, 1, 2 and so on, a box from boxBottom(i) to "
    "boxTop(i), a line as wide as the box at maxData(i), minData(i) and midData(i) (the median), and a whisker from "
    "the minimum to the maximum behind the box; an empty array or NoValue (1.7E308) leaves its part out. `fillColor`: "
    "the boxes, -1 for the next data colour of the palette; `whiskerColor`: by default &hFFFF0001, the palette's line "
    "colour; `edgeColor`: the boxes' edges, -1 for the layer's border colour. The arrays become the layer's data "
    "sets 0 to 4 in their order here: boxTop (its data colour fills the boxes), boxBottom (its data colour is the "
    "whiskers'), maxData, minData and midData, so that getDataSet(4).setDataColor colours the median line.";
// Shared by the forms with four, three and two arrays, so it can't name the arrays that are
// missing.
constexpr const char* kShortBoxWhiskerDoc =
    "Adds a box-whisker layer as the form with all five arrays does, the arrays left out taken as empty: boxes in the "
    "next data colour of the palette, with whiskers in the palette's line colour.";
constexpr const char* kColoredBoxesDoc =
    "Adds a box-whisker layer whose boxes have colours of their own, and returns it; the data arrays, and the data "
    "sets 0 to 4 that they become, as for addBoxWhiskerLayer. `fillColors`: one for each box, -1 or a missing entry for the next data colour of the "
    "palette; `whiskerBrightness`: the brightness of the whiskers beside their box's colour, 1 the same, less darker; "
    "`names`: a legend entry for each box that has a name.";
// Shared by the forms with five, four, three and two arrays. The 0.5 in the text repeats the
// default of addColoredBoxes and has to change along with it.
constexpr const char* kShortColoredBoxesDoc =
    "Adds a box-whisker layer as addBoxWhiskerLayer2 with all arguments does, the arrays left out taken as empty and "
    "`whiskerBrightness` 0.5: boxes in the data colours of the palette, one after another.";
constexpr const char* kUpDownHLOCDoc =
    "Adds a high-low-open-close layer coloured by rise and fall, and returns it; the lines as for the form with one "
    "colour. `upColor`: for a rise, -1 for the next data colour of the palette; `downColor`: for a fall, -1 for "
    "`upColor`; `colorMode`: QlpBaseChartXRV.kHLOCUpDown (2) compares each close with the close before, kHLOCOpenClose "
    "(1) with its open, kHLOCDefault (0) draws all in `upColor`, and -1 takes kHLOCUpDown when `downColor` is given, "
    "else kHLOCDefault.";

// Serves the short forms of addBoxWhiskerLayer: an array not passed is empty, and the median is
// empty in every case. The three colours repeat the defaults of the full declaration, so that a
// short call looks like a full one with its colours left out.
BoxWhiskerLayer* addBoxes(XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max = {},
                          DoubleArray min = {}) {
    return chart.addBoxWhiskerLayer(top, bottom, max, min, {}, -1, kLineColorWord, -1);
}

// Serves the forms of addBoxWhiskerLayer2 without names. Empty colours count as missing entries,
// so each box takes the next palette colour, and the empty StringArray means no legend entries.
// The brightness of 0.5 stands here, in the declaration with an optional whiskerBrightness and in
// the documentation; the three have to agree.
BoxWhiskerLayer* addColoredBoxes(XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max = {},
                                 DoubleArray min = {}, DoubleArray mid = {}, IntArray colors = {},
                                 double whiskerBrightness = 0.5) {
    return chart.addBoxWhiskerLayer2(top, bottom, max, min, mid, colors, whiskerBrightness, StringArray());
}

// Supplies the close before the first item for scripts that don't give one, then calls the same
// eight-parameter overload as the form with leadValue.
HLOCLayer* addUpDownHLOC(XYChart& chart, DoubleArray high, DoubleArray low, DoubleArray open, DoubleArray close,
                         int upColor, int downColor, int colorMode) {
    // The minus sign matters: NoValue marks a missing value, whereas -1.7E308 is a number below
    // any ordinary close, so the first item counts as a rise. When closes are compared with the
    // ones before, 10, 12 and 11 come out as rise, rise and fall.
    return chart.addHLOCLayer(high, low, open, close, upColor, downColor, colorMode, -NoValue);
}

// Default arguments don't survive in a function pointer, so the helpers can't be bound directly
// for fewer arrays. Each short declaration therefore has a lambda with exactly the parameters its
// script form lists, and the helper's defaults fill in the rest.
void declareBoxWhiskerLayers(ClassBuilder<XYChart, abc::BaseChart>& c) {
    c.method<
        "addBoxLayer(boxTop() as double, boxBottom() as double, colorvalue as integer = -1, name as string = \"\") as QlpBoxWhiskerLayerXRV",
        "addBoxLayer(boxTop() as double, boxBottom() as double, colorvalue as color, name as string = \"\") as QlpBoxWhiskerLayerXRV">(
        with<DoubleArray, DoubleArray, int, TextOrNil>(&XYChart::addBoxLayer),
        doc("Adds a box layer, a box from boxBottom(i) to boxTop(i) at each x position 0, 1, 2 and so on, and returns "
            "it; it is a box-whisker layer without whiskers. `colorvalue`: the fill, -1 for the next data colour of "
            "the palette; `name`: the legend text."));
    // The full form binds the member itself, with one callable for both colour notations. Only the
    // integer form has defaults, so a call with five arrays and no colours is matched by it alone.
    c.method<
        "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, midData() as double, fillColor as integer = -1, whiskerColor as integer = &hffff0001, edgeColor as integer = -1) as QlpBoxWhiskerLayerXRV",
        "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, midData() as double, fillColor as color, whiskerColor as color, edgeColor as color) as QlpBoxWhiskerLayerXRV">(
        &XYChart::addBoxWhiskerLayer, tag("addBoxWhiskerLayer1") | doc(kBoxWhiskerDoc));
    // The one short form with both ends of the whisker; only the median line is missing.
    c.method<
        "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max, DoubleArray min) {
            return addBoxes(chart, top, bottom, max, min);
        },
        tag("addBoxWhiskerLayer1a") | doc(kShortBoxWhiskerDoc));
    // Passes a maximum without a minimum, so the minimum and the median are both empty.
    c.method<
        "addBoxWhiskerLayer(boxTop() as double, boxBottom() as double, maxData() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max) {
            return addBoxes(chart, top, bottom, max);
        },
        tag("addBoxWhiskerLayer1b") | doc(kShortBoxWhiskerDoc));
    // Leaves boxes alone, in one palette colour. A script that also wants to choose the colour or
    // a legend text without whiskers uses addBoxLayer.
    c.method<"addBoxWhiskerLayer(boxTop() as double, boxBottom() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom) { return addBoxes(chart, top, bottom); },
        tag("addBoxWhiskerLayer1c") | doc(kShortBoxWhiskerDoc));

    // Binds the member with all eight arguments, names included. The two tags stand for the
    // integer and the colour form of fillColors.
    c.method<
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, "
        "midData() as double, fillColors() as integer|color, whiskerBrightness as double, "
        "names() as string) as QlpBoxWhiskerLayerXRV">(
        &XYChart::addBoxWhiskerLayer2, tag("addBoxWhiskerLayer2in, addBoxWhiskerLayer2co") | doc(kColoredBoxesDoc));
    // Here the colours are required and only the brightness is optional, its default coming from
    // the declaration text, so the lambda passes on all seven values. addColoredBoxes adds the
    // empty names.
    c.method<
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, "
        "midData() as double, fillColors() as integer|color, "
        "whiskerBrightness as double = 0.5) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max, DoubleArray min, DoubleArray mid,
           IntArray colors,
           double brightness) { return addColoredBoxes(chart, top, bottom, max, min, mid, colors, brightness); },
        tag("addBoxWhiskerLayer2ai, addBoxWhiskerLayer2ac") |
            doc("Adds a box-whisker layer with a colour for each box and no legend entries, as the form with names "
                "does."));
    // The same five arrays passed to addBoxWhiskerLayer give every box one colour; here the
    // colours are left empty, so the boxes go through the palette one after another.
    c.method<
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double, midData() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max, DoubleArray min, DoubleArray mid) {
            return addColoredBoxes(chart, top, bottom, max, min, mid);
        },
        tag("addBoxWhiskerLayer2b") | doc(kShortColoredBoxesDoc));
    // From here on the arrays drop off from the end: first the median, then the minimum, then the
    // maximum. That is the order in which addColoredBoxes has its defaults, so each lambda can
    // simply stop earlier.
    c.method<
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double, minData() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max, DoubleArray min) {
            return addColoredBoxes(chart, top, bottom, max, min);
        },
        tag("addBoxWhiskerLayer2c") | doc(kShortColoredBoxesDoc));
    c.method<
        "addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double, maxData() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom, DoubleArray max) {
            return addColoredBoxes(chart, top, bottom, max);
        },
        tag("addBoxWhiskerLayer2d") | doc(kShortColoredBoxesDoc));
    c.method<"addBoxWhiskerLayer2(boxTop() as double, boxBottom() as double) as QlpBoxWhiskerLayerXRV">(
        [](XYChart& chart, DoubleArray top, DoubleArray bottom) { return addColoredBoxes(chart, top, bottom); },
        tag("addBoxWhiskerLayer2e") | doc(kShortColoredBoxesDoc));
}

// Candlestick and high-low-open-close methods all take their arrays as high, low, open, close, not
// in the common order that begins with the open. The arrays share one type, so nothing but care
// catches a mix-up.
void declarePriceLayers(ClassBuilder<XYChart, abc::BaseChart>& c) {
    // An unchanged price counts as a rise: open 10 and close 10 take riseColor, as do 10 and 12,
    // while 12 and 10 take fallColor. The default fallColor of 0 is black.
    c.method<
        "addCandleStickLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, riseColor as integer = -1, fallColor as integer = 0, edgeColor as integer = &hffff0001) as QlpCandleStickLayerXRV",
        "addCandleStickLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, riseColor as color, fallColor as color, edgeColor as color) as QlpCandleStickLayerXRV">(
        &XYChart::addCandleStickLayer,
        doc("Adds a candlestick layer and returns it: at each x position 0, 1, 2 and so on, a line from the low to the "
            "high and a body from the open to the close, filled in `riseColor` where the close is not below the open "
            "and in `fallColor` where it is. `riseColor`: -1 for the next data colour of the palette; `edgeColor`: the "
            "lines and the bodies' edges, by default &hFFFF0001, the palette's line colour. With x values from setXData "
            "the x axis keeps no room at its ends: xAxis.setMargin(m, m) keeps m pixels free at each end."));
    // The empty type list picks the overload without parameters. The data sets are told apart by
    // position alone, so the script has to add them in the order given.
    c.method<"addHLOCLayer as QlpHLOCLayerXRV">(
        with<>(&XYChart::addHLOCLayer),
        tag("addHLOCLayer2") | doc("Adds a high-low-open-close layer without data and returns it; it takes four data "
                                   "sets by addDataSet, in the order high, low, open, close."));
    // The empty arrays stand for the open and the close, which leaves out both ticks; the -1 asks
    // for the next palette colour. The same five-argument overload serves the next form and the
    // one with a single colour.
    c.method<"addHLOCLayer(highData() as double, lowData() as double) as QlpHLOCLayerXRV">(
        [](XYChart& chart, DoubleArray high, DoubleArray low) { return chart.addHLOCLayer(high, low, {}, {}, -1); },
        tag("addHLOCLayer6") | doc("Adds a high-low-open-close layer of lines from the low to the high alone, in the "
                                   "next data colour of the palette, and returns it."));
    c.method<"addHLOCLayer(highData() as double, lowData() as double, openData() as double) as QlpHLOCLayerXRV">(
        [](XYChart& chart, DoubleArray high, DoubleArray low, DoubleArray open) {
            return chart.addHLOCLayer(high, low, open, {}, -1);
        },
        tag("addHLOCLayer5") | doc("Adds a high-low-open-close layer of lines from the low to the high with a tick to "
                                   "the left at the open, in the next data colour of the palette, and returns it."));
    // The five types select the single-colour overload among several named addHLOCLayer. In the
    // integer form the colour may be left out; a script that passes a colour value gets the second
    // declaration.
    c.method<
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, colorValue as integer = -1) as QlpHLOCLayerXRV",
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, colorValue as color) as QlpHLOCLayerXRV">(
        with<DoubleArray, DoubleArray, DoubleArray, DoubleArray, int>(&XYChart::addHLOCLayer),
        doc("Adds a high-low-open-close layer and returns it: at each x position 0, 1, 2 and so on, a line from the "
            "low to the high with a tick to the left at the open and one to the right at the close. `colorValue`: -1 "
            "for the next data colour of the palette. With x values from setXData the x axis runs from the first to "
            "the last and keeps no room at its ends, so that the first and last items stand half outside the plot "
            "area: xAxis.setMargin(m, m) keeps m pixels free at each end."));
    // The default colorMode of -1 depends on downColor: with a colour given there, closes are
    // compared with the ones before; with -1 there, every item is drawn in upColor. The call goes
    // through addUpDownHLOC because the overload wants a lead value as well.
    c.method<
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, "
        "upColor as integer|color, downColor as integer|color, colorMode as integer = -1) as QlpHLOCLayerXRV">(
        addUpDownHLOC, tag("addHLOCLayer3") | doc(kUpDownHLOCDoc));
    // With kHLOCUpDown, a leadValue of 100 and a first close of 98, the first item is a fall; the
    // form without leadValue would show it as a rise. Later items compare with the close before
    // them and don't depend on it. All eight arguments are required, colorMode included.
    c.method<
        "addHLOCLayer(highData() as double, lowData() as double, openData() as double, closeData() as double, "
        "upColor as integer|color, downColor as integer|color, colorMode as integer, "
        "leadValue as double) as QlpHLOCLayerXRV">(
        with<DoubleArray, DoubleArray, DoubleArray, DoubleArray, int, int, int, double>(&XYChart::addHLOCLayer),
        tag("addHLOCLayer4") |
            doc("Adds a high-low-open-close layer coloured by rise and fall, as the form without `leadValue` does. "
                "`leadValue`: the close before the first item, which kHLOCUpDown compares the first close with; "
                "-1.7E308 makes the first item a rise."));
}

// The box and the price layers are split into two functions only for length; both need calling
// here for their methods to be declared, and neither uses anything the other sets up.
void declare(ClassBuilder<XYChart, abc::BaseChart>& c) {
    declareBoxWhiskerLayers(c);
    declarePriceLayers(c);
}

// Registers these methods under the strings the other files use for this class, which is how one
// script class gets members from several source files.
const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin
