// QlpPolarSplineAreaLayerXRV: a polar area layer bounded by a smooth curve.
#include "abc/polar_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

void declare(ClassBuilder<abc::PolarSplineAreaLayer, abc::PolarAreaLayer>& c) {
    c.method<"setTension(tension as double)">(&abc::PolarSplineAreaLayer::setTension);
}

const HostClass kClass("QlpPolarSplineAreaLayerXRV", "polarsplinearealayer", declare);

}  // namespace
}  // namespace qlx::plugin
