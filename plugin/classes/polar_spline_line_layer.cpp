// QlpPolarSplineLineLayerXRV: a polar line layer drawn as a smooth curve.
#include "abc/polar_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

void declare(ClassBuilder<abc::PolarSplineLineLayer, abc::PolarLineLayer>& c) {
    c.method<"setTension(tension as double)">(&abc::PolarSplineLineLayer::setTension);
}

const HostClass kClass("QlpPolarSplineLineLayerXRV", "polarsplinelinelayer", declare);

}  // namespace
}  // namespace qlx::plugin
