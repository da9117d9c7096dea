// QlpHLOCLayerXRV: a layer of high-low-open-close items.
#include "abc/hloc_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::HLOCLayer;

void declare(ClassBuilder<HLOCLayer, abc::BaseBoxLayer>& c) {
    c.method<
        "setColorMethod(colorMethod as integer, riseColor as integer, fallColor as integer = -1, leadValue as double = -1.7E308)",
        "setColorMethod(colorMethod as integer, riseColor as color, fallColor as color, leadValue as double = -1.7E308)">(
        &HLOCLayer::setColorMethod, tag("setColorMethod, setColorMethodC"));
}

const HostClass kClass("QlpHLOCLayerXRV", "hloclayer", declare);

}  // namespace
}  // namespace qlx::plugin
