// QlpAreaLayerXRV: a layer of filled areas.
#include "abc/area_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::AreaLayer;

void declare(ClassBuilder<AreaLayer, abc::Layer>& c) {
    c.method<"setMinLabelSize(s as integer)">(with<Pixels>(&AreaLayer::setMinLabelSize));
    c.method<"setGapColor(fillColor as integer|color)">(&AreaLayer::setGapColor);
}

const HostClass kClass("QlpAreaLayerXRV", "arealayer", declare);

}  // namespace
}  // namespace qlx::plugin
