#pragma once

#include "engine/chart/xy/layer.h"

namespace qlx {

/// Fills each data set's region down to the base line, or, when the sets stack, down to the set below. Data set 0
/// lies in front.
class AreaLayer : public virtual Layer {
public:
    /// The least thickness, in pixels, of a stacked band that shows a label; below 0 the label must fit into its band.
    virtual void setMinLabelSize(int size) = 0;
    /// The colour of the stretches that bridge missing values. Transparent breaks the area there; by default a data
    /// set bridges them in its own colour.
    virtual void setGapColor(Color color) = 0;
};

}  // namespace qlx
