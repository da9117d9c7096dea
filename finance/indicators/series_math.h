#pragma once

#include <algorithm>
#include <cmath>

#include "abc/array_math.h"
#include "engine/base/numeric.h"
#include "finance/indicators/indicators.h"

// What the formulas share.

namespace qlx::finance {

using Math = abc::ArrayMath;

/// A copy of the calculator's values.
inline Series values(Math& math) {
    return math.result().toVector();
}

/// The factor of an exponential average over `period` points, period + 1 formed in double.
inline double emaFactor(int period) {
    return 2.0 / (period + 1.0);
}

/// The value at `index`, or `NoValue` past the end.
inline double at(DoubleArray data, std::ptrdiff_t index) {
    return data.valueOr(index, NoValue);
}

inline bool present(double value) {
    return value != NoValue;
}

}  // namespace qlx::finance
