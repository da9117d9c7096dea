// The finance chart: its settings, its data, its panels and the time axis that they share.
#include "finance/finance_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "abc/array_math.h"
#include "abc/axis.h"
#include "abc/functions.h"
#include "abc/legend_box.h"
#include "abc/plot_area.h"
#include "abc/text_box.h"
#include "abc/xy_chart.h"
#include "engine/base/numeric.h"

namespace abc {
namespace {

using qlx::NoValue;

// Keeps the settings and series of a price chart and stacks its panels. Most setters just store a
// value that addIndicator reads when it makes a panel, so settings and data have to come before
// the panels. The first panel works out the date labels, and each later one copies the x axis of
// the panel above, which is then hidden. addMainChart builds on addIndicator, and
// setPercentageAxis in turn needs the main panel and a usable close.
constexpr int kPaletteBackground = static_cast<int>(0xFFFF0000);
constexpr int kTransparent = static_cast<int>(0xFF000000);
constexpr int kSameAsLabels = -1;

// Label filter tags.
constexpr int kStartOfHour = 1, kStartOfDay = 2, kStartOfMonth = 4, kStartOfYear = 5;

constexpr double kDay = 86'400, kSixHours = 21'600, kWeek = 604'800, kThirtyDays = 2'592'000;

/// Stores a given text; null keeps the current one.
void replaceIfGiven(std::string& field, const char* text) {
    if (text) field = text;
}

}  // namespace

// The height starts at 1 because there is no panel yet; addIndicator sets the real size each time
// it adds one.
FinanceChart::FinanceChart(int width) : MultiChart(width, 1, kPaletteBackground, kTransparent, 0), width_(width) {
    setMainChart(this);
}

FinanceChart::~FinanceChart() = default;

void FinanceChart::enableAntiAlias(bool antiAlias) {
    style_.antiAlias = antiAlias;
}

void FinanceChart::setMargins(int leftMargin, int topMargin, int rightMargin, int bottomMargin) {
    style_.leftMargin = leftMargin;
    style_.topMargin = topMargin;
    style_.rightMargin = rightMargin;
    style_.bottomMargin = bottomMargin;
}

void FinanceChart::setPlotAreaStyle(int bgColor, int majorHGridColor, int majorVGridColor, int minorHGridColor,
                                    int minorVGridColor) {
    style_.plotAreaBgColor = bgColor;
    style_.majorHGridColor = majorHGridColor;
    style_.majorVGridColor = majorVGridColor;
    style_.minorHGridColor = minorHGridColor;
    style_.minorVGridColor = minorVGridColor;
}

void FinanceChart::setPlotAreaBorder(int borderColor, int borderGap) {
    style_.plotAreaBorderColor = borderColor;
    style_.plotAreaGap = borderGap;
}

void FinanceChart::setLegendStyle(const char* font, double fontSize, int fontColor, int bgColor) {
    // A std::string can't be assigned from a null pointer, hence orEmpty. Unlike the label
    // formats, a null font does not keep the current one.
    style_.legendFont = qlx::orEmpty(font);
    style_.legendFontSize = fontSize;
    style_.legendFontColor = fontColor;
    style_.legendBgColor = bgColor;
}

void FinanceChart::setXAxisStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    style_.xAxisFont = qlx::orEmpty(font);
    style_.xAxisFontSize = fontSize;
    style_.xAxisFontColor = fontColor;
    style_.xAxisFontAngle = fontAngle;
}

void FinanceChart::setYAxisStyle(const char* font, double fontSize, int fontColor, int axisMargin) {
    style_.yAxisFont = qlx::orEmpty(font);
    style_.yAxisFontSize = fontSize;
    style_.yAxisFontColor = fontColor;
    style_.yAxisMargin = axisMargin;
}

void FinanceChart::setAxisOnRight(bool b) {
    style_.axisOnRight = b;
}

void FinanceChart::setLogScale(bool b) {
    style_.logScale = b;
    // Without a main panel the flag is just stored; addMainChart calls this method again with it.
    if (!mainPanel_) return;
    // The casts give the null a type, which picks the overload that takes a text.
    if (b)
        mainPanel_->yAxis()->setLogScale(static_cast<const char*>(nullptr));
    else
        mainPanel_->yAxis()->setLinearScale(static_cast<const char*>(nullptr));
}

void FinanceChart::setDateLabelSpacing(int labelSpacing) {
    // A negative spacing would make the label step in setXAxisDateLabels negative; 0 gives a step
    // of 0 / w + 1 = 1.
    labelSpacing_ = std::max(labelSpacing, 0);
}

void FinanceChart::setNumberLabelFormat(const char* formatString) {
    replaceIfGiven(numberFormat_, formatString);
}

void FinanceChart::setToolTipDateFormat(const char* monthFormat, const char* dayFormat, const char* hourFormat) {
    replaceIfGiven(dates_.monthTip, monthFormat);
    replaceIfGiven(dates_.dayTip, dayFormat);
    replaceIfGiven(dates_.hourTip, hourFormat);
}

void FinanceChart::setDateLabelFormat(const char* yearFormat, const char* firstMonthFormat,
                                      const char* otherMonthFormat, const char* firstDayFormat,
                                      const char* otherDayFormat, const char* firstHourFormat,
                                      const char* otherHourFormat) {
    replaceIfGiven(dates_.year, yearFormat);
    replaceIfGiven(dates_.firstMonth, firstMonthFormat);
    replaceIfGiven(dates_.otherMonth, otherMonthFormat);
    replaceIfGiven(dates_.firstDay, firstDayFormat);
    replaceIfGiven(dates_.otherDay, otherDayFormat);
    replaceIfGiven(dates_.firstHour, firstHourFormat);
    replaceIfGiven(dates_.otherHour, otherHourFormat);
}

void FinanceChart::setData(DoubleArray timeStamps, DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                           DoubleArray closeData, DoubleArray volData, int extraPoints) {
    // Each copy is complete before it replaces the stored series, so a failed allocation leaves the old data whole.
    Series times = timeStamps.toVector(), high = highData.toVector(), low = lowData.toVector();
    Series open = openData.toVector(), close = closeData.toVector();
    ArrayMath volume(volData);
    const double largest = volume.max();
    // Finds the largest unit that the top volume reaches. For 2,500,000 the loop passes over
    // 1000^3 and stops at unit 2, so the volumes are divided by 1,000,000 and marked M. Exactly
    // 1000 already counts as K; below that the divisor is 1.
    int unit = 3;
    while (unit > 0 && std::pow(1000.0, unit) > largest) --unit;
    Series volumes = volume.divValue(std::pow(1000.0, unit)).result().toVector();

    timeStamps_ = std::move(times);
    highData_ = std::move(high);
    lowData_ = std::move(low);
    openData_ = std::move(open);
    closeData_ = std::move(close);
    volData_ = std::move(volumes);
    // Never negative, so that it can serve as an index into the series. It may still exceed their
    // length, which the readers check.
    extraPoints_ = std::max(extraPoints, 0);
    static constexpr const char* kUnits[] = {"", "K", "M", "B"};
    volUnit_ = kUnits[unit];
}

std::string FinanceChart::getToolTipDateFormat() const {
    const auto count = static_cast<std::int64_t>(timeStamps_.size());
    // Also keeps front and back from being called on an empty vector.
    if (count == 0 || count <= extraPoints_) return dates_.hourTip;
    const double step = (timeStamps_.back() - timeStamps_.front()) / static_cast<double>(count);
    // The coarser test has to come first, since a step of 31 days passes the test for a day too.
    if (step >= kThirtyDays) return dates_.monthTip;
    if (step >= kDay) return dates_.dayTip;
    return dates_.hourTip;
}

std::string FinanceChart::getToolTipFormat() const {
    const std::string& number = numberFormat_;
    return "title='" + getToolTipDateFormat() + " Op:{open|" + number + "}, Hi:{high|" + number + "}, Lo:{low|" +
           number + "}, Cl:{close|" + number + "}'";
}

std::string FinanceChart::format(double value) {
    return qlx::orEmpty(formatValue(value, numberFormat_.c_str()));
}

std::string FinanceChart::formatLegendText(const std::string& name, DoubleArray data) {
    if (name.empty()) return name;
    // Goes backwards, so missing values at the end are passed over: 5, 7, NoValue gives 7. An
    // empty array never enters the loop.
    for (int i = data.len - 1; i >= 0; --i)
        if (data[i] != NoValue) return name + ": " + format(data[i]);
    return name;
}

double FinanceChart::firstValidClose() const {
    // A close of 0 is passed over because setPercentageAxis divides by the result. With more extra
    // points than closes the loop does not run.
    for (std::size_t i = static_cast<std::size_t>(extraPoints_); i < closeData_.size(); ++i)
        if (closeData_[i] != NoValue && closeData_[i] != 0) return closeData_[i];
    return NoValue;
}

TextBox* FinanceChart::addPlotAreaTitle(int alignment, const char* text) {
    TextBox* title = addText(style_.leftMargin, 0, qlx::orEmpty(text), "bold", 10, static_cast<int>(0xFFFF0002),
                             alignment, 0, false);
    // The box fills the top margin across the plot area, so the alignment places the text within
    // that strip; the default margin of 30 makes it 29 high.
    title->setSize(sum(plotWidth(), 1), sum(style_.topMargin, -1));
    title->setMargin(0);
    return title;
}

// Each panel has room for both margins, but the next one starts just a plot height and a gap
// lower, so neighbours overlap. The transparent background keeps a panel from covering the one
// above it.
XYChart* FinanceChart::addIndicator(int height) {
    const int panelHeight = sum(style_.topMargin, style_.bottomMargin, height);
    // panels_ owns the panel. The raw pointers to it stay valid when the vector grows, as that
    // moves the unique_ptrs and not the charts.
    XYChart* panel =
        panels_.emplace_back(std::make_unique<XYChart>(width_, panelHeight, kTransparent, kTransparent, 0)).get();
    // Read once, here: a later setData does not change the panels already made.
    panel->setTrimData(extraPoints_, 0x7FFFFFFF);
    int y = totalHeight_;
    if (!currentPanel_) {
        setXAxisDateLabels(panel->xAxis());
    } else {
        // First, so that a chain of panels refused as too long leaves the last one as it was.
        panel->xAxis()->copyAxis(currentPanel_->xAxis());
        // The labels show under the lowest panel alone. The new panel gets its own colours further
        // down, so hiding this axis does not affect it.
        currentPanel_->xAxis()->setColors(kTransparent, kTransparent, kSameAsLabels, kSameAsLabels);
        y = sum(y, style_.plotAreaGap);
    }
    addChart(0, y, panel);
    // Counts plot heights and gaps without the margins. With default settings, heights of 200 and
    // 75 give 201 after the first panel, then y = 203 and a total of 279; the chart is 279 + 30 +
    // 35 = 344 high.
    totalHeight_ = sum(y, 1, height);
    currentPanel_ = panel;
    setSize(width_, sum(style_.topMargin, style_.bottomMargin, totalHeight_));

    panel
        ->setPlotArea(style_.leftMargin, style_.topMargin, plotWidth(), height, style_.plotAreaBgColor, -1,
                      style_.plotAreaBorderColor, 0xC0C0C0, kTransparent)
        ->setGridColor(style_.majorHGridColor, style_.majorVGridColor, style_.minorHGridColor, style_.minorVGridColor);
    panel->setAntiAlias(style_.antiAlias, 2);
    // A transparent legend font means no legend box at all.
    if (style_.legendFontColor != kTransparent) {
        LegendBox* legend = panel->addLegend(style_.leftMargin, style_.topMargin, false, style_.legendFont.c_str(),
                                             style_.legendFontSize);
        legend->setFontColor(style_.legendFontColor);
        legend->setBackground(style_.legendBgColor, -1, 0);
        legend->setMargin(5, 0, 2, 1);
        legend->setSize(sum(plotWidth(), 1), 0);
    }
    Axis* x = panel->xAxis();
    x->setIndent(true);
    x->setTickLength(2);
    x->setColors(kTransparent, style_.xAxisFontColor, style_.xAxisFontColor, style_.xAxisFontColor);
    x->setLabelStyle(style_.xAxisFont.c_str(), style_.xAxisFontSize, style_.xAxisFontColor, style_.xAxisFontAngle);
    panel->setYAxisOnRight(style_.axisOnRight);
    configureYAxis(panel->yAxis(), height);
    return panel;
}

XYChart* FinanceChart::addMainChart(int height) {
    XYChart* panel = addIndicator(height);
    // Has to be set before setLogScale below, which otherwise returns before it reaches the axis.
    mainPanel_ = panel;
    // Replaces the margin that addIndicator has just set with twice its size, 28 instead of 14 by
    // default.
    panel->yAxis()->setMargin(sum(style_.yAxisMargin, style_.yAxisMargin), 0);
    setLogScale(style_.logScale);
    return panel;
}

void FinanceChart::configureYAxis(Axis* axis, int height) {
    axis->setAutoScale(0, 0.05, 0);
    if (height < 100) axis->setTickDensity(15, -1);
    axis->setMargin(style_.yAxisMargin, 0);
    axis->setLabelStyle(style_.yAxisFont.c_str(), style_.yAxisFontSize, style_.yAxisFontColor, 0);
    axis->setTickLength(-4, -2);
    axis->setColors(kTransparent, style_.yAxisFontColor, style_.yAxisFontColor, style_.yAxisFontColor);
}

// Picks year, month, hour or day labels from two times in seconds: t, the time one label stands
// for, and span, the time from the first shown stamp to the last.
void FinanceChart::setXAxisDateLabels(Axis* axis) {
    axis->setLabels(timeStamps_, nullptr);
    const auto n = static_cast<std::int64_t>(timeStamps_.size());
    const std::int64_t e = extraPoints_, s = labelSpacing_, w = plotWidth();
    // Past this test e is a valid index and w can be divided by.
    if (n <= e || w < 1) return;  // nothing shown, or no room: the labels stay without a format

    // Points per label: 200 shown points, a spacing of 50 and a width of 560 give 10000 / 560 + 1
    // = 18. The product is taken in 64 bits because it can exceed an int.
    std::int64_t step = (n - e) * s / w + 1;
    const double span = timeStamps_[n - 1] - timeStamps_[e];
    // The time that one label spacing covers: a span of 200 days on 560 pixels gives about 17.9
    // days for 50 pixels.
    double perSpacing = span / static_cast<double>(w) * static_cast<double>(s);
    const int labelSpan = static_cast<int>(std::min<std::int64_t>(step, 0x7FFFFFFF));
    int stepSpan = labelSpan;
    bool dayLabels = false;
    // For a positive span this holds when (n - e) * s is at most about w, as with 10 points at
    // spacing 50 on 560 pixels. Each point then has room for a label, so the step between the last
    // two stamps replaces the time per spacing.
    if (span >= static_cast<double>(n - e) * perSpacing) {
        stepSpan = 1;
        // A single stamp has no step to measure; dayLabels sends it to the last branch.
        if (n >= 2)
            perSpacing = timeStamps_[n - 1] - timeStamps_[n - 2];
        else
            dayLabels = true;
    }
    const double t = perSpacing;
    // The limits are 360 days, or 90 days when at least 720 are shown. A t of 100 days thus gets
    // year labels on a long chart and month labels on a shorter one.
    if (!dayLabels && (t > 31'104'000 || (t > 7'776'000 && span >= 62'208'000))) {
        axis->setMultiFormat(encodeFilter(kStartOfYear, 1, 0.05), dates_.year.c_str(), stepSpan, true);
    } else if (!dayLabels && (t >= kThirtyDays || (t > kWeek && span >= 5'184'000))) {
        // Divides by 31 days: a t of 10 days gives a step of 1 month, and 70 days gives 1 + 2 = 3.
        const int monthStep = 1 + qlx::truncToInt(t / 2'678'400);
        axis->setMultiFormat(encodeFilter(kStartOfYear, 1, 0.05), dates_.firstMonth.c_str(),
                             encodeFilter(kStartOfMonth, monthStep, 0.05), dates_.otherMonth.c_str(), 1, true);
        // Covers each month start, also those that a monthStep above 1 leaves out.
        axis->setMultiFormat(encodeFilter(kStartOfMonth, 1, 0.05), "-", 1, false);
    } else if (!dayLabels && t < kDay && (span < kDay || t <= kSixHours)) {
        // The day filter comes first, so the first label of a day can carry the date and the
        // others just the hour.
        axis->setMultiFormat(encodeFilter(kStartOfDay, 1, 0.5), dates_.firstHour.c_str(),
                             encodeFilter(kStartOfHour, 1, 0.5), dates_.otherHour.c_str(), stepSpan, true);
    } else {
        // Also takes steps between six hours and a day once the span reaches a day: a t of 8 hours
        // over 3 days gets day labels.
        axis->setMultiFormat(encodeFilter(kStartOfMonth, 1, 0.05), dates_.firstDay.c_str(),
                             encodeFilter(kStartOfDay, 1, 0.5), dates_.otherDay.c_str(), stepSpan, true);
    }
}

Axis* FinanceChart::setPercentageAxis() {
    const double first = firstValidClose();
    if (!mainPanel_ || first == NoValue) return nullptr;
    Axis* axis = mainPanel_->addAxis(style_.axisOnRight ? 4 : 6, 0);
    // The 300 is not a real height; being at least 100, it leaves the tick density alone.
    configureYAxis(axis, 300);
    // Keeps this axis at price * 100 / first. With a first close of 50, a price of 60 is 120 here,
    // and the label format takes off 100 to show 20%.
    axis->syncAxis(mainPanel_->yAxis(), 100 / first, 0);
    // Rounding the ends of this axis by itself would break its match with the price axis.
    axis->setRounding(false, false);
    axis->setLabelFormat("{={value}-100|@}%");
    // The price axis still sets the scale but is no longer seen, so the grid has to follow the
    // percentage axis for its lines to meet the visible labels.
    mainPanel_->yAxis()->setColors(kTransparent, kTransparent, kSameAsLabels, kSameAsLabels);
    mainPanel_->getPlotArea()->setGridAxis(nullptr, axis);
    return axis;
}

}  // namespace abc
