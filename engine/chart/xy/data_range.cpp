/*
 * Adjusts the value ranges of axes: applySymmetry widens them to be centred on zero, and
 * logarithmicPart cuts off one sign and moves an end off zero.
 */
#include "engine/chart/xy/data_range.h"

#include <cmath>

#include "engine/chart/xy/xy_chart.h"

namespace qlx {
namespace {

constexpr double kLogSpanFromZero = 10000;

double reachOf(const DataRange& range) {
    return std::max(std::abs(range.min), std::abs(range.max));
}

void centerOnZero(DataRange& range, double reach, bool always, bool ifNeeded) {
    if (!range.isEmpty() && (always || (ifNeeded && range.hasBothSigns()))) range = {-reach, reach};
}

}  // namespace

void applySymmetry(DataRange& x, DataRange& y, int symmetryMode) {
    const auto has = [symmetryMode](SymmetryMode bit) { return (symmetryMode & bit) != 0; };
    // The joint reach is taken before either range changes, so that both get the same one: x from
    // 2 to 5 and y from -8 to 3 both become -8 to 8.
    DataRange both = x;
    both.include(y);
    centerOnZero(x, reachOf(both), has(kXYAxisSymmetric), has(kXYAxisSymmetricIfNeeded));
    centerOnZero(y, reachOf(both), has(kXYAxisSymmetric), has(kXYAxisSymmetricIfNeeded));
    centerOnZero(x, reachOf(x), has(kXAxisSymmetric), has(kXAxisSymmetricIfNeeded));
    centerOnZero(y, reachOf(y), has(kYAxisSymmetric), has(kYAxisSymmetricIfNeeded));
}

DataRange logarithmicPart(DataRange range, const std::function<double()>& minPositive,
                          const std::function<double()>& maxNegative) {
    // -5 to 100 becomes 0 to 100, then starts at 0.01 or at a smaller positive value of the data.
    if (range.hasBothSigns()) (range.max < -range.min ? range.max : range.min) = 0;
    if (range.min == 0) {
        range.min = std::min(range.max / kLogSpanFromZero, minPositive());
    } else if (range.max == 0) {
        range.max = std::max(range.min / kLogSpanFromZero, maxNegative());
    }
    return range;
}

}  // namespace qlx
