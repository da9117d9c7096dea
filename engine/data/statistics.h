#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "engine/base/arrays.h"

// Statistics of the valid elements of a series: those that are neither `NoValue` nor NaN.

namespace qlx {

/// The count, sum and sum of squares of some values.
///
/// Beside the plain sums it keeps those of the values times `kScale`, which hold where a plain sum or the count times
/// the squares passes the largest double. The mean and the standard deviation are taken of the plain sums while those
/// are finite, and are then what they would be without the scaled ones.
struct Moments {
    /// A power of two that brings the count times the sum of squares of up to 2^31 finite doubles, and the square of
    /// their sum, within range. Values below 2^-472 lose digits under it, which can count only beside values too large
    /// for the plain sums, and so only where the plain sums are not used.
    static constexpr double kScale = 0x1p-550;

    double count = 0;
    double sum = 0;
    double squares = 0;
    double scaledSum = 0;
    double scaledSquares = 0;

    static Moments of(DoubleArray values);

    void add(double value) {
        count += 1;
        sum += value;
        squares += value * value;
        const double scaled = value * kScale;
        scaledSum += scaled;
        scaledSquares += scaled * scaled;
    }

    void remove(double value) {
        count -= 1;
        sum -= value;
        squares -= value * value;
        const double scaled = value * kScale;
        scaledSum -= scaled;
        scaledSquares -= scaled * scaled;
    }

    /// The variance times the square of the count.
    double spread() const { return count * squares - sum * sum; }

    /// Whether the mean is taken of the plain sum: it is finite, or the scaled one is not.
    bool plainMeanHolds() const { return std::isfinite(sum) || !std::isfinite(scaledSum); }
    /// Whether the standard deviation is taken of the plain sums: the spread's terms are finite, or a scaled one is
    /// not.
    bool plainDeviationHolds() const {
        return (std::isfinite(count * squares) && std::isfinite(sum * sum)) || !std::isfinite(count * scaledSquares);
    }

    /// 0 without values. Infinite only where a value is.
    double mean() const;

    /// The population standard deviation; 0 without values. Not finite only where a value is not.
    double standardDeviation() const;
};

/// The value, or `NoValue` in place of NaN.
double validOrMissing(double value);

/// Orders numbers, with NaN last.
bool sortsBefore(double a, double b);

/// Where the percentile `p` (limited to 0..100) lies among `count` ordered values: between the value at `below` and
/// the next, `rank - below` of the way.
struct PercentileRank {
    double rank;
    int below;

    PercentileRank(std::int64_t count, double p);

    bool isExact() const { return rank == below; }
    /// The percentile, from the value at `below` and the next, which is read only where the rank is not exact.
    double between(double lower, double upper) const { return (rank - below) * upper + (1 - rank + below) * lower; }
};

/// The percentile `p` (limited to 0..100) of all the values, interpolated linearly; 0 without values. Reorders them.
double selectPercentile(std::span<double> values, double p);

/// The percentile of the valid elements. A series of one element gives that element, valid or not.
double percentileOf(DoubleArray values, double p);

/// Reduces one group by an `AggregateMethod`. Without a valid element the count is 0 and anything else `NoValue`.
double aggregateGroup(DoubleArray group, int method, double param);

}  // namespace qlx
