// QlpPolarVectorLayerXRV: a layer of arrows on a polar chart.
#include "abc/polar_vector_layer.h"

#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PolarVectorLayer;

void declare(ClassBuilder<PolarVectorLayer, abc::PolarLayer>& c) {
    // With scale 1 or 2, an item at radius 4 with length 2 gets an arrow as long as the stretch
    // from radius 4 to 6, whatever its direction. With kEndPoints, a length of 5 and a direction
    // of 90 end the arrow at radius 5 and angle 90 of the axes.
    c.method<"setVector(lengths() as double, directions() as double, lengthScale as integer = 0)">(
        &PolarVectorLayer::setVector,
        doc("Sets the length and direction of the arrow at each item. `directions()`: degrees clockwise "
            "from straight up; `lengthScale`: QlpBaseChartXRV.kPixelScale (0) for lengths in pixels of "
            "the image, 1 or 2 (kAngularAxisScale and kRadialAxisScale alike) for units of the radial "
            "axis, an arrow being as long as from its foot to the point that lies its length farther out "
            "along the radius, kEndPoints (3) for the radius (`lengths()`) "
            "and angle (`directions()`) of each arrow's end, each arrow running to the next item where "
            "the arrays are empty."));
    c.method<"setArrowAlignment(alignment as integer)">(
        &PolarVectorLayer::setArrowAlignment,
        doc("Sets where an item lies on its arrow: 8 at its tip, 5 at its middle, any other code at its "
            "foot (the default, 2)."));
    c.method<"setArrowHead(width as integer, height as integer)">(
        with<Pixels, Pixels>(&PolarVectorLayer::setArrowHead),
        doc("Sets the size of the arrow heads, in pixels: `width` across and `height` along the arrow; a "
            "height of 0 or less takes the width, and a width of 0 or less draws no head."));
    // Call the form with width and height after this one, or the new head stays 1 pixel in size.
    // At 20 by 30, the point 5, 10 lies 10 pixels across and 30 along.
    c.method<"setArrowHead(polygon() as integer)">(
        with<IntArray>(&PolarVectorLayer::setArrowHead),
        tag("setArrowHead1") |
            doc("Replaces the shape of the arrow heads by a polygon of x, y pairs in tenths of the head's "
                "width (across) and height (along), from the end of the stem, drawn 1 pixel by 1 until "
                "setArrowHead gives it a size; fewer than five values restore the default head, 8 by 8."));
    // The two axes differ in unit: 5 across is half the stem's width, but 100 along is its whole
    // length.
    c.method<"setArrowStem(polygon() as integer)">(
        &PolarVectorLayer::setArrowStem,
        doc("Replaces the shape of the arrow stems by a polygon of x, y pairs in tenths of the stem's "
            "width (across) and hundredths of its length (along); fewer than five values restore the "
            "default stem."));
    // The head's width comes first, under the name `height`, and the arrow's length second.
    c.method<"setIconSize(height as integer, width as integer = 0)">(
        with<Pixels, Pixels>(&PolarVectorLayer::setIconSize),
        doc("Sets the head width (`height`) and the length (`width`) of the arrow in the legend, in "
            "pixels; 0 or less for automatic."));
    // `RealPixels` keeps fractions of a pixel, which fits the double parameters.
    c.method<"setVectorMargin(startMargin as double, endMargin as double)">(
        with<RealPixels, RealPixels>(&PolarVectorLayer::setVectorMargin),
        tag("setVectorMargin2") |
            doc("Leaves `startMargin` pixels free at the foot of each arrow and cuts `endMargin` pixels off "
                "its tip."));
    // NoValue tells the two-argument setter to use the start margin for the tip as well: 5 gives 5
    // at both ends. Passing 0 instead would leave the tip uncut.
    c.method<"setVectorMargin(startMargin as double)">(
        [](PolarVectorLayer& layer, RealPixels startMargin) { layer.setVectorMargin(startMargin, NoValue); },
        tag("setVectorMargin1") |
            doc("Leaves `startMargin` pixels free at the foot of each arrow and cuts as many off its tip."));
}

const HostClass kClass("QlpPolarVectorLayerXRV", "polarvectorlayer", declare);

}  // namespace
}  // namespace qlx::plugin
