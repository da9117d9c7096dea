#pragma once

#include <algorithm>
#include <span>

#include "engine/base/numeric.h"

namespace qlx {

/// The extremes of some values, as far as axis scaling needs them. A minimum that no value has set is `NoValue`, and
/// such a maximum `-NoValue`.
struct ValueRange {
    double min = NoValue;
    double max = -NoValue;
    double minPositive = NoValue;
    double maxNegative = -NoValue;

    bool empty() const { return min > max; }

    /// Skips `NoValue` and NaN.
    void add(double value) {
        if (value == NoValue) return;
        min = std::min(min, value);
        max = std::max(max, value);
        minPositive = std::min(minPositive, value > 0 ? value : NoValue);
        maxNegative = std::max(maxNegative, value < 0 ? value : -NoValue);
    }

    void add(const ValueRange& other) {
        min = std::min(min, other.min);
        max = std::max(max, other.max);
        minPositive = std::min(minPositive, other.minPositive);
        maxNegative = std::max(maxNegative, other.maxNegative);
    }

    static ValueRange of(std::span<const double> values) {
        ValueRange range;
        for (const double value : values) range.add(value);
        return range;
    }
};

}  // namespace qlx
