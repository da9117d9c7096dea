// QlpPolarLineLayerXRV: a polar layer that joins its items with a line.
#include "abc/polar_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PolarLineLayer;

void declare(ClassBuilder<PolarLineLayer, abc::PolarLayer>& c) {
    // Closing the loop joins the ends of a full turn; pass false for data that covers only part of
    // the circle.
    c.method<"setCloseLoop(b as boolean)">(
        &PolarLineLayer::setCloseLoop,
        doc("Sets whether the line joins the last item to the first, as it does at first."));
    // With the radii 4, NaN, 6 the bridge runs from the first item to the third. The width is a
    // `PixelsOrDefault`, since values below 1 carry a meaning and are not lengths.
    c.method<"setGapColor(lineColor as integer|color, lineWidth as integer)">(
        with<int, PixelsOrDefault>(&PolarLineLayer::setGapColor),
        doc("Bridges missing items with a line of this colour and width; kTransparent, the default, "
            "leaves gaps. `lineWidth`: pixels; below 1 no bridge is drawn."));
}

const HostClass kClass("QlpPolarLineLayerXRV", "polarlinelayer", declare);

}  // namespace
}  // namespace qlx::plugin
