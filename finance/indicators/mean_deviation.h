#pragma once

#include "finance/indicators/indicators.h"

namespace qlx::finance {

/// For each point where `average` has a value: the mean absolute difference between that average and the last
/// `period` values of `data` that are not `NoValue`, up to and including the point (their sum divided by `period`).
/// `NoValue` elsewhere. `average` is the moving average of `data` over `period`, which is at least 1 and at most the
/// length of `data`, so that each point with an average closes a full window.
///
/// Its cost grows with the length of `data` and the logarithm of its count of values, whatever the period. Where the
/// average is not finite, the mean deviation has no value, as the index that divides by it then has none.
Series meanDeviation(const Series& data, const Series& average, int period);

}  // namespace qlx::finance
