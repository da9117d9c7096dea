// QlpPolarSplineLineLayerXRV: a polar line layer drawn as a smooth curve.
#include "abc/polar_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

void declare(ClassBuilder<abc::PolarSplineLineLayer, abc::PolarLineLayer>& c) {
    c.method<"setTension(tension as double)">(
        &abc::PolarSplineLineLayer::setTension,
        doc("Sets how tightly the curve runs through the items: 0 a Catmull-Rom curve, 1 straight lines."));
}

const HostClass kClass("QlpPolarSplineLineLayerXRV", "polarsplinelinelayer", declare);

}  // namespace
}  // namespace qlx::plugin
