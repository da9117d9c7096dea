// QlpCandleStickLayerXRV: a layer of candles.
#include "abc/candle_stick_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::CandleStickLayer;

void declare(ClassBuilder<CandleStickLayer, abc::BaseBoxLayer>& c) {
    c.method<
        "setColors(upFillColor as integer|color, upLineColor as integer|color, downFillColor as integer|color, "
        "downLineColor as integer|color)">(
        &CandleStickLayer::setColors,
        tag("setColors, setColorsC") |
            doc("Sets the colours of the candles: the body and the lines of those that close at or above their open "
                "(`up...`), and of those that close below it (`down...`). -1 leaves a colour to the data sets, which "
                "addCandleStickLayer gives `riseColor` and `fallColor` for the bodies and `edgeColor` for the "
                "lines."));
    c.method<
        "setExtraColors(upDownFillColor as integer|color, upDownLineColor as integer|color, "
        "downDownFillColor as integer|color, downDownLineColor as integer|color, leadValue as double = -1.7E308)">(
        &CandleStickLayer::setExtraColors,
        tag("setExtraColors, setExtraColorsC") |
            doc("Sets the colours of the candles that close below the close before them: `upDown...` for those that "
                "still close at or above their open, `downDown...` for those that close below it; -1 for the colours "
                "of setColors. `leadValue`: the close before the first candle, -1.7E308 for none."));
}

const HostClass kClass("QlpCandleStickLayerXRV", "candlesticklayer", declare);

}  // namespace
}  // namespace qlx::plugin
