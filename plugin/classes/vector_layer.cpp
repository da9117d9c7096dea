// QlpVectorLayerXRV: a layer of arrows.
#include "abc/vector_layer.h"

#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::VectorLayer;

void declare(ClassBuilder<VectorLayer, abc::Layer>& c) {
    // A length of -10 at 90 degrees points left, like 10 at 270. With kEndPoints the two arrays
    // change meaning and hold coordinates, so the rules for lengths and angles no longer describe
    // them.
    c.method<"setVector(lengths() as double, directions() as double, lengthScale as integer = 0)">(
        &VectorLayer::setVector,
        doc("Sets the arrow at each point: its length and its direction in degrees clockwise from straight up; a "
            "negative length turns the arrow round, and NoValue (1.7E308) or a point past an array's end has no arrow. "
            "`lengthScale`: the unit of the lengths, QlpBaseChartXRV.kPixelScale (0, pixels not scaled by "
            "ScaleFactor), kXAxisScale (1) or kYAxisScale (2) for units of that axis, or kEndPoints (3), with which "
            "`lengths` holds the x values and `directions` the y values of the arrows' tips."));
    // The type list in `with` picks this overload of setArrowHead and has both sizes converted as
    // pixels. A call with 12 alone gives a head of 12 by 12.
    c.method<"setArrowHead(width as integer, height as integer = 0)">(
        with<Pixels, Pixels>(&VectorLayer::setArrowHead),
        doc("Sets the size in pixels of the arrow heads, `width` across the arrow and `height` along it; a width of 0 "
            "or less draws no head. `height`: 0 or less for `width`."));
    // Call this before the overload that takes a width, since a new polygon puts the size back to
    // 1 by 1. At a width of 8, x values of -5 and 5 lie 4 pixels to either side of the arrow's
    // axis.
    c.method<"setArrowHead(polygon() as integer)">(
        with<IntArray>(&VectorLayer::setArrowHead),
        tag("setArrowHead2") |
            doc("Gives the arrow heads a shape of their own, and a size of 1 by 1 until setArrowHead with a width sets "
                "it. `polygon`: x, y pairs in tenths of the head's width across and its height along the arrow, from "
                "the end of the stem (the default head is -5, -5, 0, 0, 5, -5, 0, 5); fewer than five values restore "
                "the default head at 8 by 8 pixels."));
    c.method<"setArrowStem(polygon() as integer)">(
        &VectorLayer::setArrowStem,
        doc("Gives the arrow stems a shape of their own. `polygon`: x, y pairs in tenths of the line width across the "
            "stem and hundredths of its length along it (the default stem is -5, 0, -5, 100, 5, 100, 5, 0); fewer than "
            "five values restore the default."));
    c.method<"setArrowAlignment(alignment as integer)">(
        &VectorLayer::setArrowAlignment,
        doc("Sets where each point lies on its arrow: 8 at the tip, 5 in the middle, any other value (2 by default) at "
            "the foot."));
    // The host's parameter names don't match their effect: the first argument sizes the head
    // across, the second sets the arrow's length.
    c.method<"setIconSize(height as integer, width as integer = 0)">(
        with<Pixels, Pixels>(&VectorLayer::setIconSize),
        doc("Sets the arrow of the legend entry: `height` the width in pixels of its head, `width` its length in "
            "pixels; 0 or less for automatic."));
    // An arrow 50 pixels long with margins 5 and 10 keeps the 35 pixels between 5 and 40; one of
    // 15 pixels or less vanishes.
    c.method<"setVectorMargin(startMargin as double, endMargin as double)">(
        &VectorLayer::setVectorMargin,
        tag("setVectorMargin2") |
            doc("Leaves `startMargin` pixels free at the foot of each arrow and cuts `endMargin` pixels off at its "
                "tip, not scaled by ScaleFactor; an arrow no longer than both has none left."));
    // A pointer to a member carries no default arguments, so the lambda supplies the second one.
    // NoValue there stands for the start margin: 5 leaves 40 pixels of an arrow of 50.
    c.method<"setVectorMargin(startMargin as double)">(
        [](VectorLayer& layer, double startMargin) { layer.setVectorMargin(startMargin, NoValue); },
        tag("setVectorMargin1") | doc("Leaves `startMargin` pixels free at the foot of each arrow and cuts as many off "
                                      "at its tip, not scaled by ScaleFactor."));
}

const HostClass kClass("QlpVectorLayerXRV", "vectorlayer", declare);

}  // namespace
}  // namespace qlx::plugin
