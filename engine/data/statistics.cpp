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

double Moments::standardDeviation() const {
    return count == 0 || spread() <= 0 ? 0 : std::sqrt(spread()) / count;
}

double validOrMissing(double value) {
    return std::isnan(value) ? NoValue : value;
}

bool sortsBefore(double a, double b) {
    return a < b || (std::isnan(b) && !std::isnan(a));
}

double selectPercentile(std::span<double> values, double p) {
    if (values.empty()) return 0;
    const double rank = static_cast<double>(values.size() - 1) * (p > 0 ? std::min(p, 100.0) : 0) / 100;
    const int below = floorToInt(rank);
    const auto lower = values.begin() + below;
    std::nth_element(values.begin(), lower, values.end(), sortsBefore);
    if (rank == below) return *lower;
    const double upper = *std::min_element(lower + 1, values.end(), sortsBefore);
    return (rank - below) * upper + (1 - rank + below) * *lower;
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
