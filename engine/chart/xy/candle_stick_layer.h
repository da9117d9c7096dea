#pragma once

#include "engine/base/numeric.h"
#include "engine/chart/xy/base_box_layer.h"

namespace qlx {

/// Candles: a line from the low to the high and a body from the open to the close. The data sets are, in order: high,
/// low, open, close. -1 as a colour leaves it to the data sets: data set 0 for rising candles, 1 for falling ones.
class CandleStickLayer : public virtual BaseBoxLayer {
public:
    virtual void setColors(Color upFillColor, Color upLineColor, Color downFillColor, Color downLineColor) = 0;
    /// The colours of candles that close below the previous close; `leadValue` is the close before the first candle.
    virtual void setExtraColors(Color upDownFillColor, Color upDownLineColor, Color downDownFillColor,
                                Color downDownLineColor, double leadValue = -NoValue) = 0;
};

}  // namespace qlx
