#pragma once

#include "engine/chart/xy/base_box_layer.h"

namespace qlx {

/// Boxes from a bottom to a top value, whiskers from a minimum to a maximum, and marks across the box for the
/// maximum, the minimum, the median and any further data set. The data sets are, in order: top, bottom, maximum,
/// minimum, median.
class BoxWhiskerLayer : public virtual BaseBoxLayer {
public:
    /// Gives each box a colour of its own (-1: automatic) and, with a name, a legend entry. The whiskers then take a
    /// shade of their box's colour.
    virtual void setBoxColors(IntArray colors, StringArray names = {}) = 0;
    /// The colour of one box; an item outside the data is ignored.
    virtual void setBoxColor(int item, Color boxColor) = 0;
    /// The brightness of a whisker relative to its box, when the boxes have colours of their own.
    virtual void setWhiskerBrightness(double whiskerBrightness) = 0;
};

}  // namespace qlx
