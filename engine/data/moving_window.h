#pragma once

#include <cstdint>
#include <span>

#include "engine/base/arrays.h"

// Replaces each element of a series by a value of the window that ends at it. A window spans the last `size` elements
// that are not `NoValue`; until it is full the result is `NoValue`. A size below 2 changes nothing.

namespace qlx {

void movingOldest(std::span<double> series, std::int64_t size);
void movingDifference(std::span<double> series, std::int64_t size);
/// Newest over oldest. 0 / 0 is 1, and anything else by 0 is `NoValue`.
void movingRatio(std::span<double> series, std::int64_t size);
void movingMean(std::span<double> series, std::int64_t size);
void movingStandardDeviation(std::span<double> series, std::int64_t size);
void movingMaximum(std::span<double> series, std::int64_t size);
void movingMinimum(std::span<double> series, std::int64_t size);
void movingPercentile(std::span<double> series, std::int64_t size, double p);

/// Pearson's correlation with `other`, which is at least as long. The window spans the pairs in which both are valid;
/// any other pair gives `NoValue`. A size below 2 gives 1 throughout.
void movingCorrelation(std::span<double> series, DoubleArray other, std::int64_t size);

}  // namespace qlx
