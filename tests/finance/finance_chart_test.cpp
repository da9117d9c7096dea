// The finance chart's data, panels and layers, and what it makes of bad input.
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <string>
#include <thread>

#include "abc/axis.h"
#include "abc/bar_layer.h"
#include "abc/data_set.h"
#include "abc/inter_line_layer.h"
#include "abc/layer.h"
#include "abc/line_layer.h"
#include "abc/plot_area.h"
#include "abc/xy_chart.h"
#include "engine/base/image_format.h"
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
    // Every point has room for its label: one a day.
    const std::vector<std::string> days = timeLabels(fewDays);
    ASSERT_GE(days.size(), 4U);
    EXPECT_THAT(std::vector(days.begin(), days.begin() + 4),
                testing::ElementsAre("<*font=bold*>24 May", "25", "26", "27"));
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

TEST(FinanceChart, PeriodsOutsideTheDataGiveNoValues) {
    const Series close(20, 7.0);
    for (const int period : {0, -3, 21, INT_MAX, INT_MIN, 46'341}) {
        for (const Series& series :
             {finance::simpleMovingAverage(close, period), finance::exponentialMovingAverage(close, period),
              finance::weightedMovingAverage(close, period), finance::triangularMovingAverage(close, period),
              finance::relativeStrengthIndex(close, period), finance::momentum(close, period),
              finance::trix(close, period), finance::movingStdDev(close, period)}) {
            ASSERT_EQ(series.size(), close.size()) << period;
            for (const double value : series) EXPECT_EQ(value, NoValue) << period;
        }
    }
    // A period as long as the data still has its one value.
    EXPECT_DOUBLE_EQ(finance::weightedMovingAverage(close, 20).back(), 7);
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
