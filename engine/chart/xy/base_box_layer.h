#pragma once

#include "engine/base/numeric.h"
#include "engine/chart/xy/layer.h"

namespace qlx {

/// What the layers share that draw one item for each x position from several data sets read side by side: the
/// box-whisker, candlestick and high-low-open-close layers.
class BaseBoxLayer : public virtual Layer {
public:
    /// The empty share of the room between x positions.
    virtual void setDataGap(double gap) = 0;
    /// A fixed item width in pixels, in place of the gap.
    virtual void setDataWidth(int width) = 0;
    /// One radius rounds all four corners of a box, two alternate, and four are given one by one. `kUnset` stands for
    /// a radius left out; a negative radius follows the width of the box.
    virtual void setRoundedCorners(int r1 = 0, int r2 = kUnset, int r3 = kUnset, int r4 = kUnset) = 0;
    /// The least extent of an item's hot spot along the value axis.
    virtual void setMinImageMapSize(int size) = 0;
};

}  // namespace qlx
