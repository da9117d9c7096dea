// Each indicator's values, read back from its layers, against a table that pandas computed from the formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "abc/array_math.h"
#include "abc/data_set.h"
#include "abc/inter_line_layer.h"
#include "abc/layer.h"
#include "abc/line_layer.h"
#include "abc/xy_chart.h"
#include "finance/finance_chart.h"
#include "finance/indicators/indicators.h"
#include "finance/indicators/mean_deviation.h"
#include "tests/finance/indicator_table.h"

namespace qlx::test {
namespace {

using abc::XYChart;
using namespace finance_table;

constexpr int kPeriod = 5;

class FinanceIndicators : public testing::Test {
protected:
    FinanceIndicators() {
        std::vector<double> times;
        for (std::size_t i = 0; i < kClose.size(); ++i) times.push_back(1.7e9 + static_cast<double>(i) * 86400);
        chart.setData(times, kHigh, kLow, kOpen, kClose, kVolume, 0);
        main = chart.addMainChart(200);
    }

    /// The values of one data set of a layer, at the table's indexes, against the expected ones.
    static void expectValues(const std::string& name, abc::Layer* layer, int dataSet = 0) {
        ASSERT_NE(layer, nullptr) << name;
        const std::vector<double>& expected = kExpected.at(name);
        for (std::size_t k = 0; k < kIndexes.size(); ++k) {
            const double actual = layer->getDataSet(dataSet)->getValue(kIndexes[k]);
            if (expected[k] == kNone) {
                EXPECT_EQ(actual, NoValue) << name << " at " << kIndexes[k];
            } else {
                EXPECT_NEAR(actual, expected[k], 1e-9 * std::max(1.0, std::abs(expected[k])))
                    << name << " at " << kIndexes[k];
            }
        }
    }

    /// The layer below the last one of a panel: a band's lines, under its fill.
    static abc::Layer* fromTop(XYChart* panel, int back) { return panel->getLayer(panel->getLayerCount() - 1 - back); }

    abc::FinanceChart chart{600};
    XYChart* main = nullptr;
};

TEST_F(FinanceIndicators, PriceLinesAndChannels) {
    expectValues("SMA", chart.addSimpleMovingAvg(kPeriod, 0));
    expectValues("EMA", chart.addExpMovingAvg(kPeriod, 0));
    expectValues("TMA", chart.addTriMovingAvg(kPeriod, 0));
    expectValues("WMA", chart.addWeightedMovingAvg(kPeriod, 0));
    expectValues("Median", chart.addMedianPrice(0));
    expectValues("Typical", chart.addTypicalPrice(0));
    expectValues("WClose", chart.addWeightedClose(0));
    chart.addBollingerBand(kPeriod, 2, 0, 0);
    expectValues("BollUp", fromTop(main, 1), 0);
    expectValues("BollLo", fromTop(main, 1), 1);
    chart.addDonchianChannel(kPeriod, 0, 0);
    expectValues("DonUp", fromTop(main, 1), 0);
    expectValues("DonLo", fromTop(main, 1), 1);
    chart.addEnvelop(kPeriod, 0.05, 0, 0);
    expectValues("EnvUp", fromTop(main, 1), 0);
    expectValues("EnvLo", fromTop(main, 1), 1);
    expectValues("BollWidth", chart.addBollingerWidth(80, kPeriod, 2, 0)->getLayer(0));
    expectValues("DonWidth", chart.addDonchianWidth(80, kPeriod, 0)->getLayer(0));
    expectValues("SAR", chart.addParabolicSAR(0.02, 0.02, 0.2, 1, 5, 0, 0));
}

TEST_F(FinanceIndicators, DirectionalMovementAndAroon) {
    XYChart* adx = chart.addADX(80, kPeriod, 0, 0, 0);
    expectValues("PlusDI", adx->getLayer(0));
    expectValues("MinusDI", adx->getLayer(1));
    expectValues("ADX", adx->getLayer(2));
    XYChart* atr = chart.addATR(80, kPeriod, 0, 0);
    expectValues("TR", atr->getLayer(0));
    expectValues("ATR", atr->getLayer(1));
    XYChart* aroon = chart.addAroon(80, kPeriod, 0, 0);
    expectValues("AroonUp", aroon->getLayer(0));
    expectValues("AroonDn", aroon->getLayer(1));
    expectValues("AroonOsc", chart.addAroonOsc(80, kPeriod, 0)->getLayer(0));
}

TEST_F(FinanceIndicators, CloseLocationAndVolumeFlow) {
    expectValues("CLV", chart.addCLV(80, 0)->getLayer(0));
    expectValues("AccDist", chart.addAccDist(80, 0)->getLayer(0));
    expectValues("CMF", chart.addChaikinMoneyFlow(80, kPeriod, 0)->getLayer(0));
    expectValues("ChaikinOsc", chart.addChaikinOscillator(80, 0)->getLayer(0));
    XYChart* emv = chart.addEaseOfMovement(80, kPeriod, 0, 0);
    expectValues("EMV", emv->getLayer(0));
    expectValues("EMVSig", emv->getLayer(1));
}

TEST_F(FinanceIndicators, PriceOscillators) {
    expectValues("CCI", chart.addCCI(80, kPeriod, 0, 100, 0, 0)->getLayer(0));
    expectValues("DPO", chart.addDPO(80, kPeriod, 0)->getLayer(0));
    XYChart* fast = chart.addFastStochastic(80, kPeriod, 3, 0, 0);
    expectValues("FastK", fast->getLayer(0));
    expectValues("FastD", fast->getLayer(1));
    expectValues("ChaikinVol", chart.addChaikinVolatility(80, kPeriod, 3, 0)->getLayer(0));
}

TEST_F(FinanceIndicators, SignalLineOscillators) {
    for (const auto& [name, panel] :
         {std::pair{"MACD", chart.addMACD(80, 6, 3, 4, 0, 0, 0)}, std::pair{"PPO", chart.addPPO(80, 6, 3, 4, 0, 0, 0)},
          std::pair{"PVO", chart.addPVO(80, 6, 3, 4, 0, 0, 0)}}) {
        expectValues(name, panel->getLayer(0));
        expectValues(std::string(name) + "Sig", panel->getLayer(1));
        expectValues(std::string(name) + "Div", panel->getLayer(2));
    }
}

TEST_F(FinanceIndicators, BoundedOscillators) {
    expectValues("RSI", chart.addRSI(80, kPeriod, 0, 20, 0, 0)->getLayer(0));
    expectValues("StochRSI", chart.addStochRSI(80, kPeriod, 0, 20, 0, 0)->getLayer(0));
    XYChart* slow = chart.addSlowStochastic(80, kPeriod, 3, 0, 0);
    expectValues("SlowK", slow->getLayer(0));
    expectValues("SlowD", slow->getLayer(1));
    expectValues("WilliamR", chart.addWilliamR(80, kPeriod, 0, 20, 0, 0)->getLayer(0));
    expectValues("MFI", chart.addMFI(80, kPeriod, 0, 20, 0, 0)->getLayer(0));
    expectValues("UO", chart.addUltimateOscillator(80, 3, 5, 7, 0, 20, 0, 0)->getLayer(0));
}

TEST_F(FinanceIndicators, VolumeIndexes) {
    expectValues("OBV", chart.addOBV(80, 0)->getLayer(0));
    expectValues("PVT", chart.addPVT(80, 0)->getLayer(0));
    XYChart* nvi = chart.addNVI(80, kPeriod, 0, 0);
    expectValues("NVI", nvi->getLayer(0));
    expectValues("NVISig", nvi->getLayer(1));
    XYChart* pvi = chart.addPVI(80, kPeriod, 0, 0);
    expectValues("PVI", pvi->getLayer(0));
    expectValues("PVISig", pvi->getLayer(1));
}

TEST_F(FinanceIndicators, SingleLines) {
    expectValues("Momentum", chart.addMomentum(80, kPeriod, 0)->getLayer(0));
    expectValues("ROC", chart.addROC(80, kPeriod, 0)->getLayer(0));
    expectValues("TRIX", chart.addTRIX(80, kPeriod, 0)->getLayer(0));
    expectValues("Performance", chart.addPerformance(80, 0)->getLayer(0));
    expectValues("StdDev", chart.addStdDev(80, kPeriod, 0)->getLayer(0));
    expectValues("MassIndex", chart.addMassIndex(80, 0, 0, 0)->getLayer(0));
}

// Three closes of 9e307 and one of 8e307: their averages by two are 9e307, 9e307 and 8.5e307, though two of them make
// more than the largest double.
TEST(FinanceIndicatorsOfHugePrices, AveragesStayFinite) {
    abc::FinanceChart chart{600};
    const std::vector<double> close{9e307, 9e307, 9e307, 8e307};
    const std::vector<double> times{1.7e9, 1.7e9 + 86400, 1.7e9 + 2 * 86400, 1.7e9 + 3 * 86400};
    chart.setData(times, close, close, close, close, close, 0);
    chart.addMainChart(200);
    abc::Layer* sma = chart.addSimpleMovingAvg(2, 0);
    ASSERT_NE(sma, nullptr);
    EXPECT_EQ(sma->getDataSet(0)->getValue(0), NoValue);
    EXPECT_DOUBLE_EQ(sma->getDataSet(0)->getValue(1), 9e307);
    EXPECT_DOUBLE_EQ(sma->getDataSet(0)->getValue(3), 8.5e307);
    // The legend carries the last average, written out in full by the chart's default number format.
    const std::string name = sma->getDataSet(0)->getDataName();
    EXPECT_EQ(name.substr(0, 16), "SMA (2): 8499999") << name;
}

/// Aroon step by step: from each valid point back over the period's valid points before it, keeping the strictly
/// better ones.
template <class Better>
std::vector<double> plainAroon(const std::vector<double>& data, int period, Better better) {
    std::vector<double> result(data.size(), NoValue);
    if (period < 1 || period > static_cast<int>(data.size())) return result;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i] == NoValue) continue;
        double best = data[i];
        int score = period;
        int needed = period;
        for (std::size_t j = i; j-- > 0 && needed > 0;) {
            if (data[j] == NoValue) continue;
            --needed;
            if (better(data[j], best)) {
                best = data[j];
                score = needed;
            }
        }
        if (needed == 0) result[i] = score * 100.0 / period;
    }
    return result;
}

TEST(FinanceAroon, SlidingCandidatesGiveTheScoresOfTheWholeScanToTheBit) {
    std::mt19937 random(40);
    const std::vector<double> kinds{1, 2, 2, 3, 3, 5, -1, 0, -0.0, NoValue, NoValue, NAN, INFINITY, -INFINITY};
    std::uniform_int_distribution<std::size_t> pick(0, kinds.size() - 1);
    for (int round = 0; round < 200; ++round) {
        std::vector<double> data(static_cast<std::size_t>(round % 37));
        for (double& value : data) value = kinds[pick(random)];
        for (int period = -1; period <= static_cast<int>(data.size()) + 1; ++period) {
            const auto up = finance::aroonUp(data, period);
            const auto down = finance::aroonDown(data, period);
            const auto plainUp = plainAroon(data, period, [](double a, double b) { return a > b; });
            const auto plainDown = plainAroon(data, period, [](double a, double b) { return a < b; });
            ASSERT_EQ(up.size(), data.size());
            for (std::size_t i = 0; i < data.size(); ++i) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(up[i]), std::bit_cast<std::uint64_t>(plainUp[i]))
                    << "round " << round << ", period " << period << ", at " << i;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(down[i]), std::bit_cast<std::uint64_t>(plainDown[i]))
                    << "round " << round << ", period " << period << ", at " << i;
            }
        }
    }
}

/// The weighted moving average by its own steps: the closes, and for each window of 2 to `period` values their
/// moving average times the window, added up and divided by the sum of the weights.
std::vector<double> plainWeightedAverage(const std::vector<double>& close, int period) {
    abc::ArrayMath sum(close);
    for (int window = 2; window <= period; ++window) {
        abc::ArrayMath moving(close);
        sum.addArray(moving.movAvg(window).mulValue(window).result());
    }
    return sum.divValue(period * (period + 1) / 2).result().toVector();
}

/// The mean deviation of the commodity channel index by its own steps: at each point with an average, the mean of the
/// absolute differences between it and the last `period` valid values, scanned back from the point.
std::vector<double> plainMeanDeviation(const std::vector<double>& typical, const std::vector<double>& average,
                                       int period) {
    std::vector<double> deviation(typical.size(), NoValue);
    for (std::size_t i = 0; i < typical.size(); ++i) {
        if (average[i] == NoValue) continue;
        double sum = 0;
        int seen = 0;
        for (std::size_t j = i + 1; j-- > 0 && seen < period;) {
            if (typical[j] == NoValue) continue;
            sum += std::abs(average[i] - typical[j]);
            ++seen;
        }
        deviation[i] = sum / period;
    }
    return deviation;
}

/// Random prices around `level`, a random walk by relative steps up to `most`, with now and then a gap, and where `odd`
/// is set, now and then that value: 0 for a value 1e290 times the price.
std::vector<double> randomPrices(std::mt19937& random, std::size_t count, double level, double most,
                                 double odd = NoValue) {
    std::uniform_real_distribution<double> step(-most, most);
    std::uniform_int_distribution<int> pick(0, 99);
    std::vector<double> prices;
    double price = level;
    for (std::size_t i = 0; i < count; ++i) {
        price *= 1 + step(random);
        const int kind = pick(random);
        const double oddValue = odd == 0 ? price * 1e290 : odd;
        prices.push_back(kind < 8 ? NoValue : kind == 8 && odd != NoValue ? oddValue : price);
    }
    return prices;
}

/// The prices of a round of the random tests: series of `round` times `shortStep` prices in the first twelve rounds and
/// of `longCount` after, at four levels, by steps of up to 2% or by steps so small that they leave a small deviation.
struct RandomRound {
    std::size_t count;
    double level;
    double steps;
};

RandomRound randomRound(int round, std::size_t shortStep, std::size_t longCount) {
    return {round < 12 ? static_cast<std::size_t>(round) * shortStep : longCount,
            std::array{1e-3, 1.0, 100.0, 1e6}[round % 4], round / 4 % 2 == 0 ? 0.02 : 1e-7};
}

/// Where the plain steps give a value, the same within `tolerance` of that value, or where `scale` is set, of the
/// largest value of the series, which is what the rounding of the running sums of the plain steps allows beside a
/// value far beyond the others; elsewhere `NoValue` too.
void expectClose(const std::vector<double>& actual, const std::vector<double>& plain, double tolerance, bool scale,
                 const std::string& where) {
    ASSERT_EQ(actual.size(), plain.size()) << where;
    double largest = 0;
    for (const double value : plain) {
        if (value != NoValue && std::isfinite(value)) largest = std::max(largest, std::abs(value));
    }
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] == NoValue || !std::isfinite(plain[i])) {
            EXPECT_EQ(actual[i], plain[i]) << where << " at " << i;
            continue;
        }
        const double error = std::abs(actual[i] - plain[i]) / std::max(scale ? largest : std::abs(plain[i]), DBL_MIN);
        EXPECT_LE(error, tolerance) << where << " at " << i << ": " << actual[i] << " for " << plain[i];
    }
}

TEST(FinanceMovingWindows, OnePassWeightedAverageGivesThePlainStepsWithinRounding) {
    std::mt19937 random(44);
    for (int round = 0; round < 24; ++round) {
        const auto [count, level, steps] = randomRound(round, 13, 400);
        const bool large = round % 6 == 5;
        const std::vector<double> close = randomPrices(random, count, level, steps, large ? 0 : NoValue);
        std::vector<int> periods{-1, 0, 1, 2, 3, 7, static_cast<int>(count), static_cast<int>(count) + 1};
        for (int k = 0; k < 6; ++k) periods.push_back(std::uniform_int_distribution<int>(2, 300)(random));
        for (const int period : periods) {
            if (period > static_cast<int>(count) || period < 1) {
                EXPECT_EQ(finance::weightedMovingAverage(close, period), std::vector<double>(count, NoValue));
                continue;
            }
            expectClose(finance::weightedMovingAverage(close, period), plainWeightedAverage(close, period), 1e-13,
                        large, "round " + std::to_string(round) + ", period " + std::to_string(period));
        }
    }
}

TEST(FinanceMovingWindows, RankedMeanDeviationGivesThePlainStepsWithinRounding) {
    std::mt19937 random(4401);
    for (int round = 0; round < 24; ++round) {
        const auto [count, level, steps] = randomRound(round, 29, 500);
        // Some with a value far beyond the others, and later ones with infinities, which leave no index where they
        // lie in the window.
        const bool large = round % 6 == 5, infinite = round >= 12 && round % 6 >= 3;
        const double highOdd = large ? 0 : round % 6 == 4 && infinite ? INFINITY : NoValue;
        const std::vector<double> high = randomPrices(random, count, level * (1 + steps), steps, highOdd);
        const std::vector<double> low =
            randomPrices(random, count, level * (1 - steps), steps, round % 6 == 3 && infinite ? -INFINITY : NoValue);
        const std::vector<double> close = randomPrices(random, count, level, steps);
        finance::Prices prices;
        prices.high = high;
        prices.low = low;
        prices.close = close;
        const std::vector<double> typical = finance::typicalPrice(prices);
        std::vector<int> periods{1, 2, 64, 65, static_cast<int>(count)};
        for (int k = 0; k < 6; ++k) periods.push_back(std::uniform_int_distribution<int>(2, 400)(random));
        for (const int period : periods) {
            if (period > static_cast<int>(count)) continue;
            const std::string where = "round " + std::to_string(round) + ", period " + std::to_string(period);
            abc::ArrayMath moving(typical);
            const std::vector<double> average = moving.movAvg(period).result().toVector();
            const std::vector<double> plain = plainMeanDeviation(typical, average, period);
            std::vector<double> finitePlain = plain;  // where the average is not finite, no deviation is given
            for (double& value : finitePlain) value = std::isfinite(value) ? value : NoValue;
            expectClose(finance::meanDeviation(typical, average, period), finitePlain, 1e-13, large, where);
            abc::ArrayMath index(typical);
            index.subArray(average).financeDiv(plain, 0).divValue(0.015);
            expectClose(finance::commodityChannelIndex(prices, period), index.result().toVector(), 1e-13, large, where);
        }
    }
}

}  // namespace
}  // namespace qlx::test
