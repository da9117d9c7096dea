// QlpAreaLayerXRV: a layer of filled areas.
#include "abc/area_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::AreaLayer;

void declare(ClassBuilder<AreaLayer, abc::Layer>& c) {
    c.method<"setMinLabelSize(s as integer)">(
        with<Pixels>(&AreaLayer::setMinLabelSize),
        doc("Sets the least thickness in pixels of a stacked band that shows its data label; below 0 a label shows "
            "only where it fits into its band."));
    c.method<"setGapColor(fillColor as integer|color)">(
        &AreaLayer::setGapColor,
        doc("Sets the fill of the stretches that bridge missing values; kTransparent breaks the area there. By default "
            "a data set bridges them in its own colour."));
}

const HostClass kClass("QlpAreaLayerXRV", "arealayer", declare);

}  // namespace
}  // namespace qlx::plugin
