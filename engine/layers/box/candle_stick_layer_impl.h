#pragma once

#include "engine/chart/xy/candle_stick_layer.h"
#include "engine/layers/box/price_layer_impl.h"

namespace qlx {

/// The candlestick layer: a shadow from the low to the high and a body from the open to the close, coloured by
/// whether the candle rises and, with extra colours, by whether it closes below the previous close.
class CandleStickLayerImpl final : public CandleStickLayer, public PriceLayerImpl {
public:
    void setColors(Color upFillColor, Color upLineColor, Color downFillColor, Color downLineColor) override;
    void setExtraColors(Color upDownFillColor, Color upDownLineColor, Color downDownFillColor, Color downDownLineColor,
                        double leadValue) override;

private:
    /// The fill and line colours of one direction of candles.
    struct CandleColors {
        Color fill = kDefaultColor;
        Color line = kDefaultColor;
    };

    void drawItem(BoxPaintContext& context, int item, int center) override;

    CandleColors up_;
    CandleColors down_;
    CandleColors upDown_;
    CandleColors downDown_;
};

}  // namespace qlx
