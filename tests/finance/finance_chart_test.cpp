// The finance chart's data, panels and layers, and what it makes of bad input.
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

#include "abc/axis.h"
#include "abc/bar_layer.h"
#include "abc/data_set.h"
#include "abc/draw_area.h"
#include "abc/inter_line_layer.h"
#include "abc/layer.h"
#include "abc/line_layer.h"
#include "abc/plot_area.h"
#include "abc/xy_chart.h"
#include "engine/base/image_format.h"
#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "finance/finance_chart.h"
#include "finance/indicators/indicators.h"

namespace qlx::test {
namespace {

using abc::FinanceChart;
using abc::XYChart;
using testing::HasSubstr;
using Series = std::vector<double>;

constexpr double kDay = 86400;

/// `count` time stamps `step` seconds apart.
Series stamps(int count, double step) {
    Series times;
    for (int i = 0; i < count; ++i) times.push_back(1.7e9 + i * step);
    return times;
}

/// A gentle wave of prices: high, low, open, close and volume, each of `count` points.
struct Wave {
    Series high, low, open, close, volume;
    explicit Wave(int count, double volumeScale = 1e6) {
        for (int i = 0; i < count; ++i) {
            close.push_back(40 + 3 * std::sin(i * 0.3));
            open.push_back(close.back() - std::sin(i * 1.1));
            high.push_back(std::max(open.back(), close.back()) + 0.5);
            low.push_back(std::min(open.back(), close.back()) - 0.5);
            volume.push_back(volumeScale * (2 + std::sin(i * 0.5)));
        }
    }
    void into(FinanceChart& chart, double step = kDay, int extra = 0) const {
        chart.setData(stamps(static_cast<int>(close.size()), step), high, low, open, close, volume, extra);
    }
};

TEST(FinanceChart, VolumesGoIntoTheLargestUnitThatTheirMaximumReaches) {
    struct Case {
        Series volumes;
        const char* unit;
        double first;
    };
    const Case cases[] = {{{2.5e9, 1e9}, "B", 2.5},          {{999, 5}, "", 999},
                          {{999'999, 0}, "K", 999.999},      {{1e6, 0}, "M", 1},
                          {{NoValue, NoValue}, "", NoValue}, {{}, "", 0}};
    for (const Case& c : cases) {
        FinanceChart chart(600);
        chart.setData({}, {}, {}, {}, {}, c.volumes, -5);
        EXPECT_EQ(chart.volumeUnit(), c.unit);
        EXPECT_EQ(chart.extraPoints(), 0);
        if (!c.volumes.empty()) {
            EXPECT_DOUBLE_EQ(chart.volumes()[0], c.first);
        }
    }
}

// The series are held whole: a shorter one after a longer one, then a longer one again.
TEST(FinanceChart, NewDataReplacesTheSeriesWhateverTheirLengths) {
    FinanceChart chart(600);
    for (const int count : {30, 10, 50}) {
        Wave(count).into(chart);
        EXPECT_EQ(chart.timeStamps().size(), static_cast<std::size_t>(count));
        EXPECT_EQ(chart.volumes().size(), static_cast<std::size_t>(count));
    }
    chart.addMainChart(100);
    EXPECT_EQ(chart.addCloseLine(1)->getDataSet(0)->getValue(49), Wave(50).close[49]);
}

TEST(FinanceChart, TheTooltipDateFormatFollowsTheMeanStepOverTheCount) {
    const auto formatFor = [](Series times, int extra) {
        FinanceChart chart(600);
        chart.setData(times, {}, {}, {}, {}, {}, extra);
        return chart.getToolTipDateFormat();
    };
    const std::string hour = "[{xLabel|mmm d, yyyy hh:nn:ss}]", day = "[{xLabel|mmm d, yyyy}]";
    EXPECT_EQ(formatFor(stamps(3, kDay), 3), hour);
    EXPECT_EQ(formatFor(stamps(10, kDay), 0), hour);  // 9 days over 10 stamps
    Series trading = stamps(9, kDay);
    trading.push_back(trading[0] + 13 * kDay);
    EXPECT_EQ(formatFor(trading, 0), day);
    EXPECT_EQ(formatFor(stamps(40, 31 * kDay), 0), "[{xLabel|mmm yyyy}]");
    EXPECT_EQ(formatFor(stamps(12, 30 * kDay), 0), day);
    EXPECT_EQ(formatFor({}, 0), hour);
}

TEST(FinanceChart, PanelsStackWithTheirGapsAndOnlyTheLastShowsItsTimeLabels) {
    FinanceChart chart(600);
    Wave(30).into(chart);
    XYChart* top = chart.addMainChart(200);
    XYChart* bottom = chart.addIndicator(100);
    EXPECT_EQ(chart.getHeight(), 30 + 35 + 200 + 100 + 2 + 2);
    EXPECT_EQ(chart.getChartCount(), 2);
    EXPECT_EQ(chart.mainChart(), top);
    EXPECT_EQ(chart.currentChart(), bottom);
    EXPECT_EQ(bottom->getPlotArea()->getHeight(), 100);
    chart.makeChart();
    EXPECT_EQ(bottom->getAbsOffsetY() - top->getAbsOffsetY(), 203);
}

// Each panel follows the time axis of the panel above it, so the panel that would make that chain of axes too long is
// refused. The panels made before stay as they were: the last one keeps its time labels in the bottom margin.
TEST(FinanceChart, ThePanelThatWouldMakeTheChainOfTimeAxesTooLongIsRefused) {
    FinanceChart chart(300);
    Wave(30).into(chart);
    XYChart* last = chart.addMainChart(20);
    for (int panels = 1; panels < kMaxAxisChain; ++panels) last = chart.addIndicator(10);
    EXPECT_THROW(chart.addIndicator(10), std::length_error);
    EXPECT_EQ(chart.getChartCount(), kMaxAxisChain);
    EXPECT_EQ(chart.currentChart(), last);

    abc::DrawArea* area = chart.makeChart();
    constexpr int kBottomMargin = 35;
    int labelPixels = 0;
    for (int y = area->getHeight() - kBottomMargin; y < area->getHeight(); ++y) {
        for (int x = 0; x < area->getWidth(); ++x) labelPixels += area->getPixel(x, y) != area->getPixel(0, 0);
    }
    EXPECT_GT(labelPixels, 0);
}

/// The labels at the time axis's ticks after drawing, with empty ones for ticks without a label.
std::vector<std::string> timeLabels(const Series& times) {
    FinanceChart chart(600);
    const Series values(times.size(), 10.0);
    chart.setData(times, values, values, values, values, values, 0);
    XYChart* panel = chart.addMainChart(200);
    chart.makeChart();
    std::vector<std::string> labels;
    const DoubleArray ticks = panel->xAxis()->getTicks();
    for (const double tick : ticks) labels.emplace_back(panel->xAxis()->getLabel(tick));
    return labels;
}

// The time that one label spacing covers picks years, months, days or hours.
TEST(FinanceChart, DateLabelsFollowTheTimeThatOneSpacingCovers) {
    const double start = 63e9;
    Series year, ofYears, fiveMinutes, fewDays;
    for (int i = 0; i < 260; ++i) year.push_back(start + (i * 365 / 260) * kDay);  // trading days of one year
    for (int i = 0; i < 2600; ++i) ofYears.push_back(start + (i * 365 / 260) * kDay);
    for (int i = 0; i < 100; ++i) fiveMinutes.push_back(start + i * 300.0);
    for (int i = 0; i < 5; ++i) fewDays.push_back(start + i * kDay);

    // Months in steps of 2, bold at a year's start, and unlabelled ticks at the other month starts.
    const std::vector<std::string> months = timeLabels(year);
    EXPECT_THAT(months, testing::Contains("Sep"));
    EXPECT_THAT(months, testing::Contains("<*font=bold*>Jan 98"));
    EXPECT_THAT(months, testing::Not(testing::Contains("Aug")));
    EXPECT_THAT(months, testing::Contains(""));
    EXPECT_THAT(timeLabels(ofYears), testing::Contains("2000"));
    EXPECT_THAT(timeLabels(fiveMinutes), testing::Contains(testing::EndsWith("am")));
    // Every point has room for its label: one a day, the last day's included. The day filter's initial margin of half
    // a day leaves the first point unlabelled when it lies later in its day (these points are at 16:00)...
    EXPECT_THAT(timeLabels(fewDays), testing::ElementsAre("<*font=bold*>24 May", "25", "26", "27"));
    // ...and labels it when it lies within the margin (here at midnight).
    for (double& time : fewDays) time -= 16 * 3600.0;
    EXPECT_THAT(timeLabels(fewDays), testing::ElementsAre("<*font=bold*>23 May", "24", "25", "26", "27"));
}

TEST(FinanceChart, LegendTextsCarryTheLastValidValue) {
    FinanceChart chart(600);
    EXPECT_EQ(chart.formatLegendText("", Series{1, 2}), "");
    EXPECT_EQ(chart.formatLegendText("Name", Series{NoValue, NoValue}), "Name");
    EXPECT_EQ(chart.formatLegendText("Name", Series{1, 65.289, NoValue}), "Name: 65.29");
    // A caller's text is never a format, and its length has no limit.
    const std::string name = "%s%n%d " + std::string(3000, 'x');
    EXPECT_EQ(chart.formatLegendText(name, Series{1}), name + ": 1");
}

TEST(FinanceChart, MainPanelOperationsBeforeTheMainPanelAddNothing) {
    FinanceChart chart(600);
    Wave(30).into(chart);
    EXPECT_EQ(chart.addCandleStick(0, 0), nullptr);
    EXPECT_EQ(chart.addHLOC(0, 0), nullptr);
    EXPECT_EQ(chart.addComparison(Series(30, 5.0), 0, "X"), nullptr);
    EXPECT_EQ(chart.addBand(Series(30, 5.0), Series(30, 4.0), 0, 0, "B"), nullptr);
    EXPECT_EQ(chart.addVolBars(50, 0, 0, 0), nullptr);
    EXPECT_EQ(chart.setPercentageAxis(), nullptr);
    EXPECT_EQ(chart.addSimpleMovingAvg(5, 0), nullptr);
    EXPECT_EQ(chart.addBollingerBand(5, 2, 0, 0), nullptr);
    EXPECT_EQ(chart.addParabolicSAR(0.02, 0.02, 0.2, 1, 5, 0, 0), nullptr);
    chart.setLogScale(true);
    EXPECT_EQ(chart.getChartCount(), 0);
    EXPECT_EQ(chart.mainChart(), nullptr);
}

TEST(FinanceChart, VolumeBarsNameTheSetOfTheLastMove) {
    FinanceChart chart(600);
    Wave wave(10, 1e6);
    wave.close = {1, 2, 3, 4, 5, 6, 7, 8, 9, 8};
    wave.into(chart);
    chart.addMainChart(200);
    abc::BarLayer* bars = chart.addVolBars(60, 1, 2, 3);
    EXPECT_THAT(bars->getDataSet(1)->getDataName(), HasSubstr("Vol: "));
    EXPECT_THAT(bars->getDataSet(1)->getDataName(), HasSubstr("M"));
    EXPECT_STREQ(bars->getDataSet(0)->getDataName(), "");

    // Volumes beyond the closes have no move: the flat set carries the name.
    FinanceChart longer(600);
    wave.volume.resize(14, 1e6);
    longer.setData(stamps(14, kDay), wave.high, wave.low, wave.open, wave.close, wave.volume, 0);
    longer.addMainChart(200);
    abc::BarLayer* flat = longer.addVolBars(60, 1, 2, 3);
    EXPECT_THAT(flat->getDataSet(2)->getDataName(), HasSubstr("Vol: "));
}

TEST(FinanceChart, ThePercentageAxisNeedsAUsableClose) {
    FinanceChart chart(600);
    Wave wave(10);
    wave.close = Series{0, NoValue, 0, 0, 0, 0, 0, 0, 0, 0};
    wave.into(chart);
    chart.addMainChart(200);
    EXPECT_EQ(chart.setPercentageAxis(), nullptr);
    FinanceChart good(600);
    Wave(10).into(good);
    good.addMainChart(200);
    EXPECT_NE(good.setPercentageAxis(), nullptr);
}

// True range, true low, the parabolic SAR and the volume indexes read each series only within its own length.
TEST(FinanceChart, UnequalSeriesCountPointsPastAnEndAsMissing) {
    finance::Prices prices;
    const Series high{10, 11, 12, 13, 12.5, 11, 10}, low{9, 10, 11, 12}, close{9.5, 10.5}, volume{5, 4, 3, 2, 1};
    prices.high = high;
    prices.low = low;
    prices.close = close;
    prices.volume = volume;
    const Series range = finance::trueRange(prices);
    ASSERT_EQ(range.size(), 7U);
    EXPECT_DOUBLE_EQ(range[1], 1.5);  // 11 - the previous close 9.5
    EXPECT_DOUBLE_EQ(range[2], 1);    // past the closes: the range alone
    EXPECT_EQ(range[4], NoValue);
    EXPECT_EQ(range[6], NoValue);
    const Series lows = finance::trueLow(prices);
    EXPECT_EQ(lows.size(), 4U);
    EXPECT_EQ(lows[3], NoValue);
    const Series nvi = finance::volumeIndex(prices, true);
    EXPECT_EQ(nvi.size(), 5U);
    EXPECT_DOUBLE_EQ(nvi[1], 100 * 10.5 / 9.5);
    EXPECT_DOUBLE_EQ(nvi[4], nvi[1]);
}

// The worked example of the stop-and-reverse rules.
TEST(FinanceChart, ParabolicSARFollowsTheWorkedExample) {
    finance::Prices prices;
    const Series high{10, 11, 12, 13, 12.5, 11, 10}, low{9, 10, 11, 12, 11, 9.5, 8.5};
    prices.high = high;
    prices.low = low;
    const Series sar = finance::parabolicSAR(prices, 0.02, 0.02, 0.2);
    const Series expected{NoValue, 9, 9, 9.12, 9.3528, 13, 12.93};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(sar[i], expected[i], 1e-12) << i;
}

TEST(FinanceChart, APreviousCloseOfZeroLeavesTheVolumeIndexesSound) {
    finance::Prices prices;
    const Series close{10, 0, 5, 10}, volume{4, 3, 2, 1};
    prices.close = close;
    prices.volume = volume;
    const Series nvi = finance::volumeIndex(prices, true);
    EXPECT_DOUBLE_EQ(nvi[1], 0);  // 10 to 0 is a fall to nothing
    EXPECT_DOUBLE_EQ(nvi[2], 0);  // from a close of 0 the index does not move
    EXPECT_DOUBLE_EQ(nvi[3], 0);
    for (const double value : nvi) EXPECT_TRUE(std::isfinite(value));
}

// A period below 1 or longer than the data goes to the array calculator as given, except where it would divide by zero
// or make a smoothing factor of 2 or more: those indicators have no values then.
TEST(FinanceChart, PeriodsOutsideTheDataFollowTheArrayCalculator) {
    const Series close(20, 7.0);
    const Series none(20, NoValue);
    Series fifty(20, 50.0), zeroFromSecond(20, 0.0);
    fifty[0] = zeroFromSecond[0] = NoValue;  // no change at the first point
    for (const int period : {0, -3, INT_MIN}) {
        // A window below 2 leaves the closes as they are; the RSI counts such a period as 1.
        EXPECT_EQ(finance::simpleMovingAverage(close, period), close) << period;
        EXPECT_EQ(finance::triangularMovingAverage(close, period), close) << period;
        EXPECT_EQ(finance::momentum(close, period), close) << period;
        EXPECT_EQ(finance::movingStdDev(close, period), close) << period;
        EXPECT_EQ(finance::relativeStrengthIndex(close, period), fifty) << period;
        // 2 / (period + 1) and period x (period + 1) / 2 are no factor and no divisor.
        EXPECT_EQ(finance::exponentialMovingAverage(close, period), none) << period;
        EXPECT_EQ(finance::weightedMovingAverage(close, period), none) << period;
        EXPECT_EQ(finance::trix(close, period), none) << period;
    }
    for (const int period : {21, 46'341, INT_MAX}) {
        EXPECT_EQ(finance::simpleMovingAverage(close, period), none) << period;
        EXPECT_EQ(finance::triangularMovingAverage(close, period), none) << period;
        EXPECT_EQ(finance::momentum(close, period), none) << period;
        EXPECT_EQ(finance::movingStdDev(close, period), none) << period;
        EXPECT_EQ(finance::relativeStrengthIndex(close, period), none) << period;
        EXPECT_EQ(finance::weightedMovingAverage(close, period), none) << period;
        // An exponential average is seeded by the first value, whatever its period.
        EXPECT_EQ(finance::exponentialMovingAverage(close, period), close) << period;
        EXPECT_EQ(finance::trix(close, period), zeroFromSecond) << period;
    }
    // A period as long as the data still has its one value.
    EXPECT_DOUBLE_EQ(finance::weightedMovingAverage(close, 20).back(), 7);
    // Bands over a period below 2 are the prices themselves: the deviation is the close, the lower line clamped at 0.
    const finance::Band bollinger = finance::bollingerBand(close, 0, 2);
    EXPECT_EQ(bollinger.upper, Series(20, 21.0));
    EXPECT_EQ(bollinger.lower, Series(20, 0.0));
    finance::Prices prices;
    const Series high(20, 8.0), low(20, 6.0);
    prices.high = high;
    prices.low = low;
    prices.close = close;
    EXPECT_EQ(finance::donchianChannel(prices, -1).upper, high);
    EXPECT_EQ(finance::williamsR(prices, 0), Series(20, -50.0));
    // ADX and ATR smooth from the first value whatever the period; a period below 1 gives no factor.
    EXPECT_EQ(finance::averageTrueRange(prices, 50), Series(20, 2.0));
    EXPECT_EQ(finance::averageDirectionalIndex(prices, 50).adx[19], 0);
    EXPECT_EQ(finance::averageDirectionalIndex(prices, 0).adx, none);
    EXPECT_EQ(finance::averageTrueRange(prices, -1), none);
    // MACD(26, 12, 9) over 20 points: both averages start at the first close, so every line is 0.
    const finance::SignalLines macd = finance::signalOscillator(close, 26, 12, 9, false);
    EXPECT_EQ(macd.line, Series(20, 0.0));
    EXPECT_EQ(macd.divergence, Series(20, 0.0));
}

// Any period gives a series of the right length whose values are finite or missing, over data with a gap.
TEST(FinanceChart, EveryFormulaTakesAnyPeriod) {
    Wave wave(40);
    for (Series* series : {&wave.high, &wave.low, &wave.open, &wave.close, &wave.volume}) (*series)[17] = NoValue;
    finance::Prices prices;
    prices.high = wave.high;
    prices.low = wave.low;
    prices.open = wave.open;
    prices.close = wave.close;
    prices.volume = wave.volume;
    const DoubleArray close = wave.close;
    for (const int p : {INT_MIN, -7, -2, -1, 0, 1, 2, 39, 40, 41, INT_MAX}) {
        const finance::Band bollinger = finance::bollingerBand(close, p, 2),
                            donchian = finance::donchianChannel(prices, p),
                            envelope = finance::envelope(close, p, 0.05);
        const finance::Directional adx = finance::averageDirectionalIndex(prices, p);
        const finance::SignalLines macd = finance::signalOscillator(close, p, p, p, true);
        for (const Series& series : {finance::simpleMovingAverage(close, p),
                                     finance::exponentialMovingAverage(close, p),
                                     finance::triangularMovingAverage(close, p),
                                     finance::weightedMovingAverage(close, p),
                                     bollinger.upper,
                                     bollinger.lower,
                                     donchian.upper,
                                     donchian.lower,
                                     envelope.upper,
                                     envelope.lower,
                                     finance::bollingerWidth(close, p, 2),
                                     finance::donchianWidth(prices, p),
                                     adx.plusDI,
                                     adx.minusDI,
                                     adx.adx,
                                     finance::averageTrueRange(prices, p),
                                     finance::aroonUp(close, p),
                                     finance::aroonDown(close, p),
                                     finance::chaikinMoneyFlow(prices, p),
                                     finance::commodityChannelIndex(prices, p),
                                     finance::detrendedPriceOscillator(close, p),
                                     finance::fastStochastic(prices, p),
                                     finance::chaikinVolatility(prices, p, p),
                                     macd.line,
                                     macd.signal,
                                     macd.divergence,
                                     finance::relativeStrengthIndex(close, p),
                                     finance::stochasticRSI(close, p),
                                     finance::slowStochastic(prices, p),
                                     finance::williamsR(prices, p),
                                     finance::moneyFlowIndex(prices, p),
                                     finance::ultimateOscillator(prices, p, p, p),
                                     finance::momentum(close, p),
                                     finance::rateOfChange(close, p),
                                     finance::trix(close, p),
                                     finance::movingStdDev(close, p)}) {
            ASSERT_EQ(series.size(), 40U) << p;
            for (const double value : series) EXPECT_TRUE(value == NoValue || std::isfinite(value)) << p;
        }
    }
}

// Every operation on no data, on zero prices and volumes, and with bad periods, then drawn.
TEST(FinanceChart, BadInputDrawsWithoutFailing) {
    for (const int count : {0, 1, 3, 40}) {
        for (const int period : {-1, 0, 14, 1000}) {
            FinanceChart chart(600);
            const Series zeros(static_cast<std::size_t>(count), 0.0);
            chart.setData(stamps(count, kDay), zeros, zeros, zeros, zeros, zeros, 0);
            chart.addMainChart(200);
            chart.addCandleStick(1, 2);
            chart.addHLOC(1, 2);
            chart.addComparison(zeros, 3, "Other");
            chart.setPercentageAxis();
            chart.addVolBars(50, 1, 2, 3);
            chart.addSimpleMovingAvg(period, 1);
            chart.addWeightedMovingAvg(period, 1);
            chart.addBollingerBand(period, 2, 1, 2);
            chart.addParabolicSAR(0.02, 0.02, 0.2, 1, 5, 1, 2);
            chart.addADX(60, period, 1, 2, 3);
            chart.addAroonOsc(60, period, 1);
            chart.addCCI(60, period, 1, 100, 2, 3);
            chart.addMACD(60, period, period, period, 1, 2, 3);
            chart.addRSI(60, period, 1, 20, 2, 3);
            chart.addUltimateOscillator(60, period, period, period, 1, 20, 2, 3);
            chart.addNVI(60, period, 1, 2);
            chart.addPerformance(60, 1);
            chart.addMassIndex(60, 1, 2, 3);
            chart.addVolIndicator(60, 1, 2, 3);
            EXPECT_NE(chart.makeChart(), nullptr);
        }
    }
}

// Pixel settings at the ends of the integers: the sums saturate.
TEST(FinanceChart, ExtremeMarginsAndHeightsDrawWithoutFailing) {
    for (const int extreme : {INT_MAX, INT_MIN}) {
        FinanceChart chart(600);
        Wave(30).into(chart);
        chart.setMargins(extreme, extreme, extreme, extreme);
        chart.setYAxisStyle("", 8, 0, extreme);
        chart.setPlotAreaBorder(0, extreme);
        chart.addPlotAreaTitle(5, "Title");
        chart.addMainChart(extreme);
        chart.addCandleStick(1, 2);
        chart.addVolBars(extreme, 1, 2, 3);
        chart.addIndicator(extreme);
        EXPECT_NE(chart.makeChart(), nullptr);
    }
}

// The label step multiplies the count by the spacing in 64 bits, and a plot without width chooses no format.
TEST(FinanceChart, DateLabelsSurviveHugeSpacingsAndNoPlotWidth) {
    FinanceChart wide(600);
    wide.setDateLabelSpacing(INT_MAX);
    Wave(3000).into(wide);
    wide.addMainChart(100);
    EXPECT_NE(wide.makeChart(), nullptr);

    FinanceChart narrow(80);
    Wave(30).into(narrow);
    narrow.addMainChart(100);
    EXPECT_NE(narrow.makeChart(), nullptr);
}

// Finance charts on separate threads share only the process-wide tables; the thread sanitizer judges them.
TEST(FinanceChart, ChartsOnSeparateThreadsDrawTheSame) {
    const auto draw = [](std::vector<std::string>& outputs) {
        FinanceChart chart(300);
        Wave(80).into(chart, kDay, 20);
        chart.addMainChart(120);
        chart.addCandleStick(0x00FF00, 0xFF0000);
        chart.addVolBars(40, 0x99FF99, 0xFF9999, 0x999999);
        chart.addMACD(60, 26, 12, 9, 0x0000FF, 0xFF00FF, 0x008000);
        chart.addRSI(60, 14, 0x800080, 20, 0xFF6666, 0x6666FF);
        for (const int format : {kPNG, kSVG, kPDF}) {
            const MemBlock bytes = chart.makeChart(format);
            // The vector formats name their objects by process-wide ids.
            outputs.push_back(format == kPNG ? std::string(bytes.begin(), bytes.end()) : std::to_string(bytes.empty()));
        }
    };
    std::vector<std::vector<std::string>> outputs(4);
    {
        std::vector<std::jthread> threads;
        for (auto& drawn : outputs) threads.emplace_back(draw, std::ref(drawn));
    }
    ASSERT_EQ(outputs.front().size(), 3);
    EXPECT_EQ(outputs.front(), (std::vector<std::string>{outputs.front().front(), "0", "0"}));
    EXPECT_FALSE(outputs.front().front().empty());
    for (const auto& drawn : outputs) EXPECT_TRUE(drawn == outputs.front());
}

}  // namespace
}  // namespace qlx::test
