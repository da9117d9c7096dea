#pragma once

#include <cmath>

#include "engine/chart/scale/scale_types.h"

namespace qlx {

/// The smallest of 1, 2 and 5 times a power of ten that is not below `raw`.
double niceStep(double raw);

/// The same, with a minor step that divides it into at most `minorCount` intervals.
TickSteps niceSteps(double raw, int minorCount);

/// Raises the steps so that neither is below `minTickInc` and the minor one still divides the major one.
/// `roundedMinTickInc` is the smallest step of the scale's own series that is not below `minTickInc`.
TickSteps applyMinTickInc(TickSteps steps, double minTickInc, double roundedMinTickInc);

inline bool isNearlyWhole(double value, double tolerance) {
    return std::abs(value - std::round(value)) <= tolerance;
}

}  // namespace qlx
