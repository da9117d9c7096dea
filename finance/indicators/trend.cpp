// Directional movement, true range, Aroon and the parabolic SAR.
#include <cmath>
#include <cstdint>
#include <deque>

#include "finance/indicators/series_math.h"

namespace qlx::finance {
namespace {

/// Aroon: how many valid points back the extreme of the last period + 1 lies, as a score from 100 down to 0. Of equal
/// extremes the newest counts, and a NaN is never one, but scores the whole period where it is the newest value.
///
/// The window's candidates are kept as it slides: the numbers that no newer one equals or beats, oldest first, so that
/// the first is the extreme and each point costs a constant on average, whatever the period.
template <class Better>
Series aroon(DoubleArray data, int period, Better better) {
    if (!usablePeriod(period, data.len)) return missingSeries(data.len);
    Series result = missingSeries(data.len);
    struct Candidate {
        double value;
        std::int64_t place;  // among the valid points
    };
    std::deque<Candidate> candidates;
    std::int64_t place = -1;
    for (int i = 0; i < data.len; ++i) {
        const double value = data[i];
        if (!present(value)) continue;
        // Counts valid points only, so gaps neither use up the window nor age the extreme.
        ++place;
        while (!candidates.empty() && candidates.front().place < place - period) candidates.pop_front();
        if (!std::isnan(value)) {
            while (!candidates.empty() && !better(candidates.back().value, value)) candidates.pop_back();
            candidates.push_back({value, place});
        }
        // The window holds period + 1 valid points, so the first score comes at place `period`.
        if (place < period) continue;
        // A value that is not NaN has just been pushed, so there is a front to read; the NaN test
        // must come first because the deque may be empty then. With a period of 4, an extreme one
        // point back scores 3, which is 75.
        const std::int64_t score = std::isnan(value) ? period : period - (place - candidates.front().place);
        result[i] = static_cast<double>(score) * 100.0 / period;
    }
    return result;
}

}  // namespace

Series trueRange(const Prices& prices) {
    const Series previousClose = values(Math(prices.close).shift(1, NoValue));
    Series result = missingSeries(prices.high.len);
    for (int i = 0; i < prices.high.len; ++i) {
        const double high = prices.high[i], low = at(prices.low, i);
        if (!present(high) || !present(low)) continue;
        const double range = high - low, close = at(previousClose, i);
        // A gap from the previous close widens the range: high 12, low 10 and a previous close of
        // 7 give the largest of 2, 5 and 3. Without a previous close, as at the first point, high
        // - low stands alone.
        result[i] = present(close) ? std::max({range, std::abs(high - close), std::abs(close - low)}) : range;
    }
    return result;
}

Directional averageDirectionalIndex(const Prices& prices, int period) {
    const int count = prices.high.len;
    if (!usableFactorPeriod(period)) return {missingSeries(count), missingSeries(count), missingSeries(count)};
    Math up(prices.high);
    up.delta(1).selectGTZ({}, 0);
    Math down(prices.low);
    // The sign is turned so that a fall of the low counts as a positive downward move.
    down.delta(1).mulValue(-1).selectGTZ({}, 0);
    // Only the larger move of a point counts: up 3 and down 1 leave 3 for plus and 0 for minus,
    // and equal moves leave 0 for both.
    const Series difference = values(Math(up).subArray(down.result()));
    Series plusDM = values(Math(up).selectGTZ(difference, 0));
    Series minusDM = values(Math(down).selectLTZ(difference, 0));
    // Index 1 is the first point with a change, so its moves seed the averages below.
    if (plusDM.size() > 1 && minusDM.size() > 1 && present(plusDM[1]) && present(minusDM[1])) {
        const double p = plusDM[1], q = minusDM[1];
        plusDM[1] = (2 * p + q) / 3;
        // Reads the plusDM[1] just adjusted, which makes the result (p + 2q) / 3, the mirror of
        // the line above. Moves of 3 and 0 become 2 and 1; swapping the two lines would change
        // both.
        minusDM[1] = (plusDM[1] + q) * 0.5;
    }
    const double factor = 1.0 / period;
    const Series range = values(Math(trueRange(prices)).expAvg(factor));
    const Series plusDI = values(Math(plusDM).expAvg(factor).financeDiv(range, 0).mulValue(100));
    const Series minusDI = values(Math(minusDM).expAvg(factor).financeDiv(range, 0).mulValue(100));
    const Series sum = values(Math(plusDI).addArray(minusDI));
    // Indicators of 30 and 10 give 20 / 40, so 50 before smoothing. Where both are 0, the quotient
    // reads as 0.
    Series adx = values(Math(plusDI).subArray(minusDI).abs().financeDiv(sum, 0).mulValue(100).expAvg(factor));
    return {plusDI, minusDI, std::move(adx)};
}

Series averageTrueRange(const Prices& prices, int period) {
    if (!usableFactorPeriod(period)) return missingSeries(prices.high.len);
    // This factor weighs new points more than the 1 / period of the directional index, so the two
    // smoothed ranges differ: for 14 points it is 2 / 15 against 1 / 14.
    return values(Math(trueRange(prices)).expAvg(emaFactor(period)));
}

Series aroonUp(DoubleArray high, int period) {
    // The comparison must stay strict: an older equal high is then dropped, and the newest of
    // equals counts.
    return aroon(high, period, [](double value, double best) { return value > best; });
}

Series aroonDown(DoubleArray low, int period) {
    return aroon(low, period, [](double value, double best) { return value < best; });
}

Series parabolicSAR(const Prices& prices, double accInitial, double accIncrement, double accMaximum) {
    const DoubleArray high = prices.high, low = prices.low;
    Series sar = missingSeries(low.len);
    bool rising = true;
    double extreme = 0, factor = accInitial;
    // The last two valid points, not simply i - 1 and i - 2, as points with a missing high or low
    // are skipped.
    int prev = -1, prev2 = -1;
    for (int i = 0; i < low.len; ++i) {
        const double hi = at(high, i), lo = low[i];
        if (!present(hi) || !present(lo)) continue;
        // The second valid point only sets the start: rising if its low has not fallen, from the
        // previous low, otherwise falling from the higher of the two highs. The first valid point
        // gets no value.
        if (prev >= 0 && prev2 < 0) {
            rising = lo >= low[prev];
            sar[i] = rising ? low[prev] : std::max(high[prev], hi);
            extreme = rising ? std::max(high[prev], hi) : lo;
        } else if (prev >= 0) {
            // The cap is applied here, before use, so it also covers the initial factor and the
            // increments added below.
            factor = std::min(factor, accMaximum);
            // Moves a share of the way to the extreme: from 10 towards 12 with a factor of 0.02
            // gives 10.04.
            double s = sar[prev] + factor * (extreme - sar[prev]);
            if (rising && s > lo) {
                // The low has crossed the line, so the trend turns and the line jumps to the
                // extreme of the rise. That must be read before `extreme` is restarted from this
                // low.
                s = extreme;
                rising = false;
                extreme = lo;
                factor = accInitial;
            } else if (rising) {
                // A new extreme and the larger factor take effect from the next point, as `s` is
                // already formed.
                if (hi > extreme) {
                    extreme = hi;
                    factor += accIncrement;
                }
                // While rising, the line may not stand above either of the two previous lows.
                s = std::min({s, low[prev], low[prev2]});
            } else if (hi > s) {
                s = extreme;
                rising = true;
                extreme = hi;
                factor = accInitial;
            } else {
                if (extreme > lo) {
                    extreme = lo;
                    factor += accIncrement;
                }
                // The mirror case: while falling, the line may not stand below either of the two
                // previous highs.
                s = std::max({s, high[prev], high[prev2]});
            }
            sar[i] = s;
        }
        prev2 = prev;
        prev = i;
    }
    return sar;
}

}  // namespace qlx::finance
