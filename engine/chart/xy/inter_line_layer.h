#pragma once

#include "engine/chart/xy/layer.h"

namespace qlx {

/// Fills the region between two lines of other layers, or of marks. It has no data and no hot spots.
class InterLineLayer : public virtual Layer {
public:
    /// The colours where either line bridges missing values; by default they are the fill colours. A `gapColor21` of -1
    /// is `gapColor12`.
    virtual void setGapColor(Color gapColor12, Color gapColor21 = kDefaultColor) = 0;
};

}  // namespace qlx
