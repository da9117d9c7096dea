// The layers of a finance chart besides the computed indicators: prices, comparisons, bands, thresholds and volumes.
#include <algorithm>
#include <cstdint>

#include "abc/array_math.h"
#include "abc/axis.h"
#include "abc/bar_layer.h"
#include "abc/candle_stick_layer.h"
#include "abc/data_set.h"
#include "abc/draw_area.h"
#include "abc/hloc_layer.h"
#include "abc/inter_line_layer.h"
#include "abc/legend_box.h"
#include "abc/line_layer.h"
#include "abc/mark.h"
#include "abc/xy_chart.h"
#include "engine/base/numeric.h"
#include "finance/finance_chart.h"

namespace abc {
namespace {

using qlx::NoValue;

// As hexadecimal literals these colors exceed the largest int and are unsigned, hence the explicit
// casts to the int that the chart calls take.
constexpr int kTransparent = static_cast<int>(0xFF000000);
constexpr int kPaletteLine = static_cast<int>(0xFFFF0001);
constexpr int kColorByCloseChange = 2;
constexpr int kRightAlignment = 6;

/// The last index whose value is not `NoValue`, or -1.
int lastValidIndex(DoubleArray data) {
    // Scans from the end, so trailing gaps are skipped. An empty array starts at -1 and falls
    // straight through to the -1 result.
    for (int i = data.len - 1; i >= 0; --i)
        if (data[i] != NoValue) return i;
    return -1;
}

}  // namespace

// Adds one legend key with the prices of the last bar that has a close, colored as that bar is. It
// uses mainPanel_ unchecked, so callers test it first. `riseByOpen` must match how the layer
// colors its bars.
void FinanceChart::addPriceLegendKey(int upColor, int downColor, bool riseByOpen) {
    const int i = lastValidIndex(closeData_);
    if (i < 0) return;
    const DoubleArray opens = openData_, highs = highData_, lows = lowData_;
    // The other arrays may be shorter than the closes or have gaps; both cases end as NoValue, and
    // `part` then leaves that price out.
    const double open = opens.valueOr(i, NoValue), high = highs.valueOr(i, NoValue), low = lows.valueOr(i, NoValue);
    const double close = closeData_[i];
    std::string text;
    const auto part = [&](const char* label, double value) {
        if (value == NoValue) return;
        // The separator depends on what is already written, not on the position, so a missing open
        // makes the text begin with "Hi:" and no stray comma.
        if (!text.empty()) text += ", ";
        text += label + format(value);
    };
    part("Op:", open);
    part("Hi:", high);
    part("Lo:", low);
    part("Cl:", close);

    bool rising = false;
    if (riseByOpen) {
        // A bar without an open counts as falling, and one that closes at its open as rising.
        rising = open != NoValue && close >= open;
    } else {
        // Here the close is compared with the one before it. Closes of 10, 12, 11 end with a
        // change of -1 and take the down color, even if the last bar closed above its open. With a
        // single close there is no change, and it counts as rising.
        ArrayMath change(closeData_);
        const DoubleArray changes = change.delta(1).result();
        const int j = lastValidIndex(changes);
        rising = j < 0 || changes[j] >= 0;
    }
    mainPanel_->getLegend()->addKey(text.c_str(), rising ? upColor : downColor, 0, nullptr);
}

CandleStickLayer* FinanceChart::addCandleStick(int upColor, int downColor) {
    if (!mainPanel_) return nullptr;
    addPriceLegendKey(upColor, downColor, true);
    CandleStickLayer* layer =
        mainPanel_->addCandleStickLayer(highData_, lowData_, openData_, closeData_, upColor, downColor, kPaletteLine);
    layer->setHTMLImageMap("", "", getToolTipFormat().c_str());
    // The leading extra points are not part of the visible range, so they are taken off before the
    // space per bar is worked out. The signed 64-bit type lets the difference go negative instead
    // of wrapping.
    const auto shown = static_cast<std::int64_t>(highData_.size()) - extraPoints_;
    if (shown > 60) layer->setDataGap(0);
    if (shown > 0) {
        const std::int64_t w = plotWidth() / shown;
        // Narrow bars get an odd width, so that the wick has a middle pixel, and at least 1. With
        // 600 pixels and 150 bars, w is 4 and the width 5; a w of 3 stays 3, and 0 becomes 1.
        if (w < 6) layer->setDataWidth(static_cast<int>(std::max<std::int64_t>(w - w % 2 + 1, 1)));
    }
    return layer;
}

HLOCLayer* FinanceChart::addHLOC(int upColor, int downColor) {
    if (!mainPanel_) return nullptr;
    // False, because this layer colors its bars by the change of the close and the legend key has
    // to agree.
    addPriceLegendKey(upColor, downColor, false);
    HLOCLayer* layer = mainPanel_->addHLOCLayer(highData_, lowData_, openData_, closeData_, -1);
    layer->setColorMethod(kColorByCloseChange, upColor, downColor, -NoValue);
    layer->setHTMLImageMap("", "", getToolTipFormat().c_str());
    layer->setDataGap(0);
    return layer;
}

LineLayer* FinanceChart::addComparison(DoubleArray data, int color, const char* name) {
    if (!mainPanel_) return nullptr;
    const int closes = static_cast<int>(closeData_.size());
    // Looks for the first visible point where both series have a nonzero value. The ratio taken
    // there is also inverted further down, so a zero on either side would lead to a division by
    // zero.
    int i = extraPoints_;
    for (; i < data.len && i < closes; ++i) {
        const double value = data[i], close = closeData_[i];
        if (value != NoValue && close != NoValue && value != 0 && close != 0) break;
    }
    if (i >= data.len || i >= closes) return nullptr;
    // A close of 50 against a value of 200 gives 0.25, which brings the compared series to the
    // price level at that point.
    const double ratio = closeData_[i] / data[i];

    ArrayMath scaled(data);
    // This invisible copy in price units makes the automatic scale of the main axis leave room for
    // the comparison line, which itself is drawn on another axis.
    LineLayer* hidden = mainPanel_->addLineLayer(scaled.mulValue(ratio).result(), kTransparent, nullptr, 0);
    hidden->setHTMLImageMap("{disable}", nullptr, nullptr);
    Axis* axis = mainPanel_->addAxis(kRightAlignment, 0);
    axis->setColors(kTransparent, kTransparent, -1, -1);
    // The second axis is the main one times 1 / ratio. With a ratio of 0.25, 50 on the main axis
    // faces 200 here, so both lines start at the same height while the new line keeps its own
    // values for legend and tooltips.
    axis->syncAxis(mainPanel_->yAxis(), 1 / ratio, 0);
    LineLayer* line = addLineIndicator(mainPanel_, data, color, name);
    line->setUseYAxis(axis);
    return line;
}

InterLineLayer* FinanceChart::addBand(DoubleArray upperLine, DoubleArray lowerLine, int lineColor, int fillColor,
                                      const char* name) {
    if (!mainPanel_) return nullptr;
    std::string text = qlx::orEmpty(name);
    // Searches back for the last point where both lines have a value, so the legend shows a
    // matching pair. Starting from the shorter length keeps both indexes in range; without such a
    // point the name stands alone.
    for (int i = std::min(upperLine.len, lowerLine.len) - 1; i >= 0; --i) {
        if (upperLine[i] != NoValue && lowerLine[i] != NoValue) {
            text += ": " + format(lowerLine[i]) + " - " + format(upperLine[i]);
            break;
        }
    }
    LineLayer* lines = mainPanel_->addLineLayer(0, 0);
    lines->addDataSet(upperLine, lineColor, text.c_str());
    // The second line has no name, so the band takes one legend entry. The order of the two data
    // sets matters, as getLine(0) and getLine(1) below refer to it.
    lines->addDataSet(lowerLine, lineColor, nullptr);
    return mainPanel_->addInterLineLayer(lines->getLine(0), lines->getLine(1), fillColor, -1);
}

LineLayer* FinanceChart::addLineIndicator(XYChart* panel, DoubleArray data, int color, const char* name) {
    if (!panel) return nullptr;
    return panel->addLineLayer(data, color, formatLegendText(qlx::orEmpty(name), data).c_str(), 0);
}

BarLayer* FinanceChart::addBarIndicator(XYChart* panel, DoubleArray data, int color, const char* name) {
    if (!panel) return nullptr;
    BarLayer* layer = panel->addBarLayer(data, color, formatLegendText(qlx::orEmpty(name), data).c_str(), 0);
    layer->setBorderColor(kTransparent, 0);
    return layer;
}

XYChart* FinanceChart::addLineIndicator(int height, DoubleArray data, int color, const char* name) {
    XYChart* panel = addIndicator(height);
    // The line layer is dropped and the panel returned. A caller that needs the layer opens the
    // panel itself and uses the other overload.
    addLineIndicator(panel, data, color, name);
    return panel;
}

XYChart* FinanceChart::addBarIndicator(int height, DoubleArray data, int color, const char* name) {
    XYChart* panel = addIndicator(height);
    addBarIndicator(panel, data, color, name);
    return panel;
}

InterLineLayer* FinanceChart::addThreshold(XYChart* panel, LineLayer* layer, double topRange, int topColor,
                                           double bottomRange, int bottomColor) {
    if (!panel || !layer) return nullptr;
    Mark* top = panel->yAxis()->addMark(topRange, topColor, format(topRange).c_str(), nullptr, 8);
    Mark* bottom = panel->yAxis()->addMark(bottomRange, bottomColor, format(bottomRange).c_str(), nullptr, 8);
    // Each fill has one visible and one transparent color: this one shows only where the line is
    // above the top mark, the next only where it is below the bottom mark. The space between the
    // marks stays clear.
    panel->addInterLineLayer(layer->getLine(0), top->getLine(), topColor, kTransparent);
    return panel->addInterLineLayer(layer->getLine(0), bottom->getLine(), kTransparent, bottomColor);
}

BarLayer* FinanceChart::addVolumeLayer(XYChart* panel, int height, int upColor, int downColor, int flatColor) {
    BarLayer* layer = panel->addBarLayer(0, 0);
    layer->setBorderColor(kTransparent, 0);
    Axis* axis = panel->yAxis();
    // On the main panel the first axis belongs to the prices, so the volumes go to the second one.
    // In a panel of their own they keep the first axis and the full height.
    if (panel == mainPanel_) {
        axis = panel->yAxis2();
        configureYAxis(axis, height);
        const int drawHeight = panel->getDrawArea()->getHeight();
        const std::int64_t margin = std::int64_t{style_.yAxisMargin} - style_.bottomMargin - style_.topMargin - height;
        // The top margin pushes the bars into the lower part of the plot. With a draw height of
        // 300, a height of 75, an axis margin of 5 and no other margins it is 5 + 300 - 75 = 230.
        // A request taller than the plot gives 0, and the 64-bit sum is brought back into int
        // range at the end.
        axis->setMargin(qlx::saturate(std::max<std::int64_t>(0, margin + drawHeight)), 0);
        layer->setUseYAxis2(true);
    }
    ArrayMath volumes(volData_);
    const std::string unit = volUnit_;
    // When the largest volume is below 10 the labels show one decimal, since whole numbers would
    // leave too few distinct steps.
    axis->setLabelFormat(((volumes.max() >= 10 ? "{value}" : "{value|1}") + unit).c_str());

    ArrayMath changes(closeData_);
    // Missing changes become 0, so the first bar and bars next to a gap in the closes are drawn as
    // flat.
    const Series change = changes.delta(1).replace(NoValue, 0).result().toVector();
    const int last = lastValidIndex(volData_);
    const std::string text = last < 0 ? "Vol" : "Vol: " + format(volData_[last]) + unit;

    // Each set spans the whole series with 0 where the bar belongs to another color, so a volume
    // appears in one set only. They start without names; the set that holds the last volume then
    // gets the text, which gives the legend key that bar's color.
    DataSet* up = layer->addDataSet(ArrayMath(volData_).selectGTZ(change, 0).result(), upColor, nullptr);
    DataSet* down = layer->addDataSet(ArrayMath(volData_).selectLTZ(change, 0).result(), downColor, nullptr);
    DataSet* flat = layer->addDataSet(ArrayMath(volData_).selectEQZ(change, 0).result(), flatColor, nullptr);
    // A volume past the end of the closes has no change: it counts as flat.
    const double lastChange = last < 0 ? 0 : DoubleArray(change).valueOr(last, 0);
    (lastChange > 0 ? up : lastChange < 0 ? down : flat)->setDataName(text.c_str());
    return layer;
}

BarLayer* FinanceChart::addVolBars(int height, int upColor, int downColor, int flatColor) {
    if (!mainPanel_) return nullptr;
    return addVolumeLayer(mainPanel_, height, upColor, downColor, flatColor);
}

XYChart* FinanceChart::addVolIndicator(int height, int upColor, int downColor, int flatColor) {
    XYChart* panel = addIndicator(height);
    addVolumeLayer(panel, height, upColor, downColor, flatColor);
    return panel;
}

}  // namespace abc
