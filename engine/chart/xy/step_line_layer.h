#pragma once

#include "engine/chart/xy/line_layer.h"

namespace qlx {

/// A line layer whose lines are staircases.
class StepLineLayer : public virtual LineLayer {
public:
    /// Where a point lies on its step: at the left end (the default), in the centre or at the right end. Only the
    /// column of the alignment code counts.
    virtual void setAlignment(int alignment) = 0;
};

}  // namespace qlx
