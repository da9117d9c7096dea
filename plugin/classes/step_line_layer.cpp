// QlpStepLineLayerXRV: a layer of staircases.
#include "abc/step_line_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::StepLineLayer;

void declare(ClassBuilder<StepLineLayer, abc::LineLayer>& c) {
    c.method<"setAlignment(a as integer)">(&StepLineLayer::setAlignment);
}

const HostClass kClass("QlpStepLineLayerXRV", "steplinelayer", declare);

}  // namespace
}  // namespace qlx::plugin
