// The host class of the finance chart: its members, its scaling and its answers to nil and to missing panels.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "host/tables.h"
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

/// Every declaration of the class, written out from its tables: a parameter with "Color" in its name is a colour.
const std::vector<std::string> kDeclarations = {
    "Constructor(width as integer)",
    "addADX(height as integer, period as integer, posColor as color, negColor as color, "
    "ColorValue as color) as QlpXYChartXRV",
    "addADX(height as integer, period as integer, posColor as integer, negColor as integer, "
    "ColorValue as integer) as QlpXYChartXRV",
    "addATR(height as integer, period as integer, color1 as color, color2 as color) as QlpXYChartXRV",
    "addATR(height as integer, period as integer, color1 as integer, color2 as integer) as QlpXYChartXRV",
    "addAccDist(height as integer, ColorValue as color) as QlpXYChartXRV",
    "addAccDist(height as integer, ColorValue as integer) as QlpXYChartXRV",
    "addAroon(height as integer, period as integer, upColor as color, downColor as color) as QlpXYChartXRV",
    "addAroon(height as integer, period as integer, upColor as integer, downColor as integer) as QlpXYChartXRV",
    "addAroonOsc(height as integer, period as integer, ColorValue as color) as QlpXYChartXRV",
    "addAroonOsc(height as integer, period as integer, ColorValue as integer) as QlpXYChartXRV",
    "addBand(upperLine() as double, lowerLine() as double, LineColor as color, FillColor as color, "
    "Name as string) as QlpInterLineLayerXRV",
    "addBand(upperLine() as double, lowerLine() as double, LineColor as integer, FillColor as integer, "
    "Name as string) as QlpInterLineLayerXRV",
    "addBarIndicator(chart as QlpXYChartXRV, data() as double, ColorValue as color, name as string) as QlpBarLayerXRV",
    "addBarIndicator(chart as QlpXYChartXRV, data() as double, ColorValue as integer, "
    "name as string) as QlpBarLayerXRV",
    "addBarIndicator(height as integer, data() as double, ColorValue as color, name as string) as QlpXYChartXRV",
    "addBarIndicator(height as integer, data() as double, ColorValue as integer, name as string) as QlpXYChartXRV",
    "addBollingerBand(period as integer, bandWidth as double, lineColor as color, "
    "FillColor as color) as QlpInterLineLayerXRV",
    "addBollingerBand(period as integer, bandWidth as double, lineColor as integer, "
    "FillColor as integer) as QlpInterLineLayerXRV",
    "addBollingerWidth(height as integer, period as integer, width as double, colorValue as color) as QlpXYChartXRV",
    "addBollingerWidth(height as integer, period as integer, width as double, colorValue as integer) as QlpXYChartXRV",
    "addCCI(height as integer, period as integer, ColorValue as color, range as double, "
    "upColor as color, downColor as color) as QlpXYChartXRV",
    "addCCI(height as integer, period as integer, ColorValue as integer, range as double, "
    "upColor as integer, downColor as integer) as QlpXYChartXRV",
    "addCLV(height as integer, ColorValue as color) as QlpXYChartXRV",
    "addCLV(height as integer, ColorValue as integer) as QlpXYChartXRV",
    "addCandleStick(upColor as color, downColor as color) as QlpCandleStickLayerXRV",
    "addCandleStick(upColor as integer, downColor as integer) as QlpCandleStickLayerXRV",
    "addChaikinMoneyFlow(height as integer, period as integer, ColorValue as color) as QlpXYChartXRV",
    "addChaikinMoneyFlow(height as integer, period as integer, ColorValue as integer) as QlpXYChartXRV",
    "addChaikinOscillator(height as integer, ColorValue as color) as QlpXYChartXRV",
    "addChaikinOscillator(height as integer, ColorValue as integer) as QlpXYChartXRV",
    "addChaikinVolatility(height as integer, period1 as integer, period2 as integer, "
    "ColorValue as color) as QlpXYChartXRV",
    "addChaikinVolatility(height as integer, period1 as integer, period2 as integer, "
    "ColorValue as integer) as QlpXYChartXRV",
    "addCloseLine(ColorValue as color) as QlpLineLayerXRV",
    "addCloseLine(ColorValue as integer) as QlpLineLayerXRV",
    "addComparison(data() as double, ColorValue as color, Name as string) as QlpLineLayerXRV",
    "addComparison(data() as double, ColorValue as integer, Name as string) as QlpLineLayerXRV",
    "addDPO(height as integer, period as integer, ColorValue as color) as QlpXYChartXRV",
    "addDPO(height as integer, period as integer, ColorValue as integer) as QlpXYChartXRV",
    "addDonchianChannel(period as integer, lineColor as color, FillColor as color) as QlpInterLineLayerXRV",
    "addDonchianChannel(period as integer, lineColor as integer, FillColor as integer) as QlpInterLineLayerXRV",
    "addDonchianWidth(height as integer, period as integer, ColorValue as color) as QlpXYChartXRV",
    "addDonchianWidth(height as integer, period as integer, ColorValue as integer) as QlpXYChartXRV",
    "addEaseOfMovement(height as integer, period as integer, ColorValue1 as color, "
    "ColorValue2 as color) as QlpXYChartXRV",
    "addEaseOfMovement(height as integer, period as integer, ColorValue1 as integer, "
    "ColorValue2 as integer) as QlpXYChartXRV",
    "addEnvelop(period as integer, range as double, lineColor as color, FillColor as color) as QlpInterLineLayerXRV",
    "addEnvelop(period as integer, range as double, lineColor as integer, "
    "FillColor as integer) as QlpInterLineLayerXRV",
    "addExpMovingAvg(period as integer, ColorValue as color) as QlpLineLayerXRV",
    "addExpMovingAvg(period as integer, ColorValue as integer) as QlpLineLayerXRV",
    "addFastStochastic(height as integer, period1 as integer, period2 as integer, ColorValue1 as color, "
    "ColorValue2 as color) as QlpXYChartXRV",
    "addFastStochastic(height as integer, period1 as integer, period2 as integer, "
    "ColorValue1 as integer, ColorValue2 as integer) as QlpXYChartXRV",
    "addHLOC(upColor as color, downColor as color) as QlpHLOCLayerXRV",
    "addHLOC(upColor as integer, downColor as integer) as QlpHLOCLayerXRV",
    "addIndicator(height as integer) as QlpXYChartXRV",
    "addLineIndicator(chart as QlpXYChartXRV, data() as double, ColorValue as color, "
    "name as string) as QlpLineLayerXRV",
    "addLineIndicator(chart as QlpXYChartXRV, data() as double, ColorValue as integer, "
    "name as string) as QlpLineLayerXRV",
    "addLineIndicator(height as integer, data() as double, ColorValue as color, name as string) as QlpXYChartXRV",
    "addLineIndicator(height as integer, data() as double, ColorValue as integer, name as string) as QlpXYChartXRV",
    "addMACD(height as integer, period1 as integer, period2 as integer, period3 as integer, "
    "ColorValue as color, signalColor as color, divColor as color) as QlpXYChartXRV",
    "addMACD(height as integer, period1 as integer, period2 as integer, period3 as integer, "
    "ColorValue as integer, signalColor as integer, divColor as integer) as QlpXYChartXRV",
    "addMFI(height as integer, period as integer, ColorValue as color, range as double, "
    "upColor as color, downColor as color) as QlpXYChartXRV",
    "addMFI(height as integer, period as integer, ColorValue as integer, range as double, "
    "upColor as integer, downColor as integer) as QlpXYChartXRV",
    "addMainChart(height as integer) as QlpXYChartXRV",
    "addMassIndex(height as integer, ColorValue as color, upColor as color, downColor as color) as QlpXYChartXRV",
    "addMassIndex(height as integer, ColorValue as integer, upColor as integer, downColor as integer) as QlpXYChartXRV",
    "addMedianPrice(ColorValue as color) as QlpLineLayerXRV",
    "addMedianPrice(ColorValue as integer) as QlpLineLayerXRV",
    "addMomentum(height as integer, period as integer, ColorValue as color) as QlpXYChartXRV",
    "addMomentum(height as integer, period as integer, ColorValue as integer) as QlpXYChartXRV",
    "addNVI(height as integer, period as integer, ColorValue as color, signalColor as color) as QlpXYChartXRV",
    "addNVI(height as integer, period as integer, ColorValue as integer, signalColor as integer) as QlpXYChartXRV",
    "addOBV(height as integer, ColorValue as color) as QlpXYChartXRV",
    "addOBV(height as integer, ColorValue as integer) as QlpXYChartXRV",
    "addPPO(height as integer, period1 as integer, period2 as integer, period3 as integer, "
    "ColorValue as color, signalColor as color, divColor as color) as QlpXYChartXRV",
    "addPPO(height as integer, period1 as integer, period2 as integer, period3 as integer, "
    "ColorValue as integer, signalColor as integer, divColor as integer) as QlpXYChartXRV",
    "addPVI(height as integer, period as integer, ColorValue as color, signalColor as color) as QlpXYChartXRV",
    "addPVI(height as integer, period as integer, ColorValue as integer, signalColor as integer) as QlpXYChartXRV",
    "addPVO(height as integer, period1 as integer, period2 as integer, period3 as integer, "
    "ColorValue as color, signalColor as color, divColor as color) as QlpXYChartXRV",
    "addPVO(height as integer, period1 as integer, period2 as integer, period3 as integer, "
    "ColorValue as integer, signalColor as integer, divColor as integer) as QlpXYChartXRV",
    "addPVT(height as integer, ColorValue as color) as QlpXYChartXRV",
    "addPVT(height as integer, ColorValue as integer) as QlpXYChartXRV",
    "addParabolicSAR(accInitial as double, accIncrement as double, accMaximum as double, "
    "symbolType as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpLineLayerXRV",
    "addParabolicSAR(accInitial as double, accIncrement as double, accMaximum as double, "
    "symbolType as integer, symbolSize as integer, fillColor as integer, edgeColor as integer) as QlpLineLayerXRV",
    "addPerformance(height as integer, ColorValue as color) as QlpXYChartXRV",
    "addPerformance(height as integer, ColorValue as integer) as QlpXYChartXRV",
    "addPlotAreaTitle(alignment as integer, text as string) as QlpTextBoxXRV",
    "addROC(height as integer, period as integer, ColorValue as color) as QlpXYChartXRV",
    "addROC(height as integer, period as integer, ColorValue as integer) as QlpXYChartXRV",
    "addRSI(height as integer, period as integer, ColorValue as color, range as double, "
    "upColor as color, downColor as color) as QlpXYChartXRV",
    "addRSI(height as integer, period as integer, ColorValue as integer, range as double, "
    "upColor as integer, downColor as integer) as QlpXYChartXRV",
    "addSimpleMovingAvg(period as integer, ColorValue as color) as QlpLineLayerXRV",
    "addSimpleMovingAvg(period as integer, ColorValue as integer) as QlpLineLayerXRV",
    "addSlowStochastic(height as integer, period1 as integer, period2 as integer, ColorValue1 as color, "
    "ColorValue2 as color) as QlpXYChartXRV",
    "addSlowStochastic(height as integer, period1 as integer, period2 as integer, "
    "ColorValue1 as integer, ColorValue2 as integer) as QlpXYChartXRV",
    "addStdDev(height as integer, period as integer, ColorValue as color) as QlpXYChartXRV",
    "addStdDev(height as integer, period as integer, ColorValue as integer) as QlpXYChartXRV",
    "addStochRSI(height as integer, period as integer, ColorValue as color, range as double, "
    "upColor as color, downColor as color) as QlpXYChartXRV",
    "addStochRSI(height as integer, period as integer, ColorValue as integer, range as double, "
    "upColor as integer, downColor as integer) as QlpXYChartXRV",
    "addTRIX(height as integer, Period as integer, ColorValue as color) as QlpXYChartXRV",
    "addTRIX(height as integer, Period as integer, ColorValue as integer) as QlpXYChartXRV",
    "addThreshold(chart as QlpXYChartXRV, layer as QlpLineLayerXRV, topRange as double, "
    "topColor as color, bottomRange as double, bottomColor as color)",
    "addThreshold(chart as QlpXYChartXRV, layer as QlpLineLayerXRV, topRange as double, "
    "topColor as integer, bottomRange as double, bottomColor as integer)",
    "addTriMovingAvg(period as integer, ColorValue as color) as QlpLineLayerXRV",
    "addTriMovingAvg(period as integer, ColorValue as integer) as QlpLineLayerXRV",
    "addTypicalPrice(ColorValue as color) as QlpLineLayerXRV",
    "addTypicalPrice(ColorValue as integer) as QlpLineLayerXRV",
    "addUltimateOscillator(height as integer, period1 as integer, period2 as integer, "
    "period3 as integer, ColorValue as color, range as double, upColor as color, downColor as color) as QlpXYChartXRV",
    "addUltimateOscillator(height as integer, period1 as integer, period2 as integer, "
    "period3 as integer, ColorValue as integer, range as double, upColor as integer, downColor as integer) as QlpXYChartXRV",
    "addVolBars(height as integer, upColor as color, downColor as color, flatColor as color) as QlpBarLayerXRV",
    "addVolBars(height as integer, upColor as integer, downColor as integer, flatColor as integer) as QlpBarLayerXRV",
    "addVolIndicator(height as integer, upColor as color, downColor as color, flatColor as color) as QlpXYChartXRV",
    "addVolIndicator(height as integer, upColor as integer, downColor as integer, "
    "flatColor as integer) as QlpXYChartXRV",
    "addWeightedClose(ColorValue as color) as QlpLineLayerXRV",
    "addWeightedClose(ColorValue as integer) as QlpLineLayerXRV",
    "addWeightedMovingAvg(period as integer, ColorValue as color) as QlpLineLayerXRV",
    "addWeightedMovingAvg(period as integer, ColorValue as integer) as QlpLineLayerXRV",
    "addWilliamR(height as integer, period as integer, ColorValue as color, range as double, "
    "upColor as color, downColor as color) as QlpXYChartXRV",
    "addWilliamR(height as integer, period as integer, ColorValue as integer, range as double, "
    "upColor as integer, downColor as integer) as QlpXYChartXRV",
    "currentChart as QlpXYChartXRV",
    "enableAntiAlias(antiAlias as boolean)",
    "getToolTipDateFormat as string",
    "mainChart as QlpXYChartXRV",
    "setAxisOnRight(b as Boolean)",
    "setData(timeStamps() as double, highData() as double, lowData() as double, openData() as double, "
    "closeData() as double, volData() as double, extraPoints as integer)",
    "setDateLabelFormat(yearFormat as string, firstMonthFormat as string, otherMonthFormat as string, "
    "firstDayFormat as string, otherDayFormat as string, firstHourFormat as string, otherHourFormat as string)",
    "setDateLabelSpacing(labelSpacing as integer)",
    "setLegendStyle(font as string, fontSize as double, fontColor as color, bgColor as color)",
    "setLegendStyle(font as string, fontSize as double, fontColor as integer, bgColor as integer)",
    "setLogScale(b as Boolean)",
    "setMargins(leftMargin as integer, topMargin as integer, rightMargin as integer, bottomMargin as integer)",
    "setNumberLabelFormat(formatString as string)",
    "setPercentageAxis as QlpAxisXRV",
    "setPlotAreaBorder(borderColor as color, borderGap as integer)",
    "setPlotAreaBorder(borderColor as integer, borderGap as integer)",
    "setPlotAreaStyle(bgColor as color, majorHGridColor as color, majorVGridColor as color, "
    "minorHGridColor as color, minorVGridColor as color)",
    "setPlotAreaStyle(bgColor as integer, majorHGridColor as integer, majorVGridColor as integer, "
    "minorHGridColor as integer, minorVGridColor as integer)",
    "setToolTipDateFormat(monthFormat as string, dayFormat as string, hourFormat as string)",
    "setXAxisStyle(font as string, fontSize as double, fontColor as color, fontAngle as double)",
    "setXAxisStyle(font as string, fontSize as double, fontColor as integer, fontAngle as double)",
    "setYAxisStyle(font as string, fontSize as double, fontColor as color, bgColor as color)",
    "setYAxisStyle(font as string, fontSize as double, fontColor as integer, bgColor as integer)",
};

TEST_F(FinanceChartClass, HasEveryDeclarationWithItsColourTwin) {
    const ClassTable& table = host.classNamed("QlpFinanceChartXRV");
    EXPECT_EQ(table.superName, "QlpMultiChartXRV");
    std::vector<std::string> declared;
    for (const Method& method : table.methods) declared.push_back(method.declaration);
    EXPECT_THAT(declared, testing::UnorderedElementsAreArray(kDeclarations));
    const auto colourForms = std::ranges::count_if(
        table.methods, [](const Method& method) { return method.declaration.find(" as color") != std::string::npos; });
    EXPECT_EQ(colourForms, 16 + 46);
}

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
