#pragma once

#include <span>

#include "engine/base/arrays.h"

// Statistics of the valid elements of a series: those that are neither `NoValue` nor NaN.

namespace qlx {

/// The count, sum and sum of squares of some values.
struct Moments {
    double count = 0;
    double sum = 0;
    double squares = 0;

    static Moments of(DoubleArray values);

    void add(double value) {
        count += 1;
        sum += value;
        squares += value * value;
    }

    void remove(double value) {
        count -= 1;
        sum -= value;
        squares -= value * value;
    }

    /// The variance times the square of the count.
    double spread() const { return count * squares - sum * sum; }

    /// 0 without values.
    double mean() const { return count > 0 ? sum / count : 0; }

    /// The population standard deviation; 0 without values.
    double standardDeviation() const;
};

/// The value, or `NoValue` in place of NaN.
double validOrMissing(double value);

/// Orders numbers, with NaN last.
bool sortsBefore(double a, double b);

/// The percentile `p` (limited to 0..100) of all the values, interpolated linearly; 0 without values. Reorders them.
double selectPercentile(std::span<double> values, double p);

/// The percentile of the valid elements. A series of one element gives that element, valid or not.
double percentileOf(DoubleArray values, double p);

/// Reduces one group by an `AggregateMethod`. Without a valid element the count is 0 and anything else `NoValue`.
double aggregateGroup(DoubleArray group, int method, double param);

}  // namespace qlx
