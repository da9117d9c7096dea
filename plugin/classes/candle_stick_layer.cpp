// QlpCandleStickLayerXRV: a layer of candles.
#include "abc/candle_stick_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::CandleStickLayer;

void declare(ClassBuilder<CandleStickLayer, abc::BaseBoxLayer>& c) {
    c.method<
        "setColors(upFillColor as integer, upLineColor as integer, downFillColor as integer, downLineColor as integer)",
        "setColors(upFillColor as color, upLineColor as color, downFillColor as color, downLineColor as color)">(
        &CandleStickLayer::setColors, tag("setColors, setColorsC"));
    c.method<
        "setExtraColors(upDownFillColor as integer, upDownLineColor as integer, downDownFillColor as integer, downDownLineColor as integer, leadValue as double = -1.7E308)",
        "setExtraColors(upDownFillColor as color, upDownLineColor as color, downDownFillColor as color, downDownLineColor as color, leadValue as double = -1.7E308)">(
        &CandleStickLayer::setExtraColors, tag("setExtraColors, setExtraColorsC"));
}

const HostClass kClass("QlpCandleStickLayerXRV", "candlesticklayer", declare);

}  // namespace
}  // namespace qlx::plugin
