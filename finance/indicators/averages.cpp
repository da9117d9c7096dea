// Moving averages, price lines, channels and their widths.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "abc/array_math.h"
#include "engine/base/numeric.h"
#include "finance/indicators/indicators.h"
#include "finance/indicators/series_math.h"

namespace qlx::finance {
namespace {

/// The last `period` values taken, each weighed by its place: the newest by `period`, the oldest by 1.
///
/// The weighted sum and the plain sum run as the window slides: a new value ages each in the window by one, which
/// takes the plain sum from the weighted one, and comes in at the full weight. Once a window they are taken afresh
/// from the ring, so that their rounding does not grow with the series, and so they are too where a value beyond
/// `kPlainSumsHold` has left them not finite. A value that is not finite stays in them, as in a moving average.
class WeightedWindow {
public:
    explicit WeightedWindow(int period)
        : ring_(static_cast<std::size_t>(period)), period_(period), weight_(static_cast<double>(period)) {}

    /// Takes `value` and gives the weighted sum once the window is full, else `NoValue`.
    double take(double value) {
        weighted_ += weight_ * value - sum_;
        sum_ += value;
        if (full_) sum_ -= ring_[next_];
        ring_[next_] = value;
        ++taken_;
        if (!std::isfinite(value)) finite_ = false;
        if (std::abs(value) > kPlainSumsHold) lastLarge_ = taken_;
        if (++next_ == ring_.size()) {
            next_ = 0;
            full_ = true;
        }
        if (!full_) return NoValue;
        const bool overflowed = !std::isfinite(weighted_) || !std::isfinite(sum_);
        if (finite_ && (next_ == 0 || (overflowed && lastLarge_ <= taken_ - period_))) sumAfresh();
        return weighted_;
    }

private:
    /// Values no larger than this keep both sums of any window finite: its weights add up to less than 2^61.
    static constexpr double kPlainSumsHold = 0x1p960;

    /// Oldest first, each weighed by its place.
    void sumAfresh() {
        sum_ = 0;
        weighted_ = 0;
        double weight = 1;
        for (std::size_t k = next_; k < ring_.size(); ++k, ++weight) add(ring_[k], weight);
        for (std::size_t k = 0; k < next_; ++k, ++weight) add(ring_[k], weight);
    }

    void add(double value, double weight) {
        sum_ += value;
        weighted_ += weight * value;
    }

    std::vector<double> ring_;
    std::int64_t period_;
    double weight_;  // of the newest value
    std::size_t next_ = 0;
    bool full_ = false;
    bool finite_ = true;  // every value taken is finite
    std::int64_t taken_ = 0;
    std::int64_t lastLarge_ = 0;  // the count taken when the last value beyond the bound came, or 0
    double sum_ = 0;
    double weighted_ = 0;
};

}  // namespace

bool usablePeriod(int period, int count) {
    return period >= 1 && period <= count;
}

bool usableFactorPeriod(int period) {
    return period >= 1;
}

Series missingSeries(int count) {
    return Series(static_cast<std::size_t>(std::max(count, 0)), NoValue);
}

Series simpleMovingAverage(DoubleArray data, int period) {
    return values(Math(data).movAvg(period));
}

Series exponentialMovingAverage(DoubleArray data, int period) {
    if (!usableFactorPeriod(period)) return missingSeries(data.len);
    return values(Math(data).expAvg(emaFactor(period)));
}

Series triangularMovingAverage(DoubleArray data, int period) {
    const int window = period / 2 + 1;
    return values(Math(data).movAvg(window).movAvg(window));
}

Series weightedMovingAverage(DoubleArray data, int period) {
    if (!usablePeriod(period, data.len)) return missingSeries(data.len);
    // The sum of the moving sums of 1 to period values is the weighted sum itself: one pass keeps it.
    WeightedWindow window(period);
    Math closes(data);  // as the calculator holds them, NaN missing
    Series sums = values(closes);
    for (double& value : sums) {
        if (value != NoValue) value = window.take(value);
    }
    return values(Math(sums).divValue(period * (period + 1.0) / 2));
}

Series medianPrice(const Prices& prices) {
    return values(Math(prices.high).addArray(prices.low).divValue(2));
}

Series typicalPrice(const Prices& prices) {
    return values(Math(prices.high).addArray(prices.low).addArray(prices.close).divValue(3));
}

Series weightedClose(const Prices& prices) {
    return values(Math(prices.high).addArray(prices.low).addArray(prices.close).addArray(prices.close).divValue(4));
}

Series smoothedAverage(DoubleArray data, int period) {
    const double p = std::max(period, 1);
    Series result = data.toVector();
    int count = 0;
    double sum = 0;
    for (double& value : result) {
        if (std::abs(value / NoValue - 1) <= 0.00001) continue;
        ++count;
        sum += value;
        if (count < p) {
            value = NoValue;
        } else {
            sum /= p;
            value = sum;
            sum *= p - 1;
        }
    }
    return result;
}

Band bollingerBand(DoubleArray close, int period, double bandWidth) {
    const Series deviation = values(Math(close).movStdDev(period).mulValue(bandWidth));
    const Series middle = values(Math(close).movAvg(period));
    const Series lower = values(Math(middle).subArray(deviation));
    return {values(Math(middle).addArray(deviation)), values(Math(lower).selectGTZ(lower, 0))};
}

Band donchianChannel(const Prices& prices, int period) {
    return {values(Math(prices.high).movMax(period)), values(Math(prices.low).movMin(period))};
}

Band envelope(DoubleArray close, int period, double range) {
    const Series middle = values(Math(close).movAvg(period));
    return {values(Math(middle).mulValue(1 + range)), values(Math(middle).mulValue(1 - range))};
}

Series bollingerWidth(DoubleArray close, int period, double width) {
    return values(Math(close).movStdDev(period).mulValue(width + width));
}

Series donchianWidth(const Prices& prices, int period) {
    return values(Math(prices.high).movMax(period).subArray(Math(prices.low).movMin(period).result()));
}

}  // namespace qlx::finance
