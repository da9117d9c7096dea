#pragma once

#include "engine/base/numeric.h"
#include "engine/chart/xy/base_box_layer.h"

namespace qlx {

/// How a high-low-open-close layer colours its items.
enum HLOCColorMethod : int {
    kHLOCDefaultColor = 0,  ///< data set 0's colour, with the open and close ticks in those of data sets 2 and 3
    kHLOCOpenClose = 1,     ///< the fall colour when the close is below the open
    kHLOCUpDown = 2,        ///< the fall colour when the close is below the previous close
};

/// Lines from the low to the high with a tick to one side at the open and to the other at the close. The data sets
/// are, in order: high, low, open, close.
class HLOCLayer : public virtual BaseBoxLayer {
public:
    /// Takes an HLOCColorMethod. A fall colour of -1 takes the rise colour, and a rise colour of -1 data set 0's
    /// colour. `leadValue` is the close before the first item.
    virtual void setColorMethod(int colorMethod, Color riseColor, Color fallColor = kDefaultColor,
                                double leadValue = -NoValue) = 0;
};

}  // namespace qlx
