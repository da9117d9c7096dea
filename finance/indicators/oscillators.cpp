// Close location, volume flow, price and bounded oscillators and the signal-line oscillators.
#include "finance/indicators/mean_deviation.h"
#include "finance/indicators/series_math.h"

namespace qlx::finance {
namespace {

// High minus low at each point, the divisor of the close location and the width behind the ease of
// movement and the Chaikin volatility.
Series range(const Prices& prices) {
    return values(Math(prices.high).subArray(prices.low));
}

/// 2 x close - low - high.
Math closeLocation(const Prices& prices) {
    // Equal to (close - low) - (high - close), so a close within the bar gives a result between
    // minus and plus the bar's range, by which the callers divide. High 12, low 8 and close 11
    // give 22 - 8 - 12 = 2.
    Math math(prices.close);
    math.mulValue(2).subArray(prices.low).subArray(prices.high);
    return math;
}

/// `scale` x (a / b), with 0 / 0 read as `zeroByZero`.
Series ratio(DoubleArray a, DoubleArray b, double zeroByZero, double scale) {
    // The scale is applied after the division, so it also scales `zeroByZero`: 0.5 with a scale of
    // 100 reads as 50.
    return values(Math(a).financeDiv(b, zeroByZero).mulValue(scale));
}

}  // namespace

// Runs from -1 for a close at the low to 1 for a close at the high; 2 over a range of 4 gives 0.5.
// A bar whose high, low and close are equal is 0 / 0 and reads as 0.
Series closeLocationValue(const Prices& prices) {
    return values(closeLocation(prices).financeDiv(range(prices), 0));
}

Series moneyFlowVolume(const Prices& prices) {
    return values(closeLocation(prices).mulArray(prices.volume).financeDiv(range(prices), 0));
}

// A running total, so its level depends on where the series starts.
Series accumulationDistribution(const Prices& prices) {
    return values(Math(moneyFlowVolume(prices)).acc());
}

// Both averages span the same period, so without gaps the quotient is the summed flow over the
// summed volume. A window with no volume at all reads as 0.
Series chaikinMoneyFlow(const Prices& prices, int period) {
    const Series volume = values(Math(prices.volume).movAvg(period));
    return values(Math(moneyFlowVolume(prices)).movAvg(period).financeDiv(volume, 0));
}

Series chaikinOscillator(const Prices& prices) {
    const Series line = accumulationDistribution(prices);
    // The average over 3 points less the one over 10: 0.5 is 2 / (3 + 1) and 2 / 11 is 2 / (10 +
    // 1).
    return values(Math(line).expAvg(0.5).subArray(Math(line).expAvg(2.0 / 11).result()));
}

// The move of the bar's midpoint times its range per unit of volume. A midpoint going from 9 to 11
// with a range of 2 on a volume of 100 gives 2 x 0.02 = 0.04.
Series easeOfMovement(const Prices& prices) {
    const Series box = values(Math(range(prices)).financeDiv(prices.volume, 0));
    return values(Math(prices.high).addArray(prices.low).divValue(2).delta(1).mulArray(box));
}

Series commodityChannelIndex(const Prices& prices, int period) {
    const Series typical = typicalPrice(prices);
    const int count = static_cast<int>(typical.size());
    // meanDeviation needs a period between 1 and the length of the data, so other periods must
    // leave here.
    if (!usablePeriod(period, count)) return missingSeries(count);
    const Series average = values(Math(typical).movAvg(period));
    const Series deviation = meanDeviation(typical, average, period);
    // A typical price of 103 against an average of 100 and a deviation of 2 gives 1.5 / 0.015 =
    // 100. A flat window is 0 / 0 and reads as 0.
    return values(Math(typical).subArray(average).financeDiv(deviation, 0).divValue(0.015));
}

Series detrendedPriceOscillator(DoubleArray close, int period) {
    // The shift sets each close against the average that ended period / 2 + 1 points earlier, in
    // whole numbers: 11 points for a period of 20. The sum is formed as average - close, so the
    // factor -1 turns it into close - average.
    return values(Math(close).movAvg(period).shift(period / 2 + 1, NoValue).subArray(close).mulValue(-1));
}

// Where the close lies between the lowest low and the highest high of the window: 17 between 10
// and 20 gives 70. A window without width reads as 50.
Series fastStochastic(const Prices& prices, int period) {
    const Series lowest = values(Math(prices.low).movMin(period));
    const Series width = values(Math(prices.high).movMax(period).subArray(lowest));
    return values(Math(prices.close).subArray(lowest).financeDiv(width, 0.5).mulValue(100));
}

Series chaikinVolatility(const Prices& prices, int period1, int period2) {
    const int count = prices.high.len;
    if (!usableFactorPeriod(period1)) return missingSeries(count);
    // The rate is a quotient, so 1 is taken off before scaling to percent: a smoothed range grown
    // to 1.2 times its earlier size gives 20.
    return values(Math(range(prices)).expAvg(emaFactor(period1)).rate(period2).subValue(1).mulValue(100));
}

SignalLines signalOscillator(DoubleArray source, int period1, int period2, int period3, bool percentage) {
    const int count = source.len;
    if (!usableFactorPeriod(period1) || !usableFactorPeriod(period2) || !usableFactorPeriod(period3))
        return {missingSeries(count), missingSeries(count), missingSeries(count)};
    const Series fast = values(Math(source).expAvg(emaFactor(period1)));
    const Series slow = values(Math(source).expAvg(emaFactor(period2)));
    // A separate calculator, because `slow` is needed unchanged as the divisor of the percentage.
    // The line is above zero where the average over `period2` is the higher one.
    Math line(slow);
    line.subArray(fast);
    if (percentage) line.financeDiv(slow, 0).mulValue(100);
    const Series oscillator = values(line);
    // The signal smooths the finished line, so in percentage mode all three results are in
    // percent.
    const Series signal = values(Math(oscillator).expAvg(emaFactor(period3)));
    return {oscillator, signal, values(Math(oscillator).subArray(signal))};
}

Series relativeStrengthIndex(DoubleArray close, int period) {
    const Series change = values(Math(close).delta(1));
    const Series gains = smoothedAverage(Math(change).selectGTZ(change, 0).result(), period);
    // The absolute change is the gain plus the loss, so gains / moves is already the share of
    // gains and no series of losses is needed. Averages of 3 and 4 give 75; prices that never move
    // give 50.
    const Series moves = smoothedAverage(Math(change).abs().result(), period);
    return ratio(gains, moves, 0.5, 100);
}

// The stochastic formula applied to the RSI instead of prices, with one period for both the RSI
// and its window. An RSI that stays level over the window reads as 50.
Series stochasticRSI(DoubleArray close, int period) {
    const Series rsi = relativeStrengthIndex(close, period);
    const Series lowest = values(Math(rsi).movMin(period));
    const Series width = values(Math(rsi).movMax(period).subArray(lowest));
    return ratio(Math(rsi).subArray(lowest).result(), width, 0.5, 100);
}

Series slowStochastic(const Prices& prices, int period) {
    const Series lowest = values(Math(prices.low).movMin(period));
    const Series width = values(Math(prices.high).movMax(period).subArray(lowest));
    // The finished percentages are averaged, not the numerators and widths apart: 60, 70 and 80
    // give 70.
    return values(Math(prices.close).subArray(lowest).financeDiv(width, 0.5).mulValue(100).movAvg(3));
}

Series williamsR(const Prices& prices, int period) {
    const Series highest = values(Math(prices.high).movMax(period));
    const Series width = values(Math(highest).subArray(Math(prices.low).movMin(period).result()));
    // Measured down from the top with a negative scale, so it runs from 0 at the highest high to
    // -100 at the lowest low. A close of 17 between 10 and 20 gives -30.
    return ratio(Math(highest).subArray(prices.close).result(), width, 0.5, -100);
}

Series moneyFlowIndex(const Prices& prices, int period) {
    const Series typical = typicalPrice(prices);
    const Series flow = values(Math(typical).mulArray(prices.volume));
    const Series change = values(Math(typical).delta(1));
    // The change of the typical price sorts each point's flow into rising or falling; a point with
    // no change adds to neither.
    const Series rising = values(Math(flow).selectGTZ(change, 0).movAvg(period));
    const Series falling = values(Math(flow).selectLTZ(change, 0).movAvg(period));
    return ratio(rising, Math(falling).addArray(rising).result(), 0.5, 100);
}

Series trueLow(const Prices& prices) {
    const Series previousClose = values(Math(prices.close).shift(1, NoValue));
    Series result = missingSeries(prices.low.len);
    for (int i = 0; i < prices.low.len; ++i) {
        // The first point has no previous close and so no true low.
        const double close = at(previousClose, i);
        if (present(prices.low[i]) && present(close)) result[i] = std::min(prices.low[i], close);
    }
    return result;
}

Series ultimateOscillator(const Prices& prices, int period1, int period2, int period3) {
    const Series pressure = values(Math(prices.close).subArray(trueLow(prices)));
    const Series range = trueRange(prices);
    const auto average = [&](int period, double weight) {
        return ratio(Math(pressure).movAvg(period).result(), Math(range).movAvg(period).result(), 0.5, weight);
    };
    // The weights 4, 2 and 1 add up to 7, hence 100 / 7. Ratios of 0.6, 0.5 and 0.4 give (2.4 + 1
    // + 0.4) x 100 / 7, about 54.3.
    return values(
        Math(average(period1, 4)).addArray(average(period2, 2)).addArray(average(period3, 1)).mulValue(100.0 / 7.0));
}

}  // namespace qlx::finance
