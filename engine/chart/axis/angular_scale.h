#pragma once

#include <span>
#include <vector>

#include "engine/chart/axis/polar_shapes.h"

namespace qlx {

inline constexpr int kFullTurn = 360;

/// Maps values to degrees, clockwise from the top. The two limits lie one turn apart.
struct AngularScale {
    double minValue = 0;
    double maxValue = kFullTurn;
    double startAngle = 0;
    bool counterClockwise = false;

    /// Whether values grow counter-clockwise.
    bool isReversed() const { return (minValue > maxValue) != counterClockwise; }
    /// From 0 to 360, or NaN.
    double angleOf(double value) const;
    /// The value within the limits that lies in this direction.
    double valueAt(double angle) const;
    /// A value outside the limits, moved inside by whole turns.
    double wrap(double value) const;
};

/// The way from one value to another along the polygon whose corners lie at the `spokes` (values, ascending, at least
/// three) on the unit circle around the origin. It wraps round when `endValue` is the smaller, and is empty when a
/// value has no direction.
std::vector<PolarPoint> polygonArc(const AngularScale& scale, std::span<const double> spokes, double startValue,
                                   double endValue);

}  // namespace qlx
