// QlpBoxXRV: a positioned box with a background.
#include "abc/box.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::Box;

void declare(ClassBuilder<Box, abc::DrawObj>& c) {
    c.emptyConstructor();
    c.method<"setPos(x as integer, y as integer)">(with<Pixels, Pixels>(&Box::setPos));
    c.method<"setSize(w as integer, h as integer)">(with<Pixels, Pixels>(&Box::setSize));
    c.method<"getLeftX as integer">(&Box::getLeftX, scaledResult);
    c.method<"getTopY as integer">(&Box::getTopY, scaledResult);
    c.method<"getWidth as integer">(&Box::getWidth, scaledResult);
    c.method<"getHeight as integer">(&Box::getHeight, scaledResult);
    c.method<"setBackground(colorvalue as integer, edgeColor as integer = -1, raisedEffect as integer = 0)",
             "setBackground(colorvalue as color, edgeColor as color, raisedEffect as integer = 0)">(
        &Box::setBackground, tag(",setBackgroundC"));
    c.method<"setRoundedCorners(r1 as integer = 10, r2 as integer = -1, r3 as integer = -1, r4 as integer = -1)">(
        with<Pixels, PixelsOrNegative, PixelsOrNegative, PixelsOrNegative>(&Box::setRoundedCorners));
    c.method<"getImageCoor(OffsetX as integer = 0, OffsetY as integer = 0) as string">(
        with<Pixels, Pixels>(&Box::getImageCoor));
}

const HostClass kClass("QlpBoxXRV", "box", declare);

}  // namespace
}  // namespace qlx::plugin
