// QlpDiscreteHeatMapLayerXRV: a grid of coloured cells.
#include "abc/discrete_heat_map_layer.h"

#include "abc/color_axis.h"
#include "plugin/classes/restyling.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::DiscreteHeatMapLayer;

// The contour layer's constant of this name has the same wording; a change to one belongs in the
// other as well.
constexpr const char* kSetColorAxisDoc =
    "Places the layer's colour axis, a labelled colour bar, and returns it; the axis is drawn only once placed. `x`, "
    "`y`: pixels; `alignment`: the point of the axis's box that lies at (x, y), 1 to 9 as on a numeric keypad (7 its "
    "top-left corner); `length`: the bar's length in pixels; `orientation`: the side of the bar on which the labels "
    "stand, QlpBaseChartXRV.kLeft (4) or kRight (6) for an upright bar, kTop (8) or kBottom (2) for a level one.";

void declare(ClassBuilder<DiscreteHeatMapLayer, abc::Layer>& c) {
    // -1 and 0 are different settings, so the marker has to get through unscaled, while a real gap
    // such as 3 grows with ScaleFactor.
    c.method<"setCellGap(gap as integer)">(
        with<PixelsOrDefault>(&DiscreteHeatMapLayer::setCellGap),
        doc("Sets the pixels left empty between neighbouring cells: -1 (the default) lets them share their boundary "
            "pixels, 0 makes them abut."));
    // A z value of 16711680, which is &hFF0000, then paints its cell red. The z values are
    // doubles, which hold such integers exactly.
    c.method<"setDirectColoring(b as boolean = true)">(
        &DiscreteHeatMapLayer::setDirectColoring,
        doc("Reads each z value as the colour of its cell, an &hRRGGBB integer, in place of the colour axis's colour "
            "for it."));
    c.method<"colorAxis as QlpColorAxisXRV">(
        &DiscreteHeatMapLayer::colorAxis,
        cached("colorAxis") | doc("Returns the layer's colour axis, which gives the z values their colours."));
    // The key must match the one that `colorAxis` caches under, so that a later read does not
    // return the object being replaced here.
    c.method<
        "setColorAxis(x as integer, y as integer, alignment as integer, length as integer, orientation as integer) as QlpColorAxisXRV">(
        setRestyledColorAxis<DiscreteHeatMapLayer>, replacesCached("colorAxis") | doc(kSetColorAxisDoc));
}

const HostClass kClass("QlpDiscreteHeatMapLayerXRV", "discreteHeatMapLayer", declare);

}  // namespace
}  // namespace qlx::plugin
