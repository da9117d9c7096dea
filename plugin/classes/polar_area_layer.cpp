// QlpPolarAreaLayerXRV: a polar layer that fills the area inside its line. It adds no members.
#include "abc/polar_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

void declare(ClassBuilder<abc::PolarAreaLayer, abc::PolarLayer>& /*c*/) {}

const HostClass kClass("QlpPolarAreaLayerXRV", "polarlayer", declare);

}  // namespace
}  // namespace qlx::plugin
