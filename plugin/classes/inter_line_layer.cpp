// QlpInterLineLayerXRV: the fill between two lines.
#include "abc/inter_line_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::InterLineLayer;

// Naming abc::Layer as the base leaves only the gap colours to declare here.
void declare(ClassBuilder<InterLineLayer, abc::Layer>& c) {
    // The tag text has one entry for each signature, in order; its leading comma leaves the first
    // entry empty and gives setGapColorC to the colour form. That form has no -1 default, so both
    // colours must be passed.
    c.method<"setGapColor(gapColor12 as integer, gapColor21 as integer = -1)",
             "setGapColor(gapColor12 as Color, gapColor21 as Color)">(
        &InterLineLayer::setGapColor,
        tag(",setGapColorC") |
            doc("Sets the fills where either line bridges missing values, in place of the layer's two colours, which "
                "they are by default; kTransparent leaves those stretches unfilled. `gapColor21`: -1 for "
                "`gapColor12`."));
}

const HostClass kClass("QlpInterLineLayerXRV", "interlinelayer", declare);

}  // namespace
}  // namespace qlx::plugin
