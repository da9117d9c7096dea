// QlpPolarLineLayerXRV: a polar layer that joins its items with a line.
#include "abc/polar_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PolarLineLayer;

void declare(ClassBuilder<PolarLineLayer, abc::PolarLayer>& c) {
    c.method<"setCloseLoop(b as boolean)">(&PolarLineLayer::setCloseLoop);
    c.method<"setGapColor(lineColor as integer|color, lineWidth as integer)">(
        with<int, PixelsOrDefault>(&PolarLineLayer::setGapColor));
}

const HostClass kClass("QlpPolarLineLayerXRV", "polarlinelayer", declare);

}  // namespace
}  // namespace qlx::plugin
