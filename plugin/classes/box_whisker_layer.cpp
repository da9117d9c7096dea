// QlpBoxWhiskerLayerXRV: a layer of boxes and whiskers.
#include "abc/box_whisker_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::BoxWhiskerLayer;

constexpr const char* kBoxColorsDoc =
    "Gives each box a colour of its own, -1 or a missing entry for the next data colour of the palette; the whiskers "
    "then take a shade of their box's colour (setWhiskerBrightness), and the layer's data sets no longer make legend "
    "entries.";
constexpr const char* kNamedBoxColorsDoc =
    "Gives each box a colour of its own, as the form without names does, and a legend entry for each box that has a "
    "name in `names`.";

void setColorsOnly(BoxWhiskerLayer& layer, IntArray colors) {
    layer.setBoxColors(colors, StringArray());
}

void declare(ClassBuilder<BoxWhiskerLayer, abc::BaseBoxLayer>& c) {
    // These colour twins stand before their integer twins, so they are written out.
    c.method<"setBoxColors(colors() as color)">(setColorsOnly, tag("setBoxColors1c") | doc(kBoxColorsDoc));
    c.method<"setBoxColors(colors() as integer)">(setColorsOnly, tag("setBoxColors1i") | doc(kBoxColorsDoc));
    c.method<"setBoxColors(colors() as color, names() as string)">(&BoxWhiskerLayer::setBoxColors,
                                                                   tag("setBoxColors2c") | doc(kNamedBoxColorsDoc));
    c.method<"setBoxColors(colors() as integer, names() as string)">(&BoxWhiskerLayer::setBoxColors,
                                                                     tag("setBoxColors2i") | doc(kNamedBoxColorsDoc));
    c.method<"setBoxColor(item as integer, boxColor as integer|color)">(
        &BoxWhiskerLayer::setBoxColor,
        tag(", setBoxColorC") |
            doc("Gives box `item` a colour of its own, as setBoxColors does for all; an item outside the data is "
                "ignored."));
    c.method<"setWhiskerBrightness(whiskerBrightness as double)">(
        &BoxWhiskerLayer::setWhiskerBrightness,
        doc("Sets the brightness of the whiskers beside their box's colour, for boxes with colours of their own: 1 the "
            "same, less darker; 0.5 by default."));
}

const HostClass kClass("QlpBoxWhiskerLayerXRV", "boxwhiskerlayer", declare);

}  // namespace
}  // namespace qlx::plugin
