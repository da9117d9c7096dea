// QlpSplineLayerXRV: a layer of smooth curves.
#include "abc/spline_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::SplineLayer;

void declare(ClassBuilder<SplineLayer, abc::LineLayer>& c) {
    c.method<"setTension(tension as double)">(&SplineLayer::setTension);
    c.method<"setMonotonicity(m as integer)">(&SplineLayer::setMonotonicity);
}

const HostClass kClass("QlpSplineLayerXRV", "splinelayer", declare);

}  // namespace
}  // namespace qlx::plugin
