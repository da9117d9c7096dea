// The host class of the finance chart: its members, its scaling and its answers to nil and to missing panels.
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;
using testing::HasSubstr;

class FinanceChartClass : public HostTest {
protected:
    void TearDown() override {
        host.shared().set("ScaleFactor", 1);
        HostTest::TearDown();
    }

    /// A chart with 60 days of data.
    Value newChart(int width = 600) {
        Doubles times, high, low, open, close, volume;
        for (int i = 0; i < 60; ++i) {
            times.push_back(1.7e9 + i * 86400.0);
            close.push_back(30 + 2 * std::sin(i * 0.4));
            open.push_back(close.back() - 0.3);
            high.push_back(close.back() + 0.6);
            low.push_back(open.back() - 0.6);
            volume.push_back(5e5 + 1e5 * std::sin(i * 0.9));
        }
        const Value chart = host.create("QlpFinanceChartXRV", width);
        chart.call("setData", times, high, low, open, close, volume, 10);
        return chart;
    }
};

// Each member writes its handle; the constructor its width as given, and addMainChart and setData their names first.
TEST_F(FinanceChartClass, TheTraceShowsHandlesAndTwoNames) {
    host.shared().set("ScaleFactor", 2);
    const auto handle = testing::StartsWith("handle ");
    host.startTrace();
    const Value chart = host.create("QlpFinanceChartXRV", 300);
    chart.call("setData", Doubles{1.7e9, 1.7e9 + 86400}, Doubles{2, 3}, Doubles{1, 2}, Doubles{1, 2}, Doubles{2, 3},
               Doubles{5, 6}, 0);
    chart.call("addMainChart", 100);
    chart.call("addSimpleMovingAvg", 2, 0x0000FF);
    chart.call("addRSI", 50, 14, 1, 20.0, 2, 3);
    // The lines of the array holders and of the host objects that the calls return and drop are left out.
    Strings trace = host.stopTrace();
    std::erase_if(trace, [](const std::string& line) {
        return line.starts_with("RBDoubleArray") || line.starts_with("TestArray") || line == "BaseChartDestructor" ||
               line == "destructor finished";
    });
    EXPECT_THAT(trace, testing::ElementsAre("FinanceChartConstructor 300", "setData", handle, "addMainChart", handle,
                                            handle, handle));
    EXPECT_EQ(chart.call("getWidth").asInteger(), 300);  // the engine's 600 pixels
}

TEST_F(FinanceChartClass, PanelsAndLayersComeBackAsTheirClasses) {
    const Value chart = newChart();
    EXPECT_TRUE(chart.call("mainChart").isNil());
    EXPECT_TRUE(chart.call("addCandleStick", 0x00AA00, 0xAA0000).isNil());
    const Value main = chart.call("addMainChart", 200);
    EXPECT_EQ(main.typeName(), "QlpXYChartXRV");
    EXPECT_EQ(chart.call("addCandleStick", 0x00AA00, 0xAA0000).typeName(), "QlpCandleStickLayerXRV");
    EXPECT_EQ(chart.call("addHLOC", Color{0x00AA00}, Color{0xAA0000}).typeName(), "QlpHLOCLayerXRV");
    EXPECT_EQ(chart.call("addSimpleMovingAvg", 5, Color{0x0000FF}).typeName(), "QlpLineLayerXRV");
    EXPECT_EQ(chart.call("addBollingerBand", 20, 2.0, 0x0000FF, 0x800000FF).typeName(), "QlpInterLineLayerXRV");
    EXPECT_EQ(chart.call("addVolBars", 50, 1, 2, 3).typeName(), "QlpBarLayerXRV");
    const Value rsi = chart.call("addRSI", 80, 14, 0x8800FF, 20.0, 0xFF0000, 0x00FF00);
    EXPECT_EQ(rsi.typeName(), "QlpXYChartXRV");
    EXPECT_EQ(chart.call("currentChart").call("getHeight").asInteger(), rsi.call("getHeight").asInteger());
    // 59 days over 60 stamps is less than a day a step.
    EXPECT_EQ(chart.call("getToolTipDateFormat").asString(), "[{xLabel|mmm d, yyyy hh:nn:ss}]");
    const Value axis = chart.call("setPercentageAxis");
    EXPECT_EQ(axis.typeName(), "QlpAxisXRV");
    EXPECT_TRUE(chart.call("setPercentageAxis").is(axis));
    // Each call makes a new object; dropping one leaves the panel to the chart.
    EXPECT_FALSE(chart.call("mainChart").is(main));
    chart.call("mainChart").call("addLineLayer", Doubles{30, 31}, 0x0000FF, "line");
    EXPECT_FALSE(chart.call("makeChart", host.constant("kPNG")).asString().empty());
}

TEST_F(FinanceChartClass, NilPanelsAndLayersAreRefused) {
    const Value chart = newChart();
    const Value panel = chart.call("addMainChart", 200);
    EXPECT_EQ(raisedBy([&] {
                  chart.call("addLineIndicator", nullptr, Doubles{1, 2}, 0, "x");
              }),
              "NilObjectException: The chart parameter is nil.");
    EXPECT_EQ(raisedBy([&] { chart.call("addThreshold", panel, nullptr, 70.0, 1, 30.0, 2); }),
              "NilObjectException: The layer parameter is nil.");
    EXPECT_EQ(panel.call("getLayerCount").asInteger(), 0);
}

// An indicator layer belongs to the chart that it was added to, which it keeps alive, whether the program made that
// chart or the finance chart did; the finance chart itself may go first.
TEST_F(FinanceChartClass, AnIndicatorLayerKeepsItsOwnChartAlive) {
    for (const char* member : {"addBarIndicator", "addLineIndicator"}) {
        for (const bool programsChart : {true, false}) {
            Value chart = newChart();
            Value panel = programsChart ? host.create("QlpXYChartXRV", 300, 200) : chart.call("addIndicator", 80);
            const Value layer = chart.call(member, panel, Doubles{1, 2, 3}, 0x0000FF, "x");
            panel = nullptr;
            chart = nullptr;
            EXPECT_NE(layer.call("xZoneColor", 14.5, 0x0000FF, 0x00FF00).asInteger(), 0) << member;
            EXPECT_EQ(layer.call("getDataSetCount").asInteger(), 1) << member;
        }
    }
}

// Pixel arguments are scaled; the band width, a count of deviations, is not.
TEST_F(FinanceChartClass, ScalesPixelsButNotTheBandWidth) {
    host.shared().set("ScaleFactor", 2);
    const Value chart = newChart(300);
    chart.call("setMargins", 20, 15, 20, 10);
    const Value main = chart.call("addMainChart", 100);
    EXPECT_EQ(main.call("getWidth").asInteger(), 300);  // results are in the host's pixels
    // The engine's height is 2 x (15 + 10 + 100) and one separator pixel, halved and truncated for the host.
    EXPECT_EQ(chart.call("getHeight").asInteger(), (2 * (15 + 10 + 100) + 1) / 2);
    chart.call("addBollingerBand", 20, 2.0, 0x0000FF, 0x800000FF);
    chart.call("makeChart", host.constant("kPNG"));
    EXPECT_THAT(main.call("getLegend").call("getHTMLImageMap", "", "", "title='{dataSetName}'").asString(),
                HasSubstr("Bollinger (20, 2)"));
}

}  // namespace
}  // namespace qlx::test
