// The technical indicators of a finance chart: each takes its series from finance/indicators/ and places it.
#include "abc/array_math.h"
#include "abc/axis.h"
#include "abc/data_set.h"
#include "abc/line_layer.h"
#include "abc/xy_chart.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "finance/finance_chart.h"
#include "finance/indicators/indicators.h"

namespace abc {
namespace {

namespace fin = qlx::finance;

/// An integer as "%d" writes it.
std::string text(int value) {
    return qlx::NumberText::integer(value).str();
}

/// A double as "%g" writes it.
std::string text(double value) {
    // The argument's type picks the overload, so an int period and a double width can stand side
    // by side in one label. A width of 2.0 reads "2", and 0.07 * 100, which is slightly above 7 in
    // binary, still reads "7" because "%g" keeps six significant digits.
    return qlx::NumberText::general(value).str();
}

}  // namespace

qlx::finance::Prices FinanceChart::prices() const {
    // The members are filled by position: high, low, open, close, volume. Two swapped entries
    // would still compile, as they are passed on as the same kind of series, and would skew each
    // indicator that reads them.
    return {highData_, lowData_, openData_, closeData_, volData_};
}

// Pins the axis to a fixed range for oscillators whose bounds are known, so that the same reading
// sits at the same height whatever the data. Indicators without such bounds leave the axis to
// scale itself.
void FinanceChart::setScale(XYChart* panel, double lower, double upper) {
    panel->yAxis()->setLinearScale(lower, upper, 0, 0);
}

// Price lines on the main panel.

LineLayer* FinanceChart::addSimpleMovingAvg(int period, int color) {
    // The price lines share the main panel and cannot make one themselves. Until it exists they
    // add nothing and return null, so a caller must check the result before styling the line.
    if (!mainPanel_) return nullptr;
    // The joined name is a temporary that lives to the end of this statement. That is long enough,
    // because addLineIndicator builds its own legend string from the pointer before it returns.
    return addLineIndicator(mainPanel_, fin::simpleMovingAverage(closeData_, period), color,
                            ("SMA (" + text(period) + ")").c_str());
}

LineLayer* FinanceChart::addExpMovingAvg(int period, int color) {
    if (!mainPanel_) return nullptr;
    // A period below 1 gives a series of missing values, and the layer is added all the same. A
    // period longer than the series is accepted here, unlike in the weighted average, since only
    // the smoothing factor depends on it.
    return addLineIndicator(mainPanel_, fin::exponentialMovingAverage(closeData_, period), color,
                            ("EMA (" + text(period) + ")").c_str());
}

LineLayer* FinanceChart::addTriMovingAvg(int period, int color) {
    if (!mainPanel_) return nullptr;
    // The average is taken twice with a window of period / 2 + 1. A period of 5 gives two passes
    // of 3, which together reach over 3 + 3 - 1 = 5 values; a period of 4 also gives passes of 3,
    // so it draws the same line as 5.
    return addLineIndicator(mainPanel_, fin::triangularMovingAverage(closeData_, period), color,
                            ("TMA (" + text(period) + ")").c_str());
}

LineLayer* FinanceChart::addWeightedMovingAvg(int period, int color) {
    if (!mainPanel_) return nullptr;
    // The newest close weighs `period` and the oldest 1, and the sum is divided by period *
    // (period + 1) / 2. Closes 1, 2, 3 with period 3 give (1 + 4 + 9) / 6 = 2.33. A period below 1
    // or above the number of closes gives only missing values, while a missing close stays a gap
    // and is not taken into the window.
    return addLineIndicator(mainPanel_, fin::weightedMovingAverage(closeData_, period), color,
                            ("WMA (" + text(period) + ")").c_str());
}

LineLayer* FinanceChart::addMedianPrice(int color) {
    if (!mainPanel_) return nullptr;
    // Half the sum of high and low: a high of 12 and a low of 8 give 10. The close plays no part.
    return addLineIndicator(mainPanel_, fin::medianPrice(prices()), color, "Median Price");
}

LineLayer* FinanceChart::addTypicalPrice(int color) {
    if (!mainPanel_) return nullptr;
    // A third of high, low and close together: 12, 8 and 11 give 31 / 3 = 10.33.
    return addLineIndicator(mainPanel_, fin::typicalPrice(prices()), color, "Typical Price");
}

LineLayer* FinanceChart::addWeightedClose(int color) {
    if (!mainPanel_) return nullptr;
    // The close is added twice and the sum divided by 4, so it counts as much as high and low
    // together: 12, 8 and 11 give 42 / 4 = 10.5.
    return addLineIndicator(mainPanel_, fin::weightedClose(prices()), color, "Weighted Close");
}

LineLayer* FinanceChart::addCloseLine(int color) {
    if (!mainPanel_) return nullptr;
    return addLineIndicator(mainPanel_, closeData_, color, "Closing Price");
}

LineLayer* FinanceChart::addParabolicSAR(double accInitial, double accIncrement, double accMaximum, int symbolType,
                                         int symbolSize, int fillColor, int edgeColor) {
    if (!mainPanel_) return nullptr;
    const Series sar = fin::parabolicSAR(prices(), accInitial, accIncrement, accMaximum);
    // The series is placed twice: this layer carries the legend name, the next one the symbols.
    // The result can be used at once because addLineIndicator returns null only for a null panel,
    // which is ruled out above.
    addLineIndicator(mainPanel_, sar, fillColor, "Parabolic SAR")->setLineWidth(0);
    LineLayer* symbols = addLineIndicator(mainPanel_, sar, fillColor, "");
    symbols->setLineWidth(0);
    symbols->getDataSet(0)->setDataSymbol(symbolType, symbolSize, fillColor, edgeColor, 1);
    // The caller gets the layer with the symbols, so later styling reaches them and not the named
    // layer.
    return symbols;
}

// Channels and their widths.

InterLineLayer* FinanceChart::addBollingerBand(int period, double bandWidth, int lineColor, int fillColor) {
    if (!mainPanel_) return nullptr;
    // The lines lie bandWidth standard deviations above and below the moving average. A lower
    // value that is not above 0 becomes 0: with an average of 10, a deviation of 6 and a width of
    // 2, the upper line is at 22 and the lower at 0 instead of -2.
    const fin::Band band = fin::bollingerBand(closeData_, period, bandWidth);
    // This text is only the start of the legend entry. addBand appends the latest lower and upper
    // values to it.
    return addBand(band.upper, band.lower, lineColor, fillColor,
                   ("Bollinger (" + text(period) + ", " + text(bandWidth) + ")").c_str());
}

InterLineLayer* FinanceChart::addDonchianChannel(int period, int lineColor, int fillColor) {
    if (!mainPanel_) return nullptr;
    // The upper line is the highest high and the lower line the lowest low of the moving window.
    // The closes are not used, so the channel encloses the whole range of the bars.
    const fin::Band band = fin::donchianChannel(prices(), period);
    return addBand(band.upper, band.lower, lineColor, fillColor, ("Donchian (" + text(period) + ")").c_str());
}

InterLineLayer* FinanceChart::addEnvelop(int period, double range, int lineColor, int fillColor) {
    if (!mainPanel_) return nullptr;
    // `range` is a fraction, not a percentage: 0.1 places the lines at 1.1 and 0.9 times the
    // moving average, so an average of 50 gives 55 and 45. Only the label multiplies it by 100 and
    // shows 10%.
    const fin::Band band = fin::envelope(closeData_, period, range);
    return addBand(band.upper, band.lower, lineColor, fillColor,
                   ("Envelop (SMA " + text(period) + " +/- " + text(range * 100) + "%)").c_str());
}

XYChart* FinanceChart::addBollingerWidth(int height, int period, double width, int color) {
    // The width is the deviation times twice `width`: a deviation of 3 and a width of 2 give 12.
    // It is not cut at zero as the lower line of the band is, so it can exceed the gap drawn by
    // addBollingerBand. The int as first argument selects the overload that opens a new panel.
    return addLineIndicator(height, fin::bollingerWidth(closeData_, period, width), color,
                            ("Bollinger Width (" + text(period) + ", " + text(width) + ")").c_str());
}

XYChart* FinanceChart::addDonchianWidth(int height, int period, int color) {
    // Highest high minus lowest low over the same window as addDonchianChannel, so with equal
    // periods the value is the height of that channel.
    return addLineIndicator(height, fin::donchianWidth(prices(), period), color,
                            ("Donchian Width (" + text(period) + ")").c_str());
}

// Directional movement, true range and Aroon.

XYChart* FinanceChart::addADX(int height, int period, int posColor, int negColor, int color) {
    const fin::Directional lines = fin::averageDirectionalIndex(prices(), period);
    // The panel is opened once and its pointer handed to each line, so the three share one axis
    // and can be compared. Passing `height` to addLineIndicator instead would open a panel for
    // each.
    XYChart* panel = addIndicator(height);
    addLineIndicator(panel, lines.plusDI, posColor, ("+DI (" + text(period) + ")").c_str());
    addLineIndicator(panel, lines.minusDI, negColor, ("-DI (" + text(period) + ")").c_str());
    addLineIndicator(panel, lines.adx, color, ("ADX (" + text(period) + ")").c_str());
    return panel;
}

XYChart* FinanceChart::addATR(int height, int period, int color1, int color2) {
    XYChart* panel = addIndicator(height);
    addLineIndicator(panel, fin::trueRange(prices()), color1, "True Range");
    addLineIndicator(panel, fin::averageTrueRange(prices(), period), color2,
                     ("Average True Range (" + text(period) + ")").c_str());
    return panel;
}

XYChart* FinanceChart::addAroon(int height, int period, int upColor, int downColor) {
    XYChart* panel = addIndicator(height);
    // The up line is computed from the highs alone and the down line from the lows alone. Swapping
    // the inputs would still compile.
    addLineIndicator(panel, fin::aroonUp(highData_, period), upColor, "Aroon Up");
    addLineIndicator(panel, fin::aroonDown(lowData_, period), downColor, "Aroon Down");
    setScale(panel, 0, 100);
    return panel;
}

XYChart* FinanceChart::addAroonOsc(int height, int period, int color) {
    ArrayMath oscillator(fin::aroonUp(highData_, period));
    // subArray changes `oscillator` in place, so result() must be read after it. An up value of 80
    // and a down value of 30 give 50.
    oscillator.subArray(fin::aroonDown(lowData_, period));
    XYChart* panel =
        addLineIndicator(height, oscillator.result(), color, ("Aroon Oscillator (" + text(period) + ")").c_str());
    // Both parts run from 0 to 100, so their difference can reach from -100 to 100.
    setScale(panel, -100, 100);
    return panel;
}

// Close location and volume flow.

XYChart* FinanceChart::addCLV(int height, int color) {
    return addLineIndicator(height, fin::closeLocationValue(prices()), color, "Close Location Value");
}

XYChart* FinanceChart::addAccDist(int height, int color) {
    return addLineIndicator(height, fin::accumulationDistribution(prices()), color, "Accumulation/Distribution");
}

XYChart* FinanceChart::addChaikinMoneyFlow(int height, int period, int color) {
    return addBarIndicator(height, fin::chaikinMoneyFlow(prices(), period), color,
                           ("Chaikin Money Flow (" + text(period) + ")").c_str());
}

XYChart* FinanceChart::addChaikinOscillator(int height, int color) {
    return addLineIndicator(height, fin::chaikinOscillator(prices()), color, "Chaikin Oscillator");
}

XYChart* FinanceChart::addEaseOfMovement(int height, int period, int color1, int color2) {
    // Kept in a local because it serves twice, as the first line and as the input of the second.
    // The first call opens the panel, and the second draws on the panel it returned.
    const Series emv = fin::easeOfMovement(prices());
    XYChart* panel = addLineIndicator(height, emv, color1, "EMV");
    addLineIndicator(panel, fin::simpleMovingAverage(emv, period), color2, ("EMV EMA (" + text(period) + ")").c_str());
    return panel;
}

// Price oscillators.

XYChart* FinanceChart::addCCI(int height, int period, int color, double range, int upColor, int downColor) {
    XYChart* panel = addIndicator(height);
    // The panel is opened by hand and the pointer overload used because addThreshold needs the
    // line layer. The overload that takes a height returns only the panel.
    LineLayer* line = addLineIndicator(panel, fin::commodityChannelIndex(prices(), period), color,
                                       ("CCI (" + text(period) + ")").c_str());
    // The marks are symmetric about zero: a range of 100 puts them at 100 and -100. No scale is
    // set, as this index has no fixed bounds.
    addThreshold(panel, line, range, upColor, -range, downColor);
    return panel;
}

XYChart* FinanceChart::addDPO(int height, int period, int color) {
    return addLineIndicator(height, fin::detrendedPriceOscillator(closeData_, period), color,
                            ("DPO (" + text(period) + ")").c_str());
}

XYChart* FinanceChart::addFastStochastic(int height, int period1, int period2, int color1, int color2) {
    // %K is computed once over period1, and %D is its simple moving average over period2. The two
    // periods therefore act one after the other, and a larger period2 smooths %D without changing
    // %K.
    const Series k = fin::fastStochastic(prices(), period1);
    XYChart* panel = addLineIndicator(height, k, color1, ("Fast Stochastic %K (" + text(period1) + ")").c_str());
    addLineIndicator(panel, fin::simpleMovingAverage(k, period2), color2, ("%D (" + text(period2) + ")").c_str());
    setScale(panel, 0, 100);
    return panel;
}

XYChart* FinanceChart::addChaikinVolatility(int height, int period1, int period2, int color) {
    return addLineIndicator(height, fin::chaikinVolatility(prices(), period1, period2), color,
                            ("Chaikin Volatility (" + text(period1) + ", " + text(period2) + ")").c_str());
}

// Signal-line oscillators.

XYChart* FinanceChart::addSignalOscillator(int height, DoubleArray source, bool percentage, const char* name,
                                           const char* signalName, int period1, int period2, int period3, int color,
                                           int signalColor, int divColor) {
    // MACD, PPO and PVO share this body and differ in source, labels and the percentage flag. The
    // first two periods belong to the main line and the third to its signal line, as the labels
    // show: periods 26, 12 and 9 give "MACD (26, 12)" and "EXP (9)".
    const fin::SignalLines lines = fin::signalOscillator(source, period1, period2, period3, percentage);
    XYChart* panel = addIndicator(height);
    addLineIndicator(panel, lines.line, color,
                     (std::string(name) + " (" + text(period1) + ", " + text(period2) + ")").c_str());
    addLineIndicator(panel, lines.signal, signalColor, (std::string(signalName) + " (" + text(period3) + ")").c_str());
    // The divergence is drawn as bars on the same panel, which keeps it distinct from the two
    // lines it is read against.
    addBarIndicator(panel, lines.divergence, divColor, "Divergence");
    return panel;
}

XYChart* FinanceChart::addMACD(int height, int period1, int period2, int period3, int color, int signalColor,
                               int divColor) {
    // With the flag false the result stays in price units, so its size grows with the price level.
    return addSignalOscillator(height, closeData_, false, "MACD", "EXP", period1, period2, period3, color, signalColor,
                               divColor);
}

XYChart* FinanceChart::addPPO(int height, int period1, int period2, int period3, int color, int signalColor,
                              int divColor) {
    // The same closes as for MACD, but as a percentage, which makes instruments with different
    // price levels comparable.
    return addSignalOscillator(height, closeData_, true, "PPO", "EMA", period1, period2, period3, color, signalColor,
                               divColor);
}

XYChart* FinanceChart::addPVO(int height, int period1, int period2, int period3, int color, int signalColor,
                              int divColor) {
    // The source is the volumes, not the closes. This is the one difference from addPPO apart from
    // the label.
    return addSignalOscillator(height, volData_, true, "PVO", "EMA", period1, period2, period3, color, signalColor,
                               divColor);
}

// Bounded oscillators.

XYChart* FinanceChart::addRSI(int height, int period, int color, double range, int upColor, int downColor) {
    XYChart* panel = addIndicator(height);
    LineLayer* line = addLineIndicator(panel, fin::relativeStrengthIndex(closeData_, period), color,
                                       ("RSI (" + text(period) + ")").c_str());
    // The marks lie at equal distances from the middle of the scale: a range of 20 gives 70 and
    // 30. Passing 0 leaves them out, and 50 or more does too, since the marks would then fall on
    // or outside the ends of the 0 to 100 axis.
    if (range > 0 && range < 50) addThreshold(panel, line, 50 + range, upColor, 50 - range, downColor);
    setScale(panel, 0, 100);
    return panel;
}

XYChart* FinanceChart::addStochRSI(int height, int period, int color, double range, int upColor, int downColor) {
    XYChart* panel = addIndicator(height);
    LineLayer* line = addLineIndicator(panel, fin::stochasticRSI(closeData_, period), color,
                                       ("StochRSI (" + text(period) + ")").c_str());
    // The same rule as in addRSI: a range of 30 gives marks at 80 and 20, and a range outside 0 to
    // 50 draws the line alone.
    if (range > 0 && range < 50) addThreshold(panel, line, 50 + range, upColor, 50 - range, downColor);
    setScale(panel, 0, 100);
    return panel;
}

XYChart* FinanceChart::addSlowStochastic(int height, int period1, int period2, int color1, int color2) {
    // The layout matches addFastStochastic; only the %K series differs. Here too %D is averaged
    // from the %K already computed.
    const Series k = fin::slowStochastic(prices(), period1);
    XYChart* panel = addLineIndicator(height, k, color1, ("Slow Stochastic %K (" + text(period1) + ")").c_str());
    addLineIndicator(panel, fin::simpleMovingAverage(k, period2), color2, ("%D (" + text(period2) + ")").c_str());
    setScale(panel, 0, 100);
    return panel;
}

XYChart* FinanceChart::addWilliamR(int height, int period, int color, double range, int upColor, int downColor) {
    XYChart* panel = addIndicator(height);
    LineLayer* line = addLineIndicator(panel, fin::williamsR(prices(), period), color, "William %R");
    // This scale runs from -100 to 0, so its middle is -50, not 50. A range of 30 puts the marks
    // at -20 and -80.
    addThreshold(panel, line, range - 50, upColor, -50 - range, downColor);
    setScale(panel, -100, 0);
    return panel;
}

XYChart* FinanceChart::addMFI(int height, int period, int color, double range, int upColor, int downColor) {
    XYChart* panel = addIndicator(height);
    LineLayer* line = addLineIndicator(panel, fin::moneyFlowIndex(prices(), period), color,
                                       ("Money Flow Index (" + text(period) + ")").c_str());
    // Centered on 50: a range of 30 marks 80 and 20.
    addThreshold(panel, line, 50 + range, upColor, 50 - range, downColor);
    setScale(panel, 0, 100);
    return panel;
}

XYChart* FinanceChart::addUltimateOscillator(int height, int period1, int period2, int period3, int color, double range,
                                             int upColor, int downColor) {
    XYChart* panel = addIndicator(height);
    LineLayer* line = addLineIndicator(
        panel, fin::ultimateOscillator(prices(), period1, period2, period3), color,
        ("Ultimate Oscillator (" + text(period1) + ", " + text(period2) + ", " + text(period3) + ")").c_str());
    // A range of 20 gives marks at 70 and 30. The three periods shape only the line and its label.
    addThreshold(panel, line, 50 + range, upColor, 50 - range, downColor);
    setScale(panel, 0, 100);
    return panel;
}

// Volume indexes.

XYChart* FinanceChart::addOBV(int height, int color) {
    return addLineIndicator(height, fin::onBalanceVolume(prices()), color, "OBV");
}

XYChart* FinanceChart::addPVT(int height, int color) {
    return addLineIndicator(height, fin::priceVolumeTrend(prices()), color, "PVT");
}

XYChart* FinanceChart::addVolumeIndex(int height, int period, int color, int signalColor, bool onFall) {
    // One flag picks both the series and the name, so the two must stay in step: true for the
    // index that moves when volume falls, false for the one that moves when it rises.
    const Series index = fin::volumeIndex(prices(), onFall);
    const std::string name = onFall ? "NVI" : "PVI";
    XYChart* panel = addLineIndicator(height, index, color, name.c_str());
    // The average is drawn only if the series is longer than the period. With 200 values and a
    // period of 255 the panel holds the index alone, without a legend entry for a line that would
    // have no points. The size is cast to int so that the comparison stays signed.
    if (period < static_cast<int>(index.size()))
        addLineIndicator(panel, fin::simpleMovingAverage(index, period), signalColor,
                         (name + " SMA (" + text(period) + ")").c_str());
    return panel;
}

XYChart* FinanceChart::addNVI(int height, int period, int color, int signalColor) {
    return addVolumeIndex(height, period, color, signalColor, true);
}

XYChart* FinanceChart::addPVI(int height, int period, int color, int signalColor) {
    return addVolumeIndex(height, period, color, signalColor, false);
}

// Single-line indicators.

XYChart* FinanceChart::addMomentum(int height, int period, int color) {
    return addLineIndicator(height, fin::momentum(closeData_, period), color,
                            ("Momentum (" + text(period) + ")").c_str());
}

XYChart* FinanceChart::addROC(int height, int period, int color) {
    return addLineIndicator(height, fin::rateOfChange(closeData_, period), color,
                            ("ROC (" + text(period) + ")").c_str());
}

XYChart* FinanceChart::addTRIX(int height, int period, int color) {
    return addLineIndicator(height, fin::trix(closeData_, period), color, ("TRIX (" + text(period) + ")").c_str());
}

XYChart* FinanceChart::addPerformance(int height, int color) {
    const double base = firstValidClose();
    // Without a valid close there is nothing to measure against. An empty panel is still returned,
    // so the caller gets a panel of the requested height as usual and not null.
    if (base == qlx::NoValue) return addIndicator(height);
    return addLineIndicator(height, fin::performance(closeData_, base), color, "Performance");
}

XYChart* FinanceChart::addStdDev(int height, int period, int color) {
    return addLineIndicator(height, fin::movingStdDev(closeData_, period), color,
                            ("Moving StdDev (" + text(period) + ")").c_str());
}

XYChart* FinanceChart::addMassIndex(int height, int color, int upColor, int downColor) {
    XYChart* panel = addLineIndicator(height, fin::massIndex(prices()), color, "Mass Index");
    // The levels are fixed because the usual reading of this index is a rise above 27 followed by
    // a fall below 26.5. The marks carry no text and no fill, unlike those of addThreshold.
    panel->yAxis()->addMark(27, upColor, nullptr, nullptr, 8);
    panel->yAxis()->addMark(26.5, downColor, nullptr, nullptr, 8);
    return panel;
}

}  // namespace abc
