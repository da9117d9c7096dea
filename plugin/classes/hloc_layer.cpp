// QlpHLOCLayerXRV: a layer of high-low-open-close items.
#include "abc/hloc_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::HLOCLayer;

// The base BaseBoxLayer is named here, so the one row below is what this class adds to it.
void declare(ClassBuilder<HLOCLayer, abc::BaseBoxLayer>& c) {
    // With kHLOCUpDown and closes of 10, 12 and 11, only the third item falls, since 11 is below
    // 12; a `leadValue` of 10.5 makes the first fall too. An equal close counts as rising.
    c.method<
        "setColorMethod(colorMethod as integer, riseColor as integer, fallColor as integer = -1, leadValue as double = -1.7E308)",
        "setColorMethod(colorMethod as integer, riseColor as color, fallColor as color, leadValue as double = -1.7E308)">(
        &HLOCLayer::setColorMethod,
        tag("setColorMethod, setColorMethodC") |
            doc("Colours each item by whether it rises or falls. `colorMethod`: QlpBaseChartXRV.kHLOCUpDown (2) draws "
                "an item in `fallColor` when its close is below the close before it, kHLOCOpenClose (1) when it is "
                "below its own open, and kHLOCDefault (0) draws in the data sets' colours; `riseColor`: -1 for data "
                "set 0's colour; `fallColor`: -1 for `riseColor`; `leadValue`: the close before the first item, "
                "-1.7E308 for none, so that the first item rises."));
}

const HostClass kClass("QlpHLOCLayerXRV", "hloclayer", declare);

}  // namespace
}  // namespace qlx::plugin
