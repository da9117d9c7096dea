// Moving averages, price lines, channels and their widths.
#include "abc/array_math.h"
#include "engine/base/numeric.h"
#include "finance/indicators/indicators.h"
#include "finance/indicators/series_math.h"

namespace qlx::finance {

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
    Math sum(data);
    for (int window = 2; window <= period; ++window) sum.addArray(Math(data).movAvg(window).mulValue(window).result());
    return values(sum.divValue(period * (period + 1.0) / 2));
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
