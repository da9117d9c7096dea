// QlpStepLineLayerXRV: a layer of staircases.
#include "abc/step_line_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::StepLineLayer;

void declare(ClassBuilder<StepLineLayer, abc::LineLayer>& c) {
    // The column is (a - 1) mod 3: a code of 8 gives 1, the middle, just as 2 and 5 do.
    c.method<"setAlignment(a as integer)">(
        &StepLineLayer::setAlignment,
        doc("Sets where each point lies on its step. `a`: an alignment code of which only the column counts: 1, 4 or 7 "
            "at the step's start (the default), 2, 5 or 8 in its middle, 3, 6 or 9 at its end."));
}

// Passes `declare` on; the other members come from the LineLayer base named there.
const HostClass kClass("QlpStepLineLayerXRV", "steplinelayer", declare);

}  // namespace
}  // namespace qlx::plugin
