#pragma once

#include <vector>

#include "engine/base/arrays.h"

namespace qlx {

/// Appends to `curve` the points of a smooth curve through `xy`, close enough together to be joined by straight lines.
/// Both hold x, y, x, y, ... and must not overlap. The first and the last point only steer the curve, so it takes four.
void appendSpline(std::vector<double>& curve, DoubleArray xy);

}  // namespace qlx
