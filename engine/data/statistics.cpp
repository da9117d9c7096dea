/*
 * Reduces a group of values to one number. A single pass through `Moments::of` settles groups
 * without a valid element before the method is looked at. Percentiles select within a copy of the
 * valid elements, so the group keeps its order.
 */
#include "engine/data/statistics.h"

#include <algorithm>
#include <vector>

#include "engine/data/array_math.h"

namespace qlx {

Moments Moments::of(DoubleArray values) {
    Moments moments;
    for (const double value : values) {
        if (isValidValue(value)) moments.add(value);
    }
    return moments;
}

double Moments::mean() const {
    if (count <= 0) return 0;
    if (plainMeanHolds()) return sum / count;
    // Dividing by the count before undoing the scale keeps this in range: two values of 1.7e308
    // give 1.7e308, not infinity.
    return scaledSum / count / kScale;
}

double Moments::standardDeviation() const {
    if (count == 0) return 0;
    if (plainDeviationHolds()) return spread() <= 0 ? 0 : std::sqrt(spread()) / count;
    const double scaledSpread = count * scaledSquares - scaledSum * scaledSum;
    return scaledSpread <= 0 ? 0 : std::sqrt(scaledSpread) / count / kScale;
}

double validOrMissing(double value) {
    return std::isnan(value) ? NoValue : value;
}

bool sortsBefore(double a, double b) {
    return a < b || (std::isnan(b) && !std::isnan(a));
}

// Five values and p = 30 give rank 4 * 30 / 100 = 1.2, so `below` is 1. A NaN p counts as 0.
PercentileRank::PercentileRank(std::int64_t count, double p)
    : rank(static_cast<double>(count - 1) * (p > 0 ? std::min(p, 100.0) : 0) / 100), below(floorToInt(rank)) {}

double selectPercentile(std::span<double> values, double p) {
    if (values.empty()) return 0;
    const PercentileRank at(std::ssize(values), p);
    const auto lower = values.begin() + at.below;
    std::nth_element(values.begin(), lower, values.end(), sortsBefore);
    if (at.isExact()) return *lower;
    // Nothing behind `lower` sorts before it, so the least there is the next value. An inexact
    // rank lies below the last index, so one exists.
    return at.between(*lower, *std::min_element(lower + 1, values.end(), sortsBefore));
}

double percentileOf(DoubleArray values, double p) {
    if (values.len == 1) return values[0];
    std::vector<double> valid;
    std::copy_if(values.begin(), values.end(), std::back_inserter(valid), isValidValue);
    return selectPercentile(valid, p);
}

double aggregateGroup(DoubleArray group, int method, double param) {
    const Moments moments = Moments::of(group);
    if (method == kAggregateCount) return moments.count;
    // Beyond this the group has at least one element, so its first and last can be read.
    if (moments.count == 0) return NoValue;
    switch (method) {
        case kAggregateSum: return moments.sum;
        case kAggregateStdDev: return moments.standardDeviation();
        case kAggregateMin: return arrayMin(group);
        case kAggregateMed: return percentileOf(group, 50);
        case kAggregateMax: return arrayMax(group);
        case kAggregatePercentile: return percentileOf(group, param);
        case kAggregateFirst: return validOrMissing(group[0]);
        case kAggregateLast: return validOrMissing(group[group.len - 1]);
        default: return moments.mean();
    }
}

}  // namespace qlx
