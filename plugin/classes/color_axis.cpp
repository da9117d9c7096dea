// QlpColorAxisXRV: an axis that maps values to colours.
#include "abc/color_axis.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::ColorAxis;
using Builder = ClassBuilder<ColorAxis, abc::Axis>;

void declareColors(Builder& c) {
    c.method<
        "setColorGradient(isContinuous as boolean, Colors() as color, underflowColor as color, overflowColor as color)",
        "setColorGradient(isContinuous as boolean, Colors() as integer, underflowColor as integer = -1, "
        "overflowColor as integer = -1)",
        "setColorGradient(isContinuous as boolean, Colors() as color, underflowColor as integer, "
        "overflowColor as integer = -1)">(&ColorAxis::setColorGradient,
                                          tag("setColorGradient1c, setColorGradient1i, setColorGradient1ci"));
    c.method<"setColorGradient(isContinuous as boolean=true)">(
        [](ColorAxis& axis, bool isContinuous) { axis.setColorGradient(isContinuous, {}, -1, -1); },
        tag("setColorGradient2"));
    c.method<"setColorScale(colorStops() as double, underflowColor as integer = -1, overflowColor as integer = -1)">(
        &ColorAxis::setColorScale);
    c.method<"getColorScale as Double()">(&ColorAxis::getColorScale, noHandleLine);
    c.method<"getColor(z as double) as integer">(&ColorAxis::getColor);
    c.method<"setLevels(maxLevels as integer)">(&ColorAxis::setLevels);
}

void declareBox(Builder& c) {
    c.method<"setCompactAxis(b as boolean=true)">(&ColorAxis::setCompactAxis);
    c.method<"setAxisPos(x as integer, y as integer, alignment as integer)">(
        with<Pixels, Pixels, int>(&ColorAxis::setAxisPos));
    c.method<"setAxisBorder(edgeColor as integer|color, raisedEffect as integer = 0)">(&ColorAxis::setAxisBorder);
    c.method<"setBoundingBox(fillColor as integer, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
             "setBoundingBox(fillColor as color, edgeColor as color, raisedEffect as integer = 0)">(
        &ColorAxis::setBoundingBox);
    c.method<"setBoxMargin(m as integer)">(with<Pixels>(&ColorAxis::setBoxMargin));
    c.method<
        "setBoxMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, bottomMargin as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&ColorAxis::setBoxMargin), tag("setBoxMarginRB"));
    c.method<"setRoundedCorners(r1 as integer = 10, r2 as integer = -1, r3 as integer = -1, r4 as integer = -1)">(
        with<PixelsOrDefault, PixelsOrDefault, PixelsOrDefault, PixelsOrDefault>(&ColorAxis::setRoundedCorners));
    c.method<"getBoxWidth as integer">(&ColorAxis::getBoxWidth, scaledResult);
    c.method<"getBoxHeight as integer">(&ColorAxis::getBoxHeight, scaledResult);
}

void declare(Builder& c) {
    declareColors(c);
    declareBox(c);
}

const HostClass kClass("QlpColorAxisXRV", "coloraxis", declare);

}  // namespace
}  // namespace qlx::plugin
