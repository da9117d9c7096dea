#pragma once

#include <vector>

#include "engine/base/arrays.h"

// The formulas of the technical indicators, each a function of the price series alone. Missing values are `NoValue`.
// The series may differ in length: a point past the end of any series that a formula reads counts as missing, apart
// from what the array calculator's operations over two series do (they work over the shorter length). Periods pass to
// the array calculator as given: a window below 2 leaves a series unchanged, one longer than the data leaves it without
// values. Where a period below 1 would divide by zero or make a smoothing factor of 2 or more, it gives a series
// without values: the exponential averages and what is built on them (ATR, ADX, TRIX, MACD, PPO, PVO, the first
// period of the Chaikin volatility), the weighted average, the commodity channel index and Aroon.

namespace qlx::finance {

using Series = std::vector<double>;

/// The price and volume series of a chart.
struct Prices {
    DoubleArray high, low, open, close, volume;
};

/// True when a window of `period` points fits into `count` points.
bool usablePeriod(int period, int count);
/// True when `period` makes a sound smoothing factor or divisor: at least 1.
bool usableFactorPeriod(int period);

/// `count` missing values.
Series missingSeries(int count);

// Moving averages and price lines.
Series simpleMovingAverage(DoubleArray data, int period);
/// Seeded by the first valid value, with the factor 2 / (period + 1).
Series exponentialMovingAverage(DoubleArray data, int period);
Series triangularMovingAverage(DoubleArray data, int period);
Series weightedMovingAverage(DoubleArray data, int period);
Series medianPrice(const Prices& prices);
Series typicalPrice(const Prices& prices);
Series weightedClose(const Prices& prices);
/// Wilder's smoothing: the plain mean of the first `period` valid values, then (previous x (period - 1) + v) / period.
Series smoothedAverage(DoubleArray data, int period);

// Channels and their widths.
struct Band {
    Series upper, lower;
};
Band bollingerBand(DoubleArray close, int period, double bandWidth);
Band donchianChannel(const Prices& prices, int period);
Band envelope(DoubleArray close, int period, double range);
Series bollingerWidth(DoubleArray close, int period, double width);
Series donchianWidth(const Prices& prices, int period);

// Directional movement, true range and Aroon.
/// One value a point of the high series.
Series trueRange(const Prices& prices);
struct Directional {
    Series plusDI, minusDI, adx;
};
/// Smoothed with the factor 1 / period from the first valid value, the second point's moves adjusted as seeds.
Directional averageDirectionalIndex(const Prices& prices, int period);
/// The exponential average of the true range, factor 2 / (period + 1).
Series averageTrueRange(const Prices& prices, int period);
Series aroonUp(DoubleArray high, int period);
Series aroonDown(DoubleArray low, int period);

// Close location and volume flow.
Series closeLocationValue(const Prices& prices);
Series moneyFlowVolume(const Prices& prices);
Series accumulationDistribution(const Prices& prices);
Series chaikinMoneyFlow(const Prices& prices, int period);
Series chaikinOscillator(const Prices& prices);
Series easeOfMovement(const Prices& prices);

// Price oscillators.
Series commodityChannelIndex(const Prices& prices, int period);
Series detrendedPriceOscillator(DoubleArray close, int period);
/// %K of the fast stochastic.
Series fastStochastic(const Prices& prices, int period);
Series chaikinVolatility(const Prices& prices, int period1, int period2);

// Signal-line oscillators.
struct SignalLines {
    Series line, signal, divergence;
};
/// EMA(period2) - EMA(period1), or that as a percentage of EMA(period2); the signal an EMA of it over period3.
SignalLines signalOscillator(DoubleArray source, int period1, int period2, int period3, bool percentage);

// Bounded oscillators.
Series relativeStrengthIndex(DoubleArray close, int period);
Series stochasticRSI(DoubleArray close, int period);
/// %K of the slow stochastic: the fast one averaged over 3 points.
Series slowStochastic(const Prices& prices, int period);
Series williamsR(const Prices& prices, int period);
Series moneyFlowIndex(const Prices& prices, int period);
/// The smaller of each low and the previous close; one value a point of the low series.
Series trueLow(const Prices& prices);
Series ultimateOscillator(const Prices& prices, int period1, int period2, int period3);

// Parabolic SAR; one value a point of the low series.
Series parabolicSAR(const Prices& prices, double accInitial, double accIncrement, double accMaximum);

// Volume indexes.
Series onBalanceVolume(const Prices& prices);
Series priceVolumeTrend(const Prices& prices);
/// From 100, moved by the close's relative change where the volume falls (or rises); a previous close of 0 moves
/// nothing.
Series volumeIndex(const Prices& prices, bool onFall);

// Single-line indicators.
Series momentum(DoubleArray close, int period);
Series rateOfChange(DoubleArray close, int period);
Series trix(DoubleArray close, int period);
/// In percent of `base`; no values when the base is missing.
Series performance(DoubleArray close, double base);
Series movingStdDev(DoubleArray close, int period);
Series massIndex(const Prices& prices);

}  // namespace qlx::finance
