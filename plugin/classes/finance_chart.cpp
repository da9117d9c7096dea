// QlpFinanceChartXRV: a price chart with volume and indicator panels, built on the multi-chart.
#include "finance/finance_chart.h"
#include "abc/axis.h"
#include "abc/bar_layer.h"
#include "abc/candle_stick_layer.h"
#include "abc/hloc_layer.h"
#include "abc/inter_line_layer.h"
#include "abc/line_layer.h"
#include "abc/text_box.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/class_builder.h"
#include "plugin/runtime/scaling.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {
namespace {

using abc::FinanceChart;
using abc::XYChart;
using Builder = ClassBuilder<FinanceChart, abc::MultiChart>;
using Panel = Required<XYChart, "The chart parameter is nil.">;
using Line = Required<abc::LineLayer, "The layer parameter is nil.">;

// Every indicator panel's height is scaled; its periods, ranges and colours are not.

void declareConstructor(Builder& c) {
    // The trace shows the width as the host gave it; every other member writes only its handle, apart from setData
    // and addMainChart, which name themselves first.
    c.constructor<"Constructor(width as integer)">(
        [](int width) {
            DebugTrace("FinanceChartConstructor", width);
            return std::make_unique<FinanceChart>(scaled(width));
        },
        noTag);
}

void declareSettings(Builder& c) {
    c.method<"enableAntiAlias(antiAlias as boolean)">(&FinanceChart::enableAntiAlias, noTag);
    c.method<
        "setMargins(leftMargin as integer, topMargin as integer, rightMargin as integer, bottomMargin as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&FinanceChart::setMargins), noTag);
    c.method<"addPlotAreaTitle(alignment as integer, text as string) as QlpTextBoxXRV">(&FinanceChart::addPlotAreaTitle,
                                                                                        noTag);
    c.method<
        "setPlotAreaStyle(bgColor as integer|color, majorHGridColor as integer|color, "
        "majorVGridColor as integer|color, minorHGridColor as integer|color, minorVGridColor as integer|color)">(
        &FinanceChart::setPlotAreaStyle, noTag);
    c.method<"setPlotAreaBorder(borderColor as integer|color, borderGap as integer)">(&FinanceChart::setPlotAreaBorder,
                                                                                      noTag);
    c.method<
        "setLegendStyle(font as string, fontSize as double, fontColor as integer|color, bgColor as integer|color)">(
        with<const char*, FontSize, int, int>(&FinanceChart::setLegendStyle), noTag);
    c.method<"setXAxisStyle(font as string, fontSize as double, fontColor as integer|color, fontAngle as double)">(
        with<const char*, FontSize, int, double>(&FinanceChart::setXAxisStyle), noTag);
    // The fourth argument is the y axis margin in pixels, unscaled, whichever form passes it.
    c.method<"setYAxisStyle(font as string, fontSize as double, fontColor as integer|color, bgColor as integer|color)">(
        with<const char*, FontSize, int, int>(&FinanceChart::setYAxisStyle), noTag);
    c.method<"setAxisOnRight(b as Boolean)">(&FinanceChart::setAxisOnRight, noTag);
    c.method<"setLogScale(b as Boolean)">(&FinanceChart::setLogScale, noTag);
    c.method<"setDateLabelSpacing(labelSpacing as integer)">(&FinanceChart::setDateLabelSpacing, noTag);
    c.method<"setNumberLabelFormat(formatString as string)">(with<TextOrNil>(&FinanceChart::setNumberLabelFormat),
                                                             noTag);
    c.method<"setToolTipDateFormat(monthFormat as string, dayFormat as string, hourFormat as string)">(
        with<TextOrNil, TextOrNil, TextOrNil>(&FinanceChart::setToolTipDateFormat), noTag);
    c.method<
        "setDateLabelFormat(yearFormat as string, firstMonthFormat as string, otherMonthFormat as string, "
        "firstDayFormat as string, otherDayFormat as string, firstHourFormat as string, otherHourFormat as string)">(
        with<TextOrNil, TextOrNil, TextOrNil, TextOrNil, TextOrNil, TextOrNil, TextOrNil>(
            &FinanceChart::setDateLabelFormat),
        noTag);
}

void declareData(Builder& c) {
    c.method<
        "setData(timeStamps() as double, highData() as double, lowData() as double, openData() as double, "
        "closeData() as double, volData() as double, extraPoints as integer)">(&FinanceChart::setData);
    c.method<"getToolTipDateFormat as string">(&FinanceChart::getToolTipDateFormat, noTag);
}

void declarePanels(Builder& c) {
    c.method<"addMainChart(height as integer) as QlpXYChartXRV">(with<Pixels>(&FinanceChart::addMainChart));
    c.method<"addIndicator(height as integer) as QlpXYChartXRV">(with<Pixels>(&FinanceChart::addIndicator), noTag);
    c.method<"setPercentageAxis as QlpAxisXRV">(&FinanceChart::setPercentageAxis, cached("percentageAxis") | noTag);
    c.method<"currentChart as QlpXYChartXRV">(&FinanceChart::currentChart, noTag);
    c.method<"mainChart as QlpXYChartXRV">(&FinanceChart::mainChart, noTag);
}

void declarePriceLayers(Builder& c) {
    c.method<"addHLOC(upColor as integer|color, downColor as integer|color) as QlpHLOCLayerXRV">(&FinanceChart::addHLOC,
                                                                                                 noTag);
    c.method<"addCandleStick(upColor as integer|color, downColor as integer|color) as QlpCandleStickLayerXRV">(
        &FinanceChart::addCandleStick, noTag);
    c.method<"addComparison(data() as double, ColorValue as integer|color, Name as string) as QlpLineLayerXRV">(
        &FinanceChart::addComparison, noTag);
    c.method<
        "addBand(upperLine() as double, lowerLine() as double, LineColor as integer|color, "
        "FillColor as integer|color, Name as string) as QlpInterLineLayerXRV">(&FinanceChart::addBand, noTag);
    // The height of the volume bars stands unscaled, as callers have long passed it.
    c.method<
        "addVolBars(height as integer, upColor as integer|color, downColor as integer|color, "
        "flatColor as integer|color) as QlpBarLayerXRV">(&FinanceChart::addVolBars, noTag);
    c.method<
        "addVolIndicator(height as integer, upColor as integer|color, downColor as integer|color, "
        "flatColor as integer|color) as QlpXYChartXRV">(with<Pixels, int, int, int>(&FinanceChart::addVolIndicator),
                                                        noTag);
}

// Layers and panels of the caller's own series, and the thresholds marked on them.
void declareGenericIndicators(Builder& c) {
    c.method<
        "addLineIndicator(height as integer, data() as double, ColorValue as integer|color, "
        "name as string) as QlpXYChartXRV">(
        with<Pixels, DoubleArray, int, const char*>(&FinanceChart::addLineIndicator), noTag);
    c.method<
        "addBarIndicator(height as integer, data() as double, ColorValue as integer|color, "
        "name as string) as QlpXYChartXRV">(with<Pixels, DoubleArray, int, const char*>(&FinanceChart::addBarIndicator),
                                            noTag);
    c.method<
        "addLineIndicator(chart as QlpXYChartXRV, data() as double, ColorValue as integer|color, "
        "name as string) as QlpLineLayerXRV">(
        [](FinanceChart& chart, Panel panel, DoubleArray data, int color, const char* name) {
            return chart.addLineIndicator(panel.get(), data, color, name);
        },
        noTag);
    c.method<
        "addBarIndicator(chart as QlpXYChartXRV, data() as double, ColorValue as integer|color, "
        "name as string) as QlpBarLayerXRV">(
        [](FinanceChart& chart, Panel panel, DoubleArray data, int color, const char* name) {
            return chart.addBarIndicator(panel.get(), data, color, name);
        },
        noTag);
    c.method<
        "addThreshold(chart as QlpXYChartXRV, layer as QlpLineLayerXRV, topRange as double, "
        "topColor as integer|color, bottomRange as double, bottomColor as integer|color)">(
        [](FinanceChart& chart, Panel panel, Line layer, double top, int topColor, double bottom, int bottomColor) {
            chart.addThreshold(panel.get(), layer.get(), top, topColor, bottom, bottomColor);
        },
        noTag);
}

void declarePriceLines(Builder& c) {
    c.method<"addSimpleMovingAvg(period as integer, ColorValue as integer|color) as QlpLineLayerXRV">(
        &FinanceChart::addSimpleMovingAvg, noTag);
    c.method<"addExpMovingAvg(period as integer, ColorValue as integer|color) as QlpLineLayerXRV">(
        &FinanceChart::addExpMovingAvg, noTag);
    c.method<"addTriMovingAvg(period as integer, ColorValue as integer|color) as QlpLineLayerXRV">(
        &FinanceChart::addTriMovingAvg, noTag);
    c.method<"addWeightedMovingAvg(period as integer, ColorValue as integer|color) as QlpLineLayerXRV">(
        &FinanceChart::addWeightedMovingAvg, noTag);
    c.method<"addMedianPrice(ColorValue as integer|color) as QlpLineLayerXRV">(&FinanceChart::addMedianPrice, noTag);
    c.method<"addTypicalPrice(ColorValue as integer|color) as QlpLineLayerXRV">(&FinanceChart::addTypicalPrice, noTag);
    c.method<"addWeightedClose(ColorValue as integer|color) as QlpLineLayerXRV">(&FinanceChart::addWeightedClose,
                                                                                 noTag);
    c.method<"addCloseLine(ColorValue as integer|color) as QlpLineLayerXRV">(&FinanceChart::addCloseLine, noTag);
    c.method<
        "addParabolicSAR(accInitial as double, accIncrement as double, accMaximum as double, "
        "symbolType as integer, symbolSize as integer, fillColor as integer|color, "
        "edgeColor as integer|color) as QlpLineLayerXRV">(
        with<double, double, double, int, SymbolSize, int, int>(&FinanceChart::addParabolicSAR), noTag);
}

// Channels on the main panel, and their widths on panels of their own.
void declareChannels(Builder& c) {
    // The band width is a count of deviations, not pixels: it passes unscaled, as in addBollingerWidth.
    c.method<
        "addBollingerBand(period as integer, bandWidth as double, lineColor as integer|color, "
        "FillColor as integer|color) as QlpInterLineLayerXRV">(&FinanceChart::addBollingerBand, noTag);
    c.method<
        "addDonchianChannel(period as integer, lineColor as integer|color, "
        "FillColor as integer|color) as QlpInterLineLayerXRV">(&FinanceChart::addDonchianChannel, noTag);
    c.method<
        "addEnvelop(period as integer, range as double, lineColor as integer|color, "
        "FillColor as integer|color) as QlpInterLineLayerXRV">(&FinanceChart::addEnvelop, noTag);
    c.method<
        "addBollingerWidth(height as integer, period as integer, width as double, "
        "colorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, double, int>(&FinanceChart::addBollingerWidth), noTag);
    c.method<"addDonchianWidth(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addDonchianWidth), noTag);
}

// Directional movement, true range and Aroon.
void declareDirectionalIndicators(Builder& c) {
    c.method<
        "addADX(height as integer, period as integer, posColor as integer|color, negColor as integer|color, "
        "ColorValue as integer|color) as QlpXYChartXRV">(with<Pixels, int, int, int, int>(&FinanceChart::addADX),
                                                         noTag);
    c.method<
        "addATR(height as integer, period as integer, color1 as integer|color, "
        "color2 as integer|color) as QlpXYChartXRV">(with<Pixels, int, int, int>(&FinanceChart::addATR), noTag);
    c.method<
        "addAroon(height as integer, period as integer, upColor as integer|color, "
        "downColor as integer|color) as QlpXYChartXRV">(with<Pixels, int, int, int>(&FinanceChart::addAroon), noTag);
    c.method<"addAroonOsc(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addAroonOsc), noTag);
}

// Close location and volume flow.
void declareVolumeFlowIndicators(Builder& c) {
    c.method<"addCLV(height as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int>(&FinanceChart::addCLV), noTag);
    c.method<"addAccDist(height as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int>(&FinanceChart::addAccDist), noTag);
    c.method<"addChaikinMoneyFlow(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addChaikinMoneyFlow), noTag);
    c.method<"addChaikinOscillator(height as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int>(&FinanceChart::addChaikinOscillator), noTag);
    c.method<
        "addEaseOfMovement(height as integer, period as integer, ColorValue1 as integer|color, "
        "ColorValue2 as integer|color) as QlpXYChartXRV">(with<Pixels, int, int, int>(&FinanceChart::addEaseOfMovement),
                                                          noTag);
}

void declarePriceOscillators(Builder& c) {
    c.method<
        "addCCI(height as integer, period as integer, ColorValue as integer|color, range as double, "
        "upColor as integer|color, downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, double, int, int>(&FinanceChart::addCCI), noTag);
    c.method<"addDPO(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addDPO), noTag);
    c.method<
        "addFastStochastic(height as integer, period1 as integer, period2 as integer, "
        "ColorValue1 as integer|color, ColorValue2 as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int, int>(&FinanceChart::addFastStochastic), noTag);
    c.method<
        "addChaikinVolatility(height as integer, period1 as integer, period2 as integer, "
        "ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int>(&FinanceChart::addChaikinVolatility), noTag);
}

// Oscillators with a signal line and a divergence histogram.
void declareSignalLineOscillators(Builder& c) {
    c.method<
        "addMACD(height as integer, period1 as integer, period2 as integer, period3 as integer, "
        "ColorValue as integer|color, signalColor as integer|color, divColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int, int, int, int>(&FinanceChart::addMACD), noTag);
    c.method<
        "addPPO(height as integer, period1 as integer, period2 as integer, period3 as integer, "
        "ColorValue as integer|color, signalColor as integer|color, divColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int, int, int, int>(&FinanceChart::addPPO), noTag);
    c.method<
        "addPVO(height as integer, period1 as integer, period2 as integer, period3 as integer, "
        "ColorValue as integer|color, signalColor as integer|color, divColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int, int, int, int>(&FinanceChart::addPVO), noTag);
}

// Oscillators between fixed bounds, with zones beyond a range of them.
void declareBoundedOscillators(Builder& c) {
    c.method<
        "addRSI(height as integer, period as integer, ColorValue as integer|color, range as double, "
        "upColor as integer|color, downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, double, int, int>(&FinanceChart::addRSI), noTag);
    c.method<
        "addStochRSI(height as integer, period as integer, ColorValue as integer|color, range as double, "
        "upColor as integer|color, downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, double, int, int>(&FinanceChart::addStochRSI), noTag);
    c.method<
        "addSlowStochastic(height as integer, period1 as integer, period2 as integer, "
        "ColorValue1 as integer|color, ColorValue2 as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int, int>(&FinanceChart::addSlowStochastic), noTag);
    c.method<
        "addWilliamR(height as integer, period as integer, ColorValue as integer|color, range as double, "
        "upColor as integer|color, downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, double, int, int>(&FinanceChart::addWilliamR), noTag);
    c.method<
        "addMFI(height as integer, period as integer, ColorValue as integer|color, range as double, "
        "upColor as integer|color, downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, double, int, int>(&FinanceChart::addMFI), noTag);
    c.method<
        "addUltimateOscillator(height as integer, period1 as integer, period2 as integer, period3 as integer, "
        "ColorValue as integer|color, range as double, upColor as integer|color, "
        "downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int, int, double, int, int>(&FinanceChart::addUltimateOscillator), noTag);
}

void declareVolumeIndexes(Builder& c) {
    c.method<"addOBV(height as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int>(&FinanceChart::addOBV), noTag);
    c.method<"addPVT(height as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int>(&FinanceChart::addPVT), noTag);
    c.method<
        "addNVI(height as integer, period as integer, ColorValue as integer|color, "
        "signalColor as integer|color) as QlpXYChartXRV">(with<Pixels, int, int, int>(&FinanceChart::addNVI), noTag);
    c.method<
        "addPVI(height as integer, period as integer, ColorValue as integer|color, "
        "signalColor as integer|color) as QlpXYChartXRV">(with<Pixels, int, int, int>(&FinanceChart::addPVI), noTag);
}

void declareSingleLineIndicators(Builder& c) {
    c.method<"addMomentum(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addMomentum), noTag);
    c.method<"addROC(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addROC), noTag);
    c.method<"addTRIX(height as integer, Period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addTRIX), noTag);
    c.method<"addPerformance(height as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int>(&FinanceChart::addPerformance), noTag);
    c.method<"addStdDev(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addStdDev), noTag);
    c.method<
        "addMassIndex(height as integer, ColorValue as integer|color, upColor as integer|color, "
        "downColor as integer|color) as QlpXYChartXRV">(with<Pixels, int, int, int>(&FinanceChart::addMassIndex),
                                                        noTag);
}

void declare(Builder& c) {
    declareConstructor(c);
    declareSettings(c);
    declareData(c);
    declarePanels(c);
    declarePriceLayers(c);
    declareGenericIndicators(c);
    declarePriceLines(c);
    declareChannels(c);
    // The indicator panels, in the groups in which the finance chart computes them.
    declareDirectionalIndicators(c);
    declareVolumeFlowIndicators(c);
    declarePriceOscillators(c);
    declareSignalLineOscillators(c);
    declareBoundedOscillators(c);
    declareVolumeIndexes(c);
    declareSingleLineIndicators(c);
}

const HostClass kClass("QlpFinanceChartXRV", "financechart", declare);

}  // namespace
}  // namespace qlx::plugin
