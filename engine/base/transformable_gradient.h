#pragma once

#include "engine/base/arrays.h"
#include "engine/base/color.h"

namespace qlx {

/// The colour scale behind `DrawArea::transformableZColor`.
class TransformableGradient {
public:
    virtual ~TransformableGradient() = default;

    /// The values at which the scale has its colours, ascending. The storage stays with the gradient.
    virtual DoubleArray getValues() const = 0;
    virtual Color getColor(double value) const = 0;
    /// True when the colours blend between the values, false when they change in steps.
    virtual bool isSmooth() const = 0;
};

}  // namespace qlx
