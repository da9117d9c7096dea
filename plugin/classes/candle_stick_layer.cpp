// QlpCandleStickLayerXRV: a layer of candles.
#include "abc/candle_stick_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::CandleStickLayer;

void declare(ClassBuilder<CandleStickLayer, abc::BaseBoxLayer>& c) {
    c.method<
        "setColors(upFillColor as integer|color, upLineColor as integer|color, downFillColor as integer|color, "
        "downLineColor as integer|color)">(&CandleStickLayer::setColors, tag("setColors, setColorsC"));
    c.method<
        "setExtraColors(upDownFillColor as integer|color, upDownLineColor as integer|color, "
        "downDownFillColor as integer|color, downDownLineColor as integer|color, leadValue as double = -1.7E308)">(
        &CandleStickLayer::setExtraColors, tag("setExtraColors, setExtraColorsC"));
}

const HostClass kClass("QlpCandleStickLayerXRV", "candlesticklayer", declare);

}  // namespace
}  // namespace qlx::plugin
