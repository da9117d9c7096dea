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
        "microTickInc as double = 0)">(with<double, double, double, double, double>(&BaseMeter::setScale));
    c.method<"setScale(lowerLimit as double, upperLimit as double, labels() as string)">(
        with<double, double, StringArray>(&BaseMeter::setScale), tag("setScale2"));
    c.method<"setScale(lowerLimit as double, upperLimit as double, labels() as double, formatstring as string = \"\")">(
        with<double, double, DoubleArray, TextOrNil>(&BaseMeter::setScale), tag("setScale3"));
    c.method<"setTickLength(majorLen as integer)">(
        [](BaseMeter& meter, Pixels major) { meter.setTickLength(major, kUnset, kUnset); }, tag("setTickLength1"));
    c.method<"setTickLength(majorLen as integer, minorLen as integer)">(
        [](BaseMeter& meter, Pixels major, Pixels minor) { meter.setTickLength(major, minor, kUnset); },
        tag("setTickLength2"));
    c.method<"setTickLength(majorLen as integer, minorLen as integer, microLen as integer)">(
        with<Pixels, Pixels, Pixels>(&BaseMeter::setTickLength), tag("setTickLength3"));
    c.method<
        "setLineWidth(axisWidth as integer, majorTickWidth as integer = 1, minorTickWidth as integer = 1, "
        "microTickWidth as integer = 1)">(with<Pixels, Pixels, Pixels, Pixels>(&BaseMeter::setLineWidth));
    c.method<"setMeterColors(axisColor as integer, labelColor as integer = -1, tickColor as integer = -1)",
             "setMeterColors(axisColor as color, labelColor as color, tickColor as color)">(&BaseMeter::setMeterColors);
    c.method<"getTicks as QlpArrayXRV">(&BaseMeter::getTicks);
    c.method<
        "addColorScale(colorStops() as double, startPos as integer = -2147483647, startWidth as integer = "
        "-2147483647, endPos as integer = -2147483647, endWidth as integer = -2147483647, edgeColor as integer = -1)",
        "addColorScale(colorStops() as double, startPos as integer, startWidth as integer, endPos as integer, "
        "endWidth as integer, edgeColor as color)">(&BaseMeter::addColorScale);
}

void declareLabels(Builder& c) {
    c.method<
        "setLabelStyle(font as string = \"\", fontsize as double = -1, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as QlpTextBoxXRV",
        "setLabelStyle(font as string, fontsize as double, fontcolor as color, fontAngle as double = 0) as "
        "QlpTextBoxXRV">(with<TextOrNil, FontSize, int, double>(&BaseMeter::setLabelStyle));
    c.method<"setLabelPos(labelInside as boolean, labelOffset as integer = 0)">(&BaseMeter::setLabelPos);
    c.method<"setLabelFormat(mainLabelFormat as string)">(with<TextOrNil>(&BaseMeter::setLabelFormat));
    c.method<"addLabel(v as double, label as string)">(with<double, TextOrNil>(&BaseMeter::addLabel));
    c.method<"getLabel(v as double) as string">(&BaseMeter::getLabel);
    c.method<"getCoor(v as double) as integer">(&BaseMeter::getCoor);
    c.method<
        "addPointer(value as double, fillColor as integer = &hffff0001, edgeColor as integer = -1) as "
        "QlpMeterPointerXRV",
        "addPointer(value as double, fillColor as color, edgeColor as color) as QlpMeterPointerXRV">(
        &BaseMeter::addPointer);
}

void declare(Builder& c) {
    declareScale(c);
    declareLabels(c);
}

const HostClass kClass("QlpBaseMeterXRV", "basemeter", declare);

}  // namespace
}  // namespace qlx::plugin
