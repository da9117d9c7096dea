/*
 * Implements the array calculator, which keeps one vector of doubles and rewrites it in place,
 * with NoValue marking a gap. Most operations are thin wrappers over a few private helpers:
 * combine works on pairs by position, mapPresent runs over the elements that aren't gaps, and
 * apply hands the vector to a free function for windows or period starts. Changing operations
 * return the calculator itself, so calls chain and their order matters. Statistics read the vector
 * as it stands, while aggregate leaves it alone and writes into the caller's array instead.
 */
#include "engine/data/array_math.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>

#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"
#include "engine/data/lowess.h"
#include "engine/data/moving_window.h"
#include "engine/data/period_selection.h"
#include "engine/data/statistics.h"

namespace qlx {
namespace {

class ArrayMathImpl final : public ArrayMath {
public:
    explicit ArrayMathImpl(DoubleArray values) : series_(copyWithoutNaN(values)) {}

    ArrayMath& addValue(double value) override { return combine(value, std::plus()); }
    ArrayMath& addArray(DoubleArray values) override { return combine(values, std::plus()); }
    ArrayMath& subValue(double value) override { return combine(value, std::minus()); }
    ArrayMath& subArray(DoubleArray values) override { return combine(values, std::minus()); }
    ArrayMath& mulValue(double value) override { return combine(value, std::multiplies()); }
    ArrayMath& mulArray(DoubleArray values) override { return combine(values, std::multiplies()); }
    ArrayMath& divValue(double value) override { return combine(value, std::divides()); }
    ArrayMath& divArray(DoubleArray values) override { return combine(values, std::divides()); }

    ArrayMath& financeDiv(DoubleArray values, double zeroByZeroValue) override {
        return combine(values, [zeroByZero = validOrMissing(zeroByZeroValue)](double dividend, double divisor) {
            // The divisor is tested before dividing, so 5 / 0 gives NoValue and 0 / 0 the caller's
            // value. A gap on either side doesn't get this far, as combined has already answered
            // NoValue.
            if (divisor != 0) return dividend / divisor;
            return dividend == 0 ? zeroByZero : NoValue;
        });
    }

    ArrayMath& abs() override {
        return mapPresent([](double element) { return std::abs(element); });
    }

    ArrayMath& replace(double a, double b) override {
        // Both arguments are normalized, so passing NaN or NoValue as `a` fills the gaps with `b`.
        std::replace(series_.begin(), series_.end(), validOrMissing(a), validOrMissing(b));
        return *this;
    }

    ArrayMath& selectGTZ(DoubleArray by, double fill) override { return select(by, fill, std::greater()); }
    ArrayMath& selectGEZ(DoubleArray by, double fill) override { return select(by, fill, std::greater_equal()); }
    ArrayMath& selectLTZ(DoubleArray by, double fill) override { return select(by, fill, std::less()); }
    ArrayMath& selectLEZ(DoubleArray by, double fill) override { return select(by, fill, std::less_equal()); }
    ArrayMath& selectEQZ(DoubleArray by, double fill) override { return select(by, fill, std::equal_to()); }
    ArrayMath& selectNEZ(DoubleArray by, double fill) override { return select(by, fill, std::not_equal_to()); }

    ArrayMath& selectStartOfSecond(int step, double margin) override { return starts(Period::second, step, margin); }
    ArrayMath& selectStartOfMinute(int step, double margin) override { return starts(Period::minute, step, margin); }
    ArrayMath& selectStartOfHour(int step, double margin) override { return starts(Period::hour, step, margin); }
    ArrayMath& selectStartOfDay(int step, double margin) override { return starts(Period::day, step, margin); }
    ArrayMath& selectStartOfWeek(int step, double margin) override { return starts(Period::week, step, margin); }
    ArrayMath& selectStartOfMonth(int step, double margin) override { return starts(Period::month, step, margin); }
    ArrayMath& selectStartOfYear(int step, double margin) override { return starts(Period::year, step, margin); }

    ArrayMath& selectRegularSpacing(int majorTickStep, int minorTickStep, int initialMargin) override {
        return apply(selectEvenlySpaced, majorTickStep, minorTickStep, initialMargin);
    }

    ArrayMath& trim(int startIndex, int len) override {
        // A negative start counts as 0 and one past the end empties the series. The length is then
        // measured against what is left: on five elements, trim(2, 2) drops two, finds three and
        // keeps the elements from positions 2 and 3.
        series_.erase(series_.begin(), series_.begin() + std::clamp(startIndex, 0, count()));
        if (len >= 0 && len < count()) series_.resize(len);
        return *this;
    }

    ArrayMath& insert(double value, int len, int insertPoint) override {
        if (len <= 0) return *this;
        // The bound of repeated values lies within that of a count, so that every length over it meets this refusal.
        refuseAbove<RefusedAllocation>(
            {"An array calculator's series", std::int64_t{count()} + len, "values", kMaxRepeatedValues});
        series_.insert(roomAt(insertPoint, len), len, validOrMissing(value));
        return *this;
    }

    ArrayMath& insert(DoubleArray values, int insertPoint) override {
        if (values.empty()) return *this;
        // The size check comes first, so a refusal leaves the series as it was. The iterator stays
        // good across the copy below, which doesn't touch the series; the copy is needed because a
        // vector can't insert a range of its own elements.
        const auto position = roomAt(insertPoint, values.len);
        const std::vector<double> block = values.toVector();  // they may be this very series
        series_.insert(position, block.begin(), block.end());
        // The inserted values may hold NaN, which the constructor removes from the first series;
        // this pass covers the whole series again.
        return apply(replaceNaN, NoValue);
    }

    ArrayMath& shift(int offset, double fillValue) override {
        // A window of offset + 1 values has the wanted value as its oldest. With offset 2, {1, 2,
        // 3, 4} becomes two gaps, 1, 2, and the fill then replaces the two gaps. The fill goes by
        // position, so a later gap remains. An offset of 0 or less changes nothing, and one beyond
        // the length fills the whole series.
        movingOldest(series_, windowOver(offset));
        std::fill_n(series_.begin(), std::clamp(offset, 0, count()), validOrMissing(fillValue));
        return *this;
    }

    ArrayMath& delta(int offset) override { return apply(movingDifference, windowOver(offset)); }
    ArrayMath& rate(int offset) override { return apply(movingRatio, windowOver(offset)); }

    ArrayMath& acc() override {
        // The total lives in the lambda and carries across gaps: 1, NoValue, 2 becomes 1, NoValue,
        // 3. This relies on mapPresent visiting elements in order with a single function object.
        return mapPresent([total = 0.0](double element) mutable { return total += element; });
    }

    ArrayMath& expAvg(double factor) override {
        return mapPresent([factor, average = NoValue](double element) mutable {
            // The first present element seeds the average, so the start isn't pulled toward zero.
            // With a factor of 0.5, the values 4 and 8 give 4 and 6.
            return average = average == NoValue ? element : (1 - factor) * average + factor * element;
        });
    }

    ArrayMath& movAvg(int interval) override { return apply(movingMean, interval); }
    ArrayMath& movMed(int interval) override { return movPercentile(interval, 50); }
    ArrayMath& movPercentile(int interval, double p) override { return apply(movingPercentile, interval, p); }
    ArrayMath& movMax(int interval) override { return apply(movingMaximum, interval); }
    ArrayMath& movMin(int interval) override { return apply(movingMinimum, interval); }
    ArrayMath& movStdDev(int interval) override { return apply(movingStandardDeviation, interval); }

    ArrayMath& movCorr(int interval, DoubleArray values) override {
        // This test must come before the next one: the positions of an empty series are empty too,
        // and the call below would repeat without end.
        if (series_.empty()) return *this;
        if (values.empty()) return movCorr(interval, positions());
        const int shared = std::min(count(), values.len);
        movingCorrelation(std::span(series_).first(shared), values, interval);
        std::fill(series_.begin() + shared, series_.end(), NoValue);
        return *this;
    }

    ArrayMath& lowess(DoubleArray values, double smoothness, int iteration) override {
        // Positions beyond `values` read as NoValue, so they form no pair and end up blank.
        const auto isPair = [&](int i) { return isValidValue(series_[i]) && isValidValue(values.valueOr(i, NoValue)); };
        std::vector<double> x;
        std::vector<double> y;
        for (int i = 0; i < count(); ++i) {
            if (!isPair(i)) continue;
            x.push_back(values[i]);
            y.push_back(series_[i]);
        }
        const std::vector<double> fitted = fitLowess(x, y, smoothness, iteration);
        auto next = fitted.begin();
        // Each position is tested before it is overwritten, so the pairs are the same ones
        // collected above and the fitted values go back in step, one for each pair. Everything
        // else becomes a gap.
        for (int i = 0; i < count(); ++i) series_[i] = isPair(i) ? *next++ : NoValue;
        return *this;
    }

    ArrayMath& lowess(double smoothness, int iteration) override {
        return count() < 2 ? *this : lowess(positions(), smoothness, iteration);
    }

    DoubleArray result() const override { return series_; }

    double max() const override { return arrayMax(series_); }
    double min() const override { return arrayMin(series_); }
    double avg() const override { return Moments::of(series_).mean(); }
    double sum() const override { return Moments::of(series_).sum; }
    double med() const override { return percentile(50); }
    double stdDev() const override { return Moments::of(series_).standardDeviation(); }
    double percentile(double p) const override { return percentileOf(series_, p); }
    // The comparison is strict, so among equal extremes the first position stays: for 3, NoValue,
    // 7, 7 the maximum is at 2.
    int maxIndex() const override { return extremeIndex(std::greater()); }
    int minIndex() const override { return extremeIndex(std::less()); }

    DoubleArray aggregate(DoubleArray srcArray, int aggregateMethod, double param) const override {
        if (series_.empty()) return srcArray;
        double* const source = const_cast<double*>(srcArray.data);
        const int shared = std::min(count(), srcArray.len);
        int written = 0;
        // The first group starts at 0 even when the series has a gap there. With a series of 1,
        // NoValue, 1, NoValue, NoValue and a source of 1 to 6, the groups are {1, 2} and {3, 4,
        // 5}. Their sums 3 and 12 are written first, then the surplus 6 follows, for a length of
        // 3.
        for (int start = 0, end = 1; start < shared; start = end++) {
            while (end < shared && series_[end] == NoValue) ++end;
            // Writing over the source works because a group holds at least one element and yields
            // one result, so `written` doesn't pass `start`. The group is reduced before its
            // result is stored.
            source[written++] = aggregateGroup({source + start, end - start}, aggregateMethod, param);
        }
        for (int i = shared; i < srcArray.len; ++i) source[written++] = source[i];
        return {source, written};
    }

private:
    int count() const { return countOf(series_); }

    /// The size of the window whose oldest value lies `offset` values before its newest.
    static std::int64_t windowOver(int offset) { return std::int64_t{offset} + 1; }

    std::vector<double> positions() const {
        std::vector<double> indexes(series_.size());
        std::iota(indexes.begin(), indexes.end(), 0.0);
        return indexes;
    }

    /// Where to insert `extra` elements, once it is clear that the count can hold them.
    std::vector<double>::iterator roomAt(int insertPoint, int extra) {
        refuseAbove<std::length_error>({"A series", int64_t{count()} + extra, "values", INT_MAX});
        return insertPoint < 0 || insertPoint > count() ? series_.end() : series_.begin() + insertPoint;
    }

    template <class Function, class... Args>
    ArrayMath& apply(Function function, Args... args) {
        // The function type is deduced from a bare name, so a free function passed here must not
        // be overloaded.
        function(series_, args...);
        return *this;
    }

    ArrayMath& starts(Period period, int step, double margin) {
        return apply(selectPeriodStarts, period, step, margin);
    }

    template <class Function>
    ArrayMath& mapPresent(Function function) {
        for (double& element : series_) {
            if (element != NoValue) element = function(element);
        }
        return *this;
    }

    template <class Operation>
    static double combined(double a, double b, Operation operation) {
        // Only the operands are checked; the operation's result is stored as it comes.
        return isValidValue(a) && isValidValue(b) ? operation(a, b) : NoValue;
    }

    template <class Operation>
    ArrayMath& combine(double value, Operation operation) {
        // An invalid `value` therefore turns the whole series into gaps.
        for (double& element : series_) element = combined(element, value, operation);
        return *this;
    }

    template <class Operation>
    ArrayMath& combine(DoubleArray values, Operation operation) {
        const int shared = std::min(count(), values.len);
        for (int i = 0; i < shared; ++i) series_[i] = combined(series_[i], values[i], operation);
        return *this;
    }

    template <class Compare>
    ArrayMath& select(DoubleArray decisions, double fillValue, Compare compare) {
        // With no decisions, the series decides for itself through a view of its own storage. That
        // works because combine reads position i before writing it and doesn't return to it. A gap
        // in either input gives NoValue rather than the fill: 7, 8, 9 under decisions 1, -1,
        // NoValue with selectGTZ and a fill of 0 becomes 7, 0, NoValue.
        return combine(decisions.empty() ? result() : decisions, [=](double element, double decision) {
            return compare(decision, 0.0) ? element : validOrMissing(fillValue);
        });
    }

    template <class Compare>
    int extremeIndex(Compare beats) const {
        int best = -1;
        for (int i = 0; i < count(); ++i) {
            if (isValidValue(series_[i]) && (best < 0 || beats(series_[i], series_[best]))) best = i;
        }
        return best;
    }

    std::vector<double> series_;
};

}  // namespace

std::unique_ptr<ArrayMath> createArrayMath(DoubleArray values) {
    return std::make_unique<ArrayMathImpl>(values);
}

}  // namespace qlx
