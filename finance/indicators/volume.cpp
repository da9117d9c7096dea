// Volume indexes and the single-line indicators.
#include "finance/indicators/series_math.h"

namespace qlx::finance {

// Derives indicator series from prices, mostly as chains of array operations that values() turns
// into a Series. Running totals come from acc(), relative changes from rate(1) less 1. The volume
// index instead loops by hand, because each value builds on the last index and on the last point
// that had a volume.
Series onBalanceVolume(const Prices& prices) {
    const Series change = values(Math(prices.close).delta(1));
    const Series falls = values(Math(prices.volume).selectLTZ(change, 0));
    return values(Math(prices.volume).selectGTZ(change, 0).subArray(falls).acc());
}

Series priceVolumeTrend(const Prices& prices) {
    return values(Math(prices.close).rate(1).subValue(1).mulArray(prices.volume).acc());
}

Series volumeIndex(const Prices& prices, bool onFall) {
    double index = 100, previousVolume = NoValue, previousClose = NoValue;
    Series result = missingSeries(prices.volume.len);
    for (int i = 0; i < prices.volume.len; ++i) {
        const double volume = prices.volume[i];
        // The point stays missing and the previous values stay put, so the next volume is compared
        // across the gap.
        if (!present(volume)) continue;
        const double close = at(prices.close, i);
        const bool moves = present(previousVolume) && (onFall ? volume < previousVolume : volume > previousVolume);
        // A previous close of 0 gives no relative change: the index stays, and later points stay sound.
        if (moves && present(previousClose) && previousClose != 0 && present(close))
            index += (close - previousClose) * index / previousClose;
        result[i] = index;
        previousVolume = volume;
        // Stored even when missing, so the index also holds still at the next point with a volume.
        // With closes 50 then 55, an index of 100 becomes 110.
        previousClose = close;
    }
    return result;
}

Series momentum(DoubleArray close, int period) {
    return values(Math(close).delta(period));
}

Series rateOfChange(DoubleArray close, int period) {
    return values(Math(close).rate(period).subValue(1).mulValue(100));
}

Series trix(DoubleArray close, int period) {
    if (!usableFactorPeriod(period)) return missingSeries(close.len);
    const double factor = emaFactor(period);
    return values(Math(close).expAvg(factor).expAvg(factor).expAvg(factor).rate(1).subValue(1).mulValue(100));
}

Series performance(DoubleArray close, double base) {
    if (!present(base) || base == 0) return missingSeries(close.len);
    // With base 50, a close of 60 gives 60 * 2 - 100 = 20 percent.
    return values(Math(close).mulValue(100 / base).subValue(100));
}

Series movingStdDev(DoubleArray close, int period) {
    return values(Math(close).movStdDev(period));
}

Series massIndex(const Prices& prices) {
    const Series first = values(Math(prices.high).subArray(prices.low).expAvg(0.2));
    const Series second = values(Math(first).expAvg(0.2));
    // The average over 25 points times 25 is their sum.
    return values(Math(first).financeDiv(second, 1.0).movAvg(25).mulValue(25));
}

}  // namespace qlx::finance
