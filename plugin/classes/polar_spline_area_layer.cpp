// QlpPolarSplineAreaLayerXRV: a polar area layer bounded by a smooth curve.
#include "abc/polar_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

void declare(ClassBuilder<abc::PolarSplineAreaLayer, abc::PolarAreaLayer>& c) {
    c.method<"setTension(tension as double)">(
        &abc::PolarSplineAreaLayer::setTension,
        doc("Sets how tightly the curve runs through the items: 0 a Catmull-Rom curve, 1 straight lines."));
}

const HostClass kClass("QlpPolarSplineAreaLayerXRV", "polarsplinearealayer", declare);

}  // namespace
}  // namespace qlx::plugin
