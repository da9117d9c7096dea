// QlpBaseBoxLayerXRV: what the box-whisker, candlestick and high-low-open-close layers share.
#include "abc/base_box_layer.h"

#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::BaseBoxLayer;

void declare(ClassBuilder<BaseBoxLayer, abc::Layer>& c) {
    c.method<"setDataGap(gap as double)">(&BaseBoxLayer::setDataGap);
    c.method<"setDataWidth(width as integer)">(with<Pixels>(&BaseBoxLayer::setDataWidth));
    c.method<"setMinImageMapSize(size as integer)">(with<Pixels>(&BaseBoxLayer::setMinImageMapSize));
    c.method<
        "setRoundedCorners(r1 as integer, r2 as integer, r3 as integer = -2147483647, r4 as integer = -2147483647)">(
        &BaseBoxLayer::setRoundedCorners, tag("setRoundedCorners4"));
    c.method<"setRoundedCorners(r1 as integer)">(
        [](BaseBoxLayer& layer, int r1) { layer.setRoundedCorners(r1, kUnset, kUnset, kUnset); },
        tag("setRoundedCorners1"));
}

const HostClass kClass("QlpBaseBoxLayerXRV", "baseboxlayer", declare);

}  // namespace
}  // namespace qlx::plugin
