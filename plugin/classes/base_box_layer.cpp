// QlpBaseBoxLayerXRV: what the box-whisker, candlestick and high-low-open-close layers share.
#include "abc/base_box_layer.h"

#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::BaseBoxLayer;

void declare(ClassBuilder<BaseBoxLayer, abc::Layer>& c) {
    // A share, not a length, so it needs no `Pixels`: with 50 pixels for each x position, 0.2
    // leaves 10 empty and 40 for the item.
    c.method<"setDataGap(gap as double)">(
        &BaseBoxLayer::setDataGap,
        doc("Sets the share of each x position's room left empty between neighbouring items, in place of a fixed "
            "width: 0.2 for box-whisker layers and 0.1 for candlesticks as the chart makes them, else 0."));
    c.method<"setDataWidth(width as integer)">(
        with<Pixels>(&BaseBoxLayer::setDataWidth),
        doc("Gives each item a fixed width in pixels in place of setDataGap's share."));
    c.method<"setMinImageMapSize(size as integer)">(
        with<Pixels>(&BaseBoxLayer::setMinImageMapSize),
        doc("Sets the least length in pixels of an item's image-map area along the value axis, so that a short item "
            "can still be clicked; 5 by default."));
    // `r2` is required here, because one radius alone means all four corners and has its own form
    // below. Four radii go row by row, top-left, top-right, bottom-left, bottom-right, and not
    // clockwise as for bar layers, so a list of radii cannot be carried over from one class to the
    // other unchanged.
    c.method<
        "setRoundedCorners(r1 as integer, r2 as integer, r3 as integer = -2147483647, r4 as integer = -2147483647)">(
        &BaseBoxLayer::setRoundedCorners,
        tag("setRoundedCorners4") |
            doc("Rounds the corners of the boxes, in pixels not scaled by ScaleFactor: `r1` those at the top and `r2` "
                "those at the bottom, or with four radii the top-left, top-right, bottom-left and bottom-right corner "
                "of an upright box. A negative radius, and -2147483647 for one left out, follows the box's width."));
    // The other three are passed as `kUnset` and not as 0, since 0 would be a radius of its own
    // and make those corners square.
    c.method<"setRoundedCorners(r1 as integer)">(
        [](BaseBoxLayer& layer, int r1) { layer.setRoundedCorners(r1, kUnset, kUnset, kUnset); },
        tag("setRoundedCorners1") | doc("Rounds all four corners of the boxes with one radius, in pixels not scaled by "
                                        "ScaleFactor; a negative radius follows the box's width."));
}

const HostClass kClass("QlpBaseBoxLayerXRV", "baseboxlayer", declare);

}  // namespace
}  // namespace qlx::plugin
