#pragma once

#include <memory>

#include "engine/base/arrays.h"

namespace qlx {

/// A table of reproducible sample data, filled column by column. A column that does not exist is left alone.
class RanTable {
public:
    virtual ~RanTable() = default;

    /// Keeps the rows whose value in an ascending column lies from `minDate` to `maxDate`, and returns their number.
    virtual int selectDate(int colNo, double minDate, double maxDate) = 0;

    // As in `RanSeries`: a walk, evenly distributed values, and dates.
    virtual void setCol(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit,
                        double upperLimit) = 0;
    virtual void setCol(int colNo, double minValue, double maxValue) = 0;
    virtual void setDateCol(int colNo, double startTime, double tickInc, bool weekDayOnly) = 0;

    /// Fills four columns with highs, lows, opens and closes. The deltas hold at `startValue`, and grow with the price.
    virtual void setHLOCCols(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit,
                             double upperLimit) = 0;

    /// A view of the column, which starts as zeros.
    virtual DoubleArray getCol(int colNo) const = 0;
};

/// A negative number of columns or rows throws `std::length_error`; the columns are checked first. More than
/// `kMaxRandomValues` values throw `RefusedAllocation`.
std::unique_ptr<RanTable> createRanTable(int seed, int noOfCols, int noOfRows);

}  // namespace qlx
