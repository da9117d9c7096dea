// QlpLinearMeterXRV: a straight scale beside a body, with zones, bars and a rail for the pointers.
#include "abc/linear_meter.h"

#include "abc/text_box.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::LinearMeter;
using Builder = ClassBuilder<LinearMeter, abc::BaseMeter>;

std::unique_ptr<LinearMeter> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    return std::make_unique<LinearMeter>(width, height, bgColor, edgeColor, raisedEffect);
}

void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer, height as integer, bgColor as integer = &hffff0000, edgeColor as integer = "
        "&hff000000, raisedEffect as integer = 0)">(create, tag("LinearMeterConstructor"));
    c.constructor<
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as "
        "integer = 0)">(create, tag("LinearMeterConstructorC") | registeredLast);
    c.method<
        "setMeter(leftX as integer, topY as integer, width as integer, height as integer, axisPos as integer = 4, "
        "isReversed as boolean=false)">(with<Pixels, Pixels, Pixels, Pixels, int, bool>(&LinearMeter::setMeter));
    c.method<"setRail(railColor as integer|color, railWidth as integer = 2, railOffset as integer = 6)">(
        with<int, Pixels, Pixels>(&LinearMeter::setRail), tag(",setRailC"));
    c.method<
        "addZone(startValue as double, endValue as double, colorvalue as integer|color, "
        "label as string = \"\") as QlpTextBoxXRV">(with<double, double, int, TextOrNil>(&LinearMeter::addZone),
                                                    tag(",addZoneC"));
    c.method<
        "addBar(startValue as double, endValue as double, colorvalue as integer|color, effect as integer = 0, "
        "roundedCorner as integer = 0) as QlpTextBoxXRV">(with<double, double, int, int, Pixels>(&LinearMeter::addBar),
                                                          tag(",addBarC"));
}

const HostClass kClass("QlpLinearMeterXRV", "linearmeter", declare);

}  // namespace
}  // namespace qlx::plugin
