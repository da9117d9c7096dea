#pragma once

#include <algorithm>

#include "engine/base/numeric.h"
#include "engine/chart/axis/axis.h"

namespace qlx {

/// The values that a 3D chart shows of a scaled axis: its range, with a little slack for rounding.
class ScaleWindow {
public:
    explicit ScaleWindow(const Axis& axis)
        : low_(std::min(axis.getMinValue(), axis.getMaxValue())),
          high_(std::max(axis.getMinValue(), axis.getMaxValue())),
          slack_((high_ - low_) * kTolerance) {}

    /// False for `NoValue`.
    bool contains(double value) const { return value != NoValue && value >= low_ - slack_ && value <= high_ + slack_; }
    /// The nearest value of the range itself.
    double clamp(double value) const { return std::max(low_, std::min(value, high_)); }

private:
    static constexpr double kTolerance = 1e-4;

    double low_;
    double high_;
    double slack_;
};

}  // namespace qlx
