/*
 * Turns data values into colours for an axis shown as a colour bar. The scale comes from explicit
 * stops or, failing that, from the ticks that scaleFromData settles on. Both ways read style_ when
 * they build it, so setColorGradient has to run first: it leaves an existing scale alone.
 */
#include "engine/chart/axis/color_axis_impl.h"

#include <algorithm>

namespace qlx {

std::unique_ptr<ColorAxis> createColorAxis(BaseChart* chart, DrawArea* drawArea, const ValueFormatter* formatter) {
    return std::make_unique<ColorAxisImpl>(chart, drawArea, formatter);
}

ColorAxisImpl::ColorAxisImpl(BaseChart* chart, DrawArea* drawArea, const ValueFormatter* formatter)
    : AxisImpl(chart, drawArea, formatter) {
    constexpr int kBarWidth = 15;
    constexpr int kLabelGap = 3;
    constexpr int kPixelsPerLevel = 50;
    painter().colorAxisMode = true;
    setAutoScale(0, 0, 0);
    setWidth(kBarWidth);
    setLabelGap(kLabelGap);
    setLength(kPixelsPerLevel * kDefaultLevels);
}

void ColorAxisImpl::setColorGradient(bool isContinuous, IntArray colors, Color underflowColor, Color overflowColor) {
    continuous_ = isContinuous;
    style_ = {{}, underflowColor, overflowColor};
    for (const int color : colors) style_.gradient.push_back(toScaleColor(static_cast<Color>(color)));
}

void ColorAxisImpl::setColorScale(DoubleArray colorStops, Color underflowColor, Color overflowColor) {
    constexpr int kFewestEntries = 3;
    style_.underflow = underflowColor;
    style_.overflow = overflowColor;
    // With fewer than three entries scale_ stays empty, and scaleFromData builds one from the
    // ticks.
    scaleIsExplicit_ = colorStops.len >= kFewestEntries;
    scale_.reset();
    if (scaleIsExplicit_) {
        scale_ = AxisColorScale::fromColorStops({colorStops.data, colorStops.size()}, style_, isLogScale());
    }
}

ColorAxisImpl::OuterColors ColorAxisImpl::outerColors(int firstPixel, int lastPixel) const {
    const double step = firstPixel <= lastPixel ? 1 : -1;
    // The samples lie one pixel beyond the ends, whichever way the axis runs: 0 to 800 gives -1
    // and 801, and 800 to 0 gives 801 and -1.
    return {getColor(toValue(firstPixel - step)), getColor(toValue(lastPixel + step))};
}

DoubleArray ColorAxisImpl::getColorScale() {
    scaleOut_.clear();
    if (!scale_) return {};
    const auto add = [this](double value, Color color) {
        scaleOut_.push_back(value);
        scaleOut_.push_back(static_cast<int>(color));
    };
    // Pairs of value and colour, with the end stops repeated to carry the outer colours: two stops
    // give 8 entries, and a stepped scale adds a ninth.
    const std::vector<double>& stops = scale_->stops();
    const OuterColors outer = outerColors(getCoor(stops.front()), getCoor(stops.back()));
    add(stops.front(), outer.beforeFirst);
    for (const double stop : stops) add(stop, getColor(stop));
    add(stops.back(), outer.afterLast);
    if (!scale_->isContinuous()) scaleOut_.push_back(stops.back());
    return scaleOut_;
}

void ColorAxisImpl::getColors(std::span<Color> out, std::span<const double> values, int width, bool transposed) const {
    if (!scale_ || out.size() < values.size() || (transposed && width <= 0)) return;
    const std::size_t columns = transposed ? static_cast<std::size_t>(width) : 1;
    const std::size_t rows = values.size() / columns;
    // With 6 values and a width of 3, value 4 (row 1, column 1) goes to out[1 * 2 + 1] = out[3].
    // Values past the last full row are skipped, and an invalid one leaves its place in out
    // untouched.
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const double value = values[row * columns + column];
            if (isValidValue(value)) out[column * rows + row] = scale_->getColor(value);
        }
    }
}

DoubleArray ColorAxisImpl::getScaleStops() const {
    return scale_ ? DoubleArray(scale_->stops()) : DoubleArray(&kJustAboveZero, 1);
}

std::unique_ptr<Mark> ColorAxisImpl::createMark() {
    return std::make_unique<MarkImpl>(*this, painter().drawArea);
}

void ColorAxisImpl::limitTickDensity(int spacing) {
    // 800 pixels over 16 levels give 50, so a spacing of 40 is raised to 50.
    const int leastGap = getLength() / (maxLevels_ > 0 ? maxLevels_ : kDefaultLevels);
    const int minor = minorTickSpacing();
    if (spacing < leastGap || (minor > 0 && minor < leastGap)) {
        setTickDensity(std::max(spacing, leastGap), minor > 0 ? std::max(minor, leastGap) : -1);
    }
}

void ColorAxisImpl::fixRangeToStops() {
    const std::vector<double>& stops = scale_->stops();
    if (isLogScale()) {
        setLogScale(stops.front(), stops.back(), StringArray());
    } else {
        setLinearScale(stops.front(), stops.back(), StringArray());
    }
    setTickValues({stops, {}});
}

void ColorAxisImpl::scaleFromData(double dataMin, double dataMax) {
    const int spacing = majorTickSpacing();
    limitTickDensity(spacing);
    // Comes before the base class scales, so that the stops settle a range still open.
    if (scaleIsExplicit_ && isScaleOpen(getScaleMode())) fixRangeToStops();
    AxisImpl::scaleFromData(dataMin, dataMax);
    scaleFromPartner();

    std::vector<double> ticks;
    int majorTicks = 0;
    for (const TickValue& tick : tickValues()) {
        ticks.push_back(tick.value);
        if (!tick.minor) ++majorTicks;
    }
    // Five major ticks leave 4 gaps: a spacing of 40, as read before limitTickDensity, gives 160
    // pixels. Minor ticks become stops below but do not count here.
    if (compact_) setLength(satMul(std::max(1, majorTicks - 1), spacing));
    if (!scale_) scale_ = AxisColorScale::fromTicks(std::move(ticks), style_, continuous_, isLogScale());
    scaleReady_ = true;
}

}  // namespace qlx
