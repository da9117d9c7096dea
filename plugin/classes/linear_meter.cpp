// QlpLinearMeterXRV: a straight scale beside a body, with zones, bars and a rail for the pointers.
#include "abc/linear_meter.h"

#include "abc/text_box.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::LinearMeter;
using Builder = ClassBuilder<LinearMeter, abc::BaseMeter>;

// Both constructor forms arrive here. The size comes in as Pixels, while colours and effect are
// plain ints because they are codes, not lengths. Ownership of the new meter leaves with the
// returned unique_ptr.
std::unique_ptr<LinearMeter> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    return std::make_unique<LinearMeter>(width, height, bgColor, edgeColor, raisedEffect);
}

// Binds the two constructors of a linear meter and the methods that lay it out and fill it.
// setMeter fixes the body and the side of the scale, and the other parts are placed relative to
// these: the rail on the opposite side, zones inside the body and bars over it, between two values
// of the scale. addZone and addBar hand back text boxes for further styling.
void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer, height as integer, bgColor as integer = &hffff0000, edgeColor as integer = "
        "&hff000000, raisedEffect as integer = 0)">(
        create, tag("LinearMeterConstructor") |
                    doc("Creates a linear meter `width` x `height` pixels large. `bgColor`: the palette's background "
                        "colour by default; `edgeColor`: none by default; `raisedEffect`: an effect code for its "
                        "edge, 0 for none."));
    // The colours have no defaults in this form, so a call with just a width and a height can
    // match the integer form alone.
    c.constructor<
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as "
        "integer = 0)">(
        create, tag("LinearMeterConstructorC") | registeredLast |
                    doc("Creates a linear meter `width` x `height` pixels large. `bgColor`: the palette's background "
                        "colour by default; `edgeColor`: none by default; `raisedEffect`: an effect code for its "
                        "edge, 0 for none."));
    // `axisPos` is an int among Pixels because it is a side code. With 6 the scale stands on the
    // right, and the rail therefore runs along the left side.
    c.method<
        "setMeter(leftX as integer, topY as integer, width as integer, height as integer, axisPos as integer = 4, "
        "isReversed as boolean=false)">(
        with<Pixels, Pixels, Pixels, Pixels, int, bool>(&LinearMeter::setMeter),
        doc("Places the meter's body at (`leftX`, `topY`), `width` x `height` pixels, with the scale "
            "along the side `axisPos`: 2 bottom, 8 top, 6 right, 4 or any other left. Values grow upwards "
            "and to the right, the other way with `isReversed`."));
    c.method<"setRail(railColor as integer|color, railWidth as integer = 2, railOffset as integer = 6)">(
        with<int, Pixels, Pixels>(&LinearMeter::setRail),
        tag(",setRailC") |
            doc("Sets the colour and the width in pixels of the rail that the pointers slide on, along the "
                "body's side away from the scale, and its gap `railOffset` from the body."));
    c.method<
        "addZone(startValue as double, endValue as double, colorvalue as integer|color, "
        "label as string = \"\") as QlpTextBoxXRV">(
        with<double, double, int, TextOrNil>(&LinearMeter::addZone),
        tag(",addZoneC") |
            doc("Fills the body between `startValue` and `endValue` with `colorvalue` and returns the zone as "
                "a text box, which shows `label` and may be styled further."));
    // `effect` stays a plain int so that a lighting code arrives unchanged; the radius is a length
    // and goes in as Pixels. A bar from 0 to 70 has its rounded corners at the 70 end.
    c.method<
        "addBar(startValue as double, endValue as double, colorvalue as integer|color, effect as integer = 0, "
        "roundedCorner as integer = 0) as QlpTextBoxXRV">(
        with<double, double, int, int, Pixels>(&LinearMeter::addBar),
        tag(",addBarC") |
            doc("Adds a bar over the body from `startValue` to `endValue` and returns it as a text box. "
                "`effect`: a raised effect, or a code of QlpBaseChartXRV.barLighting to shade it along its "
                "length; `roundedCorner`: the radius in pixels of its corners at `endValue`. From the first "
                "bar on, the rail, tick widths and label gap default to none, 1 and 2."));
}

const HostClass kClass("QlpLinearMeterXRV", "linearmeter", declare);

}  // namespace
}  // namespace qlx::plugin
