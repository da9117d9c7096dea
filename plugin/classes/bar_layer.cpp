// QlpBarLayerXRV: a layer of bars.
#include "abc/bar_layer.h"

#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::BarLayer;

// Pairs host signatures with the C++ callables that serve them: a member pointer where the
// arguments fit as they stand, a lambda where some must be filled in. The types given to `with`
// follow the order of the signature; a length marked `Pixels` follows ScaleFactor, a plain int
// does not.
void declare(ClassBuilder<BarLayer, abc::Layer>& c) {
    // `BarLayer::setBarGap` takes both gaps, so the lambda passes `NoValue` for the sub-bar gap;
    // host code never has to know that marker.
    c.method<"setBarGap(barGap as double)">(
        [](BarLayer& layer, double gap) { layer.setBarGap(gap, NoValue); },
        tag("setBarGap1") | doc("Sets the share of each x position's room left empty between neighbouring bars, 0.25 "
                                "by default; QlpBaseChartXRV.kTouchBar makes the bars touch."));
    c.method<"setBarGap(barGap as double, subBarGap as double)">(
        &BarLayer::setBarGap,
        tag("setBarGap2") |
            doc("Sets the gap between neighbouring bars, as the form with one gap does, and the gap between the "
                "sub-bars of one x position (side by side, or one for each data group) as a share of a sub-bar's "
                "width: 0.2 by default, negative for sub-bars that overlap, kTouchBar for sub-bars that touch."));
    // The sub-bar width counts when it is positive, so the default -1 can go through `Pixels` like
    // a real width: scaled, it is still not positive.
    c.method<"setBarWidth(barWidth as integer, subBarWidth as integer = -1)">(
        with<Pixels, Pixels>(&BarLayer::setBarWidth),
        doc("Gives the bars a fixed width in pixels in place of setBarGap's share, and the sub-bars too when "
            "`subBarWidth` is positive; otherwise the sub-bars keep their gap."));
    c.method<"setMinLabelSize(s as integer)">(
        with<Pixels>(&BarLayer::setMinLabelSize),
        doc("Sets the least length in pixels of a bar segment that shows its data label, whatever the label's own "
            "size; by default a label shows only where it fits into its segment."));
    c.method<"setMinImageMapSize(s as integer)">(
        with<Pixels>(&BarLayer::setMinImageMapSize),
        doc("Sets the least length in pixels of the image-map area at the end of each bar, so that a short bar can "
            "still be clicked; 5 by default."));
    c.method<"setIconSize(height as integer, width as integer = -1)">(
        with<Pixels, Pixels>(&BarLayer::setIconSize),
        doc("Sets the size in pixels of the legend icons that show the bars' shape: negative for automatic, 0 for the "
            "plain square keys."));
    c.method<"setOverlapRatio(overlapRatio as double, firstOnTop as boolean=true)">(
        &BarLayer::setOverlapRatio,
        doc("Lets the sub-bars of one x position overlap by `overlapRatio` of their width. `firstOnTop`: True draws "
            "the first sub-bar on top of the others."));
    // `setBarShape` is overloaded, so a bare member pointer would be ambiguous; the type list
    // settles on the overload that takes a shape code.
    c.method<"setBarShape(shape as integer, dataGroup as integer = -1, dataItem as integer = -1)">(
        with<int, int, int>(&BarLayer::setBarShape),
        doc("Gives the bars the cross-section of a QlpBaseChartXRV shape, such as kDiamondShape or kCircleShape (a "
            "cylinder, shaded in 2D too), seen in 3D; a shape without a polygon removes the setting. `dataGroup`, "
            "`dataItem`: the bars it applies to, -1 for any; with kSide each data set counts as a group."));
    // The array is flat, two integers to a point: 0, 0, 500, 500, 0, 1000, -500, 500 is four
    // points and makes a diamond, while 0, 0, 500, 500 is two points and makes a cylinder.
    c.method<"setBarShape(shape() as integer, dataGroup as integer = -1, dataItem as integer = -1)">(
        with<IntArray, int, int>(&BarLayer::setBarShape),
        tag("setBarShape2") |
            doc("Gives the bars a cross-section of their own, seen in 3D. `shape`: x, y pairs, x from -500 to 500 "
                "across the bar and y from 0 at its front to 1000 at its back; fewer than three points make a "
                "cylinder, none removes the setting. `dataGroup`, `dataItem`: as for the form with a shape code."));
    // Small negative radii already have a meaning, hence a marker at the far end of the int range
    // for one left out. With 10 alone both end corners get 10 and the base stays square; with 10,
    // 4 the base gets 4; with 10, 4, 0, 0 the top-left and top-right corners of an upright bar get
    // 10 and 4 and its base is square.
    c.method<
        "setRoundedCorners(r1 as integer, r2 as integer = -2147483647, r3 as integer = -2147483647, r4 as integer = -2147483647)">(
        &BarLayer::setRoundedCorners,
        tag("setRoundedCorners4") |
            doc("Rounds the corners at the end and at the base of each bar, in pixels not scaled by ScaleFactor; the "
                "corners between stacked segments stay square. `r1` alone rounds both end corners, `r1` and `r2` the "
                "end and the base corners, and four go clockwise from the end corner on the side of smaller x values "
                "(top-left, top-right, bottom-right, bottom-left on an upright bar); a negative radius follows the "
                "bar's thickness, and -2147483647 stands for one left out."));
    // `r1` has no default in the form above, so a call without arguments can match this one alone.
    c.method<"setRoundedCorners">(
        [](BarLayer& layer) { layer.setRoundedCorners(kUnset, kUnset, kUnset, kUnset); },
        tag("setRoundedCorners0") | doc("Rounds the end corners of each bar with a radius that follows the bar's "
                                        "thickness, and leaves its base square."));
}

// Constructed during static initialization, being a constant at namespace scope. It and `declare`
// are local to the file, which lets other class files use the same two names.
const HostClass kClass("QlpBarLayerXRV", "barlayer", declare);

}  // namespace
}  // namespace qlx::plugin
