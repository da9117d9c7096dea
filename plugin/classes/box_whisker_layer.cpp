// QlpBoxWhiskerLayerXRV: a layer of boxes and whiskers.
#include "abc/box_whisker_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::BoxWhiskerLayer;

void setColorsOnly(BoxWhiskerLayer& layer, IntArray colors) {
    layer.setBoxColors(colors, StringArray());
}

void declare(ClassBuilder<BoxWhiskerLayer, abc::BaseBoxLayer>& c) {
    // These colour twins stand before their integer twins, so they are written out.
    c.method<"setBoxColors(colors() as color)">(setColorsOnly, tag("setBoxColors1c"));
    c.method<"setBoxColors(colors() as integer)">(setColorsOnly, tag("setBoxColors1i"));
    c.method<"setBoxColors(colors() as color, names() as string)">(&BoxWhiskerLayer::setBoxColors,
                                                                   tag("setBoxColors2c"));
    c.method<"setBoxColors(colors() as integer, names() as string)">(&BoxWhiskerLayer::setBoxColors,
                                                                     tag("setBoxColors2i"));
    c.method<"setBoxColor(item as integer, boxColor as integer|color)">(&BoxWhiskerLayer::setBoxColor,
                                                                        tag(", setBoxColorC"));
    c.method<"setWhiskerBrightness(whiskerBrightness as double)">(&BoxWhiskerLayer::setWhiskerBrightness);
}

const HostClass kClass("QlpBoxWhiskerLayerXRV", "boxwhiskerlayer", declare);

}  // namespace
}  // namespace qlx::plugin
