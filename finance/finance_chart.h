#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abc/multi_chart.h"
#include "engine/base/arrays.h"
#include "engine/base/numeric.h"

namespace qlx::finance {
struct Prices;
}  // namespace qlx::finance

namespace abc {

class Axis;
class BarLayer;
class CandleStickLayer;
class HLOCLayer;
class InterLineLayer;
class LineLayer;
class TextBox;
class XYChart;

/// A price chart: a main price panel and indicator panels of one width, stacked on one time axis, built from the public
/// interface alone. Settings take effect on the panels and layers made after them; the date-label settings only through
/// the first panel. The chart owns its panels and every layer on them.
///
/// Operations that work on the main panel return null and add nothing before `addMainChart`. Periods reach the array
/// calculator as given, except where a period below 1 would divide by zero or make no smoothing factor: that indicator
/// then has no values (see finance/indicators/indicators.h).
class FinanceChart : public MultiChart {
public:
    using Series = std::vector<double>;

    explicit FinanceChart(int width);
    ~FinanceChart() override;

    // Settings.
    void enableAntiAlias(bool antiAlias);
    void setMargins(int leftMargin, int topMargin, int rightMargin, int bottomMargin);
    void setPlotAreaStyle(int bgColor, int majorHGridColor, int majorVGridColor, int minorHGridColor,
                          int minorVGridColor);
    void setPlotAreaBorder(int borderColor, int borderGap);
    void setLegendStyle(const char* font, double fontSize, int fontColor, int bgColor);
    void setXAxisStyle(const char* font, double fontSize, int fontColor, double fontAngle);
    void setYAxisStyle(const char* font, double fontSize, int fontColor, int axisMargin);
    void setAxisOnRight(bool b);
    /// Also switches the main panel's y axis at once, when there is one.
    void setLogScale(bool b);
    /// A negative spacing is stored as 0.
    void setDateLabelSpacing(int labelSpacing);
    /// Null keeps the current text.
    void setNumberLabelFormat(const char* formatString);
    void setToolTipDateFormat(const char* monthFormat, const char* dayFormat, const char* hourFormat);
    void setDateLabelFormat(const char* yearFormat, const char* firstMonthFormat, const char* otherMonthFormat,
                            const char* firstDayFormat, const char* otherDayFormat, const char* firstHourFormat,
                            const char* otherHourFormat);

    // Data.
    /// Copies the series; the volumes are divided into the units K, M or B by their largest value.
    void setData(DoubleArray timeStamps, DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                 DoubleArray closeData, DoubleArray volData, int extraPoints);
    /// The tooltip date format that suits the mean step of the time stamps.
    std::string getToolTipDateFormat() const;
    TextBox* addPlotAreaTitle(int alignment, const char* text);

    // Panels.
    XYChart* addMainChart(int height);
    XYChart* addIndicator(int height);
    /// An axis showing prices as percentages of the first usable close, or null when there is none.
    Axis* setPercentageAxis();
    XYChart* mainChart() const { return mainPanel_; }
    XYChart* currentChart() const { return currentPanel_; }

    // Price and generic layers.
    CandleStickLayer* addCandleStick(int upColor, int downColor);
    HLOCLayer* addHLOC(int upColor, int downColor);
    LineLayer* addComparison(DoubleArray data, int color, const char* name);
    InterLineLayer* addBand(DoubleArray upperLine, DoubleArray lowerLine, int lineColor, int fillColor,
                            const char* name);
    LineLayer* addLineIndicator(XYChart* panel, DoubleArray data, int color, const char* name);
    BarLayer* addBarIndicator(XYChart* panel, DoubleArray data, int color, const char* name);
    XYChart* addLineIndicator(int height, DoubleArray data, int color, const char* name);
    XYChart* addBarIndicator(int height, DoubleArray data, int color, const char* name);
    /// Marks at both ranges, with the indicator's excursions beyond them filled; the lower zone layer.
    InterLineLayer* addThreshold(XYChart* panel, LineLayer* layer, double topRange, int topColor, double bottomRange,
                                 int bottomColor);
    BarLayer* addVolBars(int height, int upColor, int downColor, int flatColor);
    XYChart* addVolIndicator(int height, int upColor, int downColor, int flatColor);

    // Price lines on the main panel.
    LineLayer* addSimpleMovingAvg(int period, int color);
    LineLayer* addExpMovingAvg(int period, int color);
    LineLayer* addTriMovingAvg(int period, int color);
    LineLayer* addWeightedMovingAvg(int period, int color);
    LineLayer* addMedianPrice(int color);
    LineLayer* addTypicalPrice(int color);
    LineLayer* addWeightedClose(int color);
    LineLayer* addCloseLine(int color);
    LineLayer* addParabolicSAR(double accInitial, double accIncrement, double accMaximum, int symbolType,
                               int symbolSize, int fillColor, int edgeColor);

    // Channels on the main panel, and their widths.
    InterLineLayer* addBollingerBand(int period, double bandWidth, int lineColor, int fillColor);
    InterLineLayer* addDonchianChannel(int period, int lineColor, int fillColor);
    InterLineLayer* addEnvelop(int period, double range, int lineColor, int fillColor);
    XYChart* addBollingerWidth(int height, int period, double width, int color);
    XYChart* addDonchianWidth(int height, int period, int color);

    // Indicator panels.
    XYChart* addADX(int height, int period, int posColor, int negColor, int color);
    XYChart* addATR(int height, int period, int color1, int color2);
    XYChart* addAroon(int height, int period, int upColor, int downColor);
    XYChart* addAroonOsc(int height, int period, int color);
    XYChart* addCLV(int height, int color);
    XYChart* addAccDist(int height, int color);
    XYChart* addChaikinMoneyFlow(int height, int period, int color);
    XYChart* addChaikinOscillator(int height, int color);
    XYChart* addEaseOfMovement(int height, int period, int color1, int color2);
    XYChart* addCCI(int height, int period, int color, double range, int upColor, int downColor);
    XYChart* addDPO(int height, int period, int color);
    XYChart* addFastStochastic(int height, int period1, int period2, int color1, int color2);
    XYChart* addChaikinVolatility(int height, int period1, int period2, int color);
    XYChart* addMACD(int height, int period1, int period2, int period3, int color, int signalColor, int divColor);
    XYChart* addPPO(int height, int period1, int period2, int period3, int color, int signalColor, int divColor);
    XYChart* addPVO(int height, int period1, int period2, int period3, int color, int signalColor, int divColor);
    XYChart* addRSI(int height, int period, int color, double range, int upColor, int downColor);
    XYChart* addStochRSI(int height, int period, int color, double range, int upColor, int downColor);
    XYChart* addSlowStochastic(int height, int period1, int period2, int color1, int color2);
    XYChart* addWilliamR(int height, int period, int color, double range, int upColor, int downColor);
    XYChart* addMFI(int height, int period, int color, double range, int upColor, int downColor);
    XYChart* addUltimateOscillator(int height, int period1, int period2, int period3, int color, double range,
                                   int upColor, int downColor);
    XYChart* addOBV(int height, int color);
    XYChart* addPVT(int height, int color);
    XYChart* addNVI(int height, int period, int color, int signalColor);
    XYChart* addPVI(int height, int period, int color, int signalColor);
    XYChart* addMomentum(int height, int period, int color);
    XYChart* addROC(int height, int period, int color);
    XYChart* addTRIX(int height, int period, int color);
    XYChart* addPerformance(int height, int color);
    XYChart* addStdDev(int height, int period, int color);
    XYChart* addMassIndex(int height, int color, int upColor, int downColor);

    // What the layers read; for the host and the tests.
    const Series& timeStamps() const { return timeStamps_; }
    const Series& volumes() const { return volData_; }
    const std::string& volumeUnit() const { return volUnit_; }
    int extraPoints() const { return extraPoints_; }

    /// The name, then ": " and the last valid value in the number format; the name alone without one.
    std::string formatLegendText(const std::string& name, DoubleArray data);
    /// The extra image-map attribute of the price layers.
    std::string getToolTipFormat() const;
    /// The first close from the extra points on that is neither missing nor 0, or `NoValue`.
    double firstValidClose() const;

private:
    struct Style {
        bool antiAlias = true;
        bool logScale = false;
        bool axisOnRight = true;
        int leftMargin = 40, rightMargin = 40, topMargin = 30, bottomMargin = 35;
        int plotAreaBgColor = 0xFFFFFF;
        int plotAreaBorderColor = 0x888888;
        int plotAreaGap = 2;
        int majorHGridColor = 0xDDDDDD, minorHGridColor = 0xDDDDDD;
        int majorVGridColor = 0xDDDDDD, minorVGridColor = 0xDDDDDD;
        std::string legendFont = "normal";
        double legendFontSize = 8;
        int legendFontColor = static_cast<int>(0xFFFF0002);
        int legendBgColor = static_cast<int>(0x80CCCCCC);
        std::string yAxisFont = "normal";
        double yAxisFontSize = 8;
        int yAxisFontColor = static_cast<int>(0xFFFF0002);
        int yAxisMargin = 14;
        std::string xAxisFont = "normal";
        double xAxisFontSize = 8;
        int xAxisFontColor = static_cast<int>(0xFFFF0002);
        double xAxisFontAngle = 0;
    };
    struct DateFormats {
        std::string year = "{value|yyyy}";
        std::string firstMonth = "<*font=bold*>{value|mmm yy}";
        std::string otherMonth = "{value|mmm}";
        std::string firstDay = "<*font=bold*>{value|d mmm}";
        std::string otherDay = "{value|d}";
        std::string firstHour = "<*font=bold*>{value|d mmm\nh:nna}";
        std::string otherHour = "{value|h:nna}";
        std::string monthTip = "[{xLabel|mmm yyyy}]";
        std::string dayTip = "[{xLabel|mmm d, yyyy}]";
        std::string hourTip = "[{xLabel|mmm d, yyyy hh:nn:ss}]";
    };

    qlx::finance::Prices prices() const;
    /// Sums of pixel settings, which the host may give at any size, saturate.
    static int sum(std::int64_t a, std::int64_t b, std::int64_t c = 0) { return qlx::saturate(a + b + c); }
    int plotWidth() const { return sum(width_, -std::int64_t{style_.leftMargin}, -std::int64_t{style_.rightMargin}); }
    std::string format(double value);
    void configureYAxis(Axis* axis, int height);
    void setXAxisDateLabels(Axis* axis);
    void addPriceLegendKey(int upColor, int downColor, bool riseByOpen);
    BarLayer* addVolumeLayer(XYChart* panel, int height, int upColor, int downColor, int flatColor);
    /// The three lines of MACD, PPO and PVO on a new panel.
    XYChart* addSignalOscillator(int height, DoubleArray source, bool percentage, const char* name,
                                 const char* signalName, int period1, int period2, int period3, int color,
                                 int signalColor, int divColor);
    XYChart* addVolumeIndex(int height, int period, int color, int signalColor, bool onFall);
    void setScale(XYChart* panel, double lower, double upper);

    int width_;
    int totalHeight_ = 0;
    Style style_;
    DateFormats dates_;
    int labelSpacing_ = 50;
    std::string numberFormat_ = "P3";
    Series timeStamps_, highData_, lowData_, openData_, closeData_, volData_;
    std::string volUnit_;
    int extraPoints_ = 0;
    XYChart* mainPanel_ = nullptr;
    XYChart* currentPanel_ = nullptr;
    std::vector<std::unique_ptr<XYChart>> panels_;
};

}  // namespace abc
