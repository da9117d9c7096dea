#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/line_obj.h"
#include "engine/layers/line/line_point.h"

namespace qlx {

/// The drawn line of one data set. It is filled with `addPoint` and `addGap`, then completed with `finish`; a subclass
/// may replace the points by a curve through them at that moment.
class MultiLine : public LineObj {
public:
    /// In drawing order, with finite coordinates.
    std::span<const LinePoint> points() const { return points_; }

    /// Appends the point of the value `dataIndex`. Neither coordinate may be NaN.
    virtual void addPoint(LinePos at, int dataIndex);
    /// Says that values are missing between the last point and the next.
    void addGap();
    /// `origin` is what `getY` measures from.
    virtual void finish(LinePos origin) { origin_ = origin; }

    double getY(double x) override;

protected:
    /// Keeps a number so small that its square is finite too.
    static double bounded(double value) {
        constexpr double kFarthest = 1e100;
        return std::clamp(value, -kFarthest, kFarthest);
    }

    std::vector<LinePoint> points_;

private:
    LinePos origin_;
};

}  // namespace qlx
