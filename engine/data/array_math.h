#pragma once

#include <memory>

#include "engine/base/arrays.h"
#include "engine/base/numeric.h"

namespace qlx {

/// What a selection writes at a minor position. A major position keeps its value and any other becomes `NoValue`.
inline constexpr double kMinorPosition = -NoValue;

/// How `ArrayMath::aggregate` reduces a group. Any other code is the mean.
enum AggregateMethod : int {
    kAggregateSum,
    kAggregateAvg,
    kAggregateStdDev,
    kAggregateMin,
    kAggregateMed,
    kAggregateMax,
    kAggregatePercentile,
    kAggregateFirst,
    kAggregateLast,
    kAggregateCount,
};

/// The array calculator: a private copy of a series, changed in place by operations that chain.
///
/// An element is *valid* when it is neither `NoValue` nor NaN. An operation with a second series works over the shorter
/// length and leaves the rest as it is, unless it says otherwise.
class ArrayMath {
public:
    virtual ~ArrayMath() = default;

    // ---- Element by element. An invalid operand gives `NoValue`.

    virtual ArrayMath& addValue(double value) = 0;
    virtual ArrayMath& addArray(DoubleArray values) = 0;
    virtual ArrayMath& subValue(double value) = 0;
    virtual ArrayMath& subArray(DoubleArray values) = 0;
    virtual ArrayMath& mulValue(double value) = 0;
    virtual ArrayMath& mulArray(DoubleArray values) = 0;
    virtual ArrayMath& divValue(double value) = 0;
    virtual ArrayMath& divArray(DoubleArray values) = 0;
    /// As `divArray`, but 0 / 0 gives `zeroByZeroValue` and anything else by 0 gives `NoValue`.
    virtual ArrayMath& financeDiv(DoubleArray values, double zeroByZeroValue) = 0;
    virtual ArrayMath& abs() = 0;
    /// Sets every element that equals `a` to `b`. NaN stands for `NoValue`.
    virtual ArrayMath& replace(double a, double b) = 0;

    // ---- Keep an element where its decision value has that sign, else fill it. An empty array decides by the series.

    virtual ArrayMath& selectGTZ(DoubleArray decisionArray, double fillValue) = 0;
    virtual ArrayMath& selectGEZ(DoubleArray decisionArray, double fillValue) = 0;
    virtual ArrayMath& selectLTZ(DoubleArray decisionArray, double fillValue) = 0;
    virtual ArrayMath& selectLEZ(DoubleArray decisionArray, double fillValue) = 0;
    virtual ArrayMath& selectEQZ(DoubleArray decisionArray, double fillValue) = 0;
    virtual ArrayMath& selectNEZ(DoubleArray decisionArray, double fillValue) = 0;

    // ---- Select the chart times that start a period: every `majorTickStep`-th as major, the others as minor. The
    // first time counts as a start when it lies at most `initialMargin` seconds into its period.

    virtual ArrayMath& selectStartOfSecond(int majorTickStep, double initialMargin) = 0;
    virtual ArrayMath& selectStartOfMinute(int majorTickStep, double initialMargin) = 0;
    virtual ArrayMath& selectStartOfHour(int majorTickStep, double initialMargin) = 0;
    virtual ArrayMath& selectStartOfDay(int majorTickStep, double initialMargin) = 0;
    virtual ArrayMath& selectStartOfWeek(int majorTickStep, double initialMargin) = 0;
    virtual ArrayMath& selectStartOfMonth(int majorTickStep, double initialMargin) = 0;
    virtual ArrayMath& selectStartOfYear(int majorTickStep, double initialMargin) = 0;
    /// Selects by the distance from position `initialMargin`. A major step of 0 changes nothing.
    virtual ArrayMath& selectRegularSpacing(int majorTickStep, int minorTickStep, int initialMargin) = 0;

    // ---- Length

    /// Keeps `len` elements (all, when negative) from `startIndex` on.
    virtual ArrayMath& trim(int startIndex, int len) = 0;
    /// Inserts `len` copies; a point outside the series appends. Throws `RefusedAllocation` beyond `kMaxRepeatedValues`
    /// elements, whatever the length, before anything changes.
    virtual ArrayMath& insert(double value, int len, int insertPoint) = 0;
    /// Inserts the values. Throws `std::length_error` beyond 2^31 - 1 elements, before anything changes.
    virtual ArrayMath& insert(DoubleArray values, int insertPoint) = 0;

    // ---- Running values. They pass over `NoValue`, so a window spans the last values that are present. An element
    // whose window is not yet full becomes `NoValue`, and a window of fewer than 2 values changes nothing.

    /// The value `offset` values earlier; the first `offset` positions take `fillValue`.
    virtual ArrayMath& shift(int offset, double fillValue) = 0;
    virtual ArrayMath& delta(int offset) = 0;
    virtual ArrayMath& rate(int offset) = 0;
    virtual ArrayMath& acc() = 0;
    virtual ArrayMath& expAvg(double smoothingFactor) = 0;
    virtual ArrayMath& movAvg(int interval) = 0;
    virtual ArrayMath& movMed(int interval) = 0;
    virtual ArrayMath& movPercentile(int interval, double percentile) = 0;
    virtual ArrayMath& movMax(int interval) = 0;
    virtual ArrayMath& movMin(int interval) = 0;
    virtual ArrayMath& movStdDev(int interval) = 0;
    /// Pearson's correlation with `values`, or with the positions when they are empty. Blanks what `values` lacks.
    virtual ArrayMath& movCorr(int interval, DoubleArray values) = 0;

    /// Smooths over ascending x `values`, with windows of the fraction `smoothness` of the points and `iteration`
    /// robustness passes. Blanks what `values` lacks.
    virtual ArrayMath& lowess(DoubleArray values, double smoothness, int iteration) = 0;
    virtual ArrayMath& lowess(double smoothness, int iteration) = 0;

    /// A view of the series, valid until the next `insert`.
    virtual DoubleArray result() const = 0;

    // ---- Statistics of the valid elements; see statistics.h for what an empty series gives.

    virtual double max() const = 0;
    virtual double min() const = 0;
    virtual double avg() const = 0;
    virtual double sum() const = 0;
    virtual double med() const = 0;
    virtual double stdDev() const = 0;
    virtual double percentile(double p) const = 0;
    /// The first position of the extreme, or -1.
    virtual int maxIndex() const = 0;
    virtual int minIndex() const = 0;

    /// Reduces `srcArray` by groups, which start wherever this series is not `NoValue`.
    ///
    /// The results, and then the source's surplus over this series, are written **over the source**, whose storage must
    /// be writable. The result views it.
    virtual DoubleArray aggregate(DoubleArray srcArray, int aggregateMethod, double param) const = 0;
};

/// A calculator over a copy of the values, with every NaN as `NoValue`.
std::unique_ptr<ArrayMath> createArrayMath(DoubleArray values);

}  // namespace qlx
