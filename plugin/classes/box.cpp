// QlpBoxXRV: a positioned box with a background.
#include "abc/box.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::Box;

void declare(ClassBuilder<Box, abc::DrawObj>& c) {
    c.emptyConstructor();
    c.method<"setPos(x as integer, y as integer)">(
        with<Pixels, Pixels>(&Box::setPos),
        doc("Places the box at the pixel (x, y): its top-left corner, or for a text box of automatic size the point "
            "that its alignment names."));
    c.method<"setSize(w as integer, h as integer)">(
        with<Pixels, Pixels>(&Box::setSize),
        doc("Fixes the box's width and height in pixels; a size below 1 is left to the content."));
    c.method<"getLeftX as integer">(&Box::getLeftX,
                                    scaledResult | doc("Returns the x coordinate in pixels of the box's left edge, "
                                                       "once the box is laid out."));
    c.method<"getTopY as integer">(&Box::getTopY, scaledResult | doc("Returns the y coordinate in pixels of the box's "
                                                                     "top edge, once the box is laid out."));
    c.method<"getWidth as integer">(&Box::getWidth,
                                    scaledResult | doc("Returns the box's width in pixels, once it is laid out."));
    c.method<"getHeight as integer">(&Box::getHeight,
                                     scaledResult | doc("Returns the box's height in pixels, once it is laid out."));
    c.method<"setBackground(colorvalue as integer, edgeColor as integer = -1, raisedEffect as integer = 0)",
             "setBackground(colorvalue as color, edgeColor as color, raisedEffect as integer = 0)">(
        &Box::setBackground,
        tag(",setBackgroundC") |
            doc("Sets the box's background colour, kTransparent (&hFF000000) for none, and its edge. `edgeColor`: -1 "
                "for the background colour, but on a legend -1 is the palette's line colour for a vertical legend "
                "and no edge for a horizontal one, so give kTransparent for none; `raisedEffect`: the width in "
                "pixels (not scaled by ScaleFactor) of a raised (positive) or sunken (negative) border, or an "
                "effect code such as QlpBaseChartXRV.glassEffect gives; 0 for none."));
    c.method<"setRoundedCorners(r1 as integer = 10, r2 as integer = -1, r3 as integer = -1, r4 as integer = -1)">(
        with<Pixels, PixelsOrNegative, PixelsOrNegative, PixelsOrNegative>(&Box::setRoundedCorners),
        doc("Rounds the box's corners, in pixels clockwise from the top-left one. `r2`, `r3`, `r4`: -1 for `r1`; "
            "another negative radius follows the chart's frame where the box spans a whole edge of the image, and is 0 "
            "elsewhere."));
    c.method<"getImageCoor(OffsetX as integer = 0, OffsetY as integer = 0) as string">(
        with<Pixels, Pixels>(&Box::getImageCoor),
        doc("Returns the shape and coords attributes of an image-map area over the box, once the chart is drawn. "
            "`OffsetX`, `OffsetY`: pixels added to the coordinates."));
}

const HostClass kClass("QlpBoxXRV", "box", declare);

}  // namespace
}  // namespace qlx::plugin
