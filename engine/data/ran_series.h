#pragma once

#include <memory>

#include "engine/base/arrays.h"

namespace qlx {

/// Reproducible sample data: the same seed and the same calls give the same numbers everywhere.
///
/// The results of the `get` operations live as long as the object. A negative length throws `std::length_error` there.
class RanSeries {
public:
    virtual ~RanSeries() = default;

    /// A walk from `startValue` with steps of `minDelta` to `maxDelta`, kept within the limits.
    virtual void fillSeries(double* data, int len, double startValue, double minDelta, double maxDelta,
                            double lowerLimit, double upperLimit) = 0;
    /// Evenly distributed values.
    virtual void fillSeries(double* data, int len, double minValue, double maxValue) = 0;
    /// Chart times `tickInc` seconds apart, in which 30 days stand for a calendar month and 360 for a year. With
    /// `weekDayOnly`, all but the first step over weekends, if the step allows.
    virtual void fillDateSeries(double* data, int len, double startTime, double tickInc, bool weekDayOnly) = 0;

    virtual DoubleArray getSeries(int len, double startValue, double minDelta, double maxDelta, double lowerLimit,
                                  double upperLimit) = 0;
    virtual DoubleArray getSeries(int len, double minValue, double maxValue) = 0;
    virtual DoubleArray getDateSeries(int len, double startTime, double tickInc, bool weekDayOnly) = 0;
    /// A smooth surface, row by row, that spans `minValue` to `maxValue`.
    virtual DoubleArray get2DSeries(int xLen, int yLen, double minValue, double maxValue) = 0;
    virtual DoubleArray getNormalSeries(int len, double mean, double standardDeviation) = 0;
};

std::unique_ptr<RanSeries> createRanSeries(int seed);

}  // namespace qlx
