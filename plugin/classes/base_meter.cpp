// QlpBaseMeterXRV: what the angular and the linear meter share.
#include "abc/base_meter.h"

#include "abc/meter_pointer.h"
#include "abc/text_box.h"
#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::BaseMeter;
using Builder = ClassBuilder<BaseMeter, abc::BaseChart>;

void declareScale(Builder& c) {
    c.method<
        "setScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, minorTickInc as double = 0, "
        "microTickInc as double = 0)">(
        with<double, double, double, double, double>(&BaseMeter::setScale),
        doc("Sets the scale from `lowerLimit` to `upperLimit` (a lower limit above the upper reverses "
            "it), with a major tick labelled with its value every `majorTickInc` and minor and micro "
            "ticks between every `minorTickInc` and `microTickInc`; 0 for none. A `majorTickInc` of 0 "
            "keeps the ticks as they are; equal limits change nothing."));
    c.method<"setScale(lowerLimit as double, upperLimit as double, labels() as string)">(
        with<double, double, StringArray>(&BaseMeter::setScale),
        tag("setScale2") |
            doc("Sets the scale and spreads the texts `labels` evenly over it, a major tick each. A text that "
                "starts with \"-\" or \":\" marks a minor or micro tick labelled with the rest, one that starts "
                "with \"~\" a label without tick; an empty text leaves its place bare."));
    c.method<"setScale(lowerLimit as double, upperLimit as double, labels() as double, formatstring as string = \"\")">(
        with<double, double, DoubleArray, TextOrNil>(&BaseMeter::setScale),
        tag("setScale3") |
            doc("Sets the scale and spreads the numbers `labels` evenly over it, a major tick each labelled "
                "in `formatstring` (\"{value}\" when empty); -1.7e308 marks a minor tick, -1.6e308 a micro tick "
                "and NoValue (1.7e308) nothing."));
    c.method<"setTickLength(majorLen as integer)">(
        [](BaseMeter& meter, Pixels major) { meter.setTickLength(major, kUnset, kUnset); },
        tag("setTickLength1") |
            doc("Sets the length of the major ticks in pixels, negative towards the centre or into the body, "
                "and makes the minor ticks 0.6 and the micro ticks 0.3 of it. By default a dial's are -10, -6 "
                "and -3 and a linear meter's span its body."));
    c.method<"setTickLength(majorLen as integer, minorLen as integer)">(
        [](BaseMeter& meter, Pixels major, Pixels minor) { meter.setTickLength(major, minor, kUnset); },
        tag("setTickLength2") |
            doc("Sets the lengths of the major and minor ticks in pixels, negative towards the centre or into "
                "the body, and makes the micro ticks half the minor ones."));
    c.method<"setTickLength(majorLen as integer, minorLen as integer, microLen as integer)">(
        with<Pixels, Pixels, Pixels>(&BaseMeter::setTickLength),
        tag("setTickLength3") |
            doc("Sets the lengths of the major, minor and micro ticks in pixels, negative towards the centre "
                "or into the body."));
    c.method<
        "setLineWidth(axisWidth as integer, majorTickWidth as integer = 1, minorTickWidth as integer = 1, "
        "microTickWidth as integer = 1)">(
        with<Pixels, Pixels, Pixels, Pixels>(&BaseMeter::setLineWidth),
        doc("Sets the widths in pixels of the scale line and of the major, minor and micro ticks."));
    c.method<"setMeterColors(axisColor as integer, labelColor as integer = -1, tickColor as integer = -1)",
             "setMeterColors(axisColor as color, labelColor as color, tickColor as color)">(
        &BaseMeter::setMeterColors,
        doc("Sets the colour of the scale line and, unless -1, of the labels and of all the ticks."));
    c.method<"getTicks as QlpArrayXRV">(
        &BaseMeter::getTicks,
        doc("Returns the values at which the scale has ticks or labels, in increasing order, as an array "
            "calculator."));
    c.method<
        "addColorScale(colorStops() as double, startPos as integer = -2147483647, startWidth as integer = "
        "-2147483647, endPos as integer = -2147483647, endWidth as integer = -2147483647, edgeColor as integer = -1)",
        "addColorScale(colorStops() as double, startPos as integer, startWidth as integer, endPos as integer, "
        "endWidth as integer, edgeColor as color)">(
        &BaseMeter::addColorScale,
        doc("Adds a band along the scale whose colour follows the value. `colorStops`: value and colour "
            "pairs for a gradient, or value, colour, value, ..., value for bands of one colour; "
            "`startPos`, `endPos`: where the band lies at its two ends, a radius on a dial, an x or y "
            "across a linear meter; `startWidth`, `endWidth`: its width there; pixels not scaled by "
            "ScaleFactor, -2147483647 for the tick band or the body; `edgeColor`: -1 for the fill colour."));
}

void declareLabels(Builder& c) {
    c.method<
        "setLabelStyle(font as string = \"\", fontsize as double = -1, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as QlpTextBoxXRV",
        "setLabelStyle(font as string, fontsize as double, fontcolor as color, fontAngle as double = 0) as "
        "QlpTextBoxXRV">(
        with<TextOrNil, FontSize, int, double>(&BaseMeter::setLabelStyle),
        doc("Sets the font, size, colour and angle of the scale's labels and returns their style box, "
            "whose settings and position apply to every label. `fontsize`: points, -1 to keep it; "
            "`fontAngle`: degrees, counter-clockwise; by default \"bold\", 10 points on a dial and 8 on a "
            "linear meter, &hFFFF0002 (the palette's text colour)."));
    c.method<"setLabelPos(labelInside as boolean, labelOffset as integer = 0)">(
        &BaseMeter::setLabelPos,
        doc("Sets whether the labels stand inside the scale (towards the centre, or over the body) and "
            "their extra gap from the ticks. `labelOffset`: pixels, not scaled by ScaleFactor. A dial's "
            "labels stand inside at first, a linear meter's outside."));
    c.method<"setLabelFormat(mainLabelFormat as string)">(
        with<TextOrNil>(&BaseMeter::setLabelFormat),
        doc("Sets the template of the major ticks' labels, \"{value|1}\" for instance; an empty text gives "
            "\"{value}\"."));
    c.method<"addLabel(v as double, label as string)">(
        with<double, TextOrNil>(&BaseMeter::addLabel),
        doc("Sets what stands at the value `v` of the scale, a text as setScale with texts takes it; an "
            "empty text removes what stands there."));
    c.method<"getLabel(v as double) as string">(
        &BaseMeter::getLabel,
        doc("Returns the text that stands at the value `v`: \"^\" for a major tick labelled with its value, "
            "as addLabel and setScale store it, or an empty text when there is none."));
    c.method<"getCoor(v as double) as integer">(
        &BaseMeter::getCoor,
        doc("Returns where the value `v` lies: on a dial its angle, degrees, 0 up, clockwise, on a linear "
            "meter its x or y in pixels, not scaled by ScaleFactor."));
    c.method<
        "addPointer(value as double, fillColor as integer = &hffff0001, edgeColor as integer = -1) as "
        "QlpMeterPointerXRV",
        "addPointer(value as double, fillColor as color, edgeColor as color) as QlpMeterPointerXRV">(
        &BaseMeter::addPointer,
        doc("Adds a pointer at `value` and returns it. `fillColor`: the palette's line colour by default; "
            "`edgeColor`: -1 for the fill colour."));
}

void declare(Builder& c) {
    declareScale(c);
    declareLabels(c);
}

const HostClass kClass("QlpBaseMeterXRV", "basemeter", declare);

}  // namespace
}  // namespace qlx::plugin
