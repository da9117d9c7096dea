// QlpBarLayerXRV: a layer of bars.
#include "abc/bar_layer.h"

#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::BarLayer;

void declare(ClassBuilder<BarLayer, abc::Layer>& c) {
    c.method<"setBarGap(barGap as double)">([](BarLayer& layer, double gap) { layer.setBarGap(gap, NoValue); },
                                            tag("setBarGap1"));
    c.method<"setBarGap(barGap as double, subBarGap as double)">(&BarLayer::setBarGap, tag("setBarGap2"));
    c.method<"setBarWidth(barWidth as integer, subBarWidth as integer = -1)">(
        with<Pixels, Pixels>(&BarLayer::setBarWidth));
    c.method<"setMinLabelSize(s as integer)">(with<Pixels>(&BarLayer::setMinLabelSize));
    c.method<"setMinImageMapSize(s as integer)">(with<Pixels>(&BarLayer::setMinImageMapSize));
    c.method<"setIconSize(height as integer, width as integer = -1)">(with<Pixels, Pixels>(&BarLayer::setIconSize));
    c.method<"setOverlapRatio(overlapRatio as double, firstOnTop as boolean=true)">(&BarLayer::setOverlapRatio);
    c.method<"setBarShape(shape as integer, dataGroup as integer = -1, dataItem as integer = -1)">(
        with<int, int, int>(&BarLayer::setBarShape));
    c.method<"setBarShape(shape() as integer, dataGroup as integer = -1, dataItem as integer = -1)">(
        with<IntArray, int, int>(&BarLayer::setBarShape), tag("setBarShape2"));
    c.method<
        "setRoundedCorners(r1 as integer, r2 as integer = -2147483647, r3 as integer = -2147483647, r4 as integer = -2147483647)">(
        &BarLayer::setRoundedCorners, tag("setRoundedCorners4"));
    c.method<"setRoundedCorners">([](BarLayer& layer) { layer.setRoundedCorners(kUnset, kUnset, kUnset, kUnset); },
                                  tag("setRoundedCorners0"));
}

const HostClass kClass("QlpBarLayerXRV", "barlayer", declare);

}  // namespace
}  // namespace qlx::plugin
