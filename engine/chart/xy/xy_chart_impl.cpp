/*
 * Runs a chart on x and y axes by steering one plot area, which holds the axes, the layers and the
 * scaling hints. Values become axis pixels and then chart pixels, and the way back is worked out
 * from where the two ends of the axis land. Rendering and lookup go through the plot area's
 * layers, front to back wherever the first answer must win. The trim window is kept here and
 * applied only when data is passed through trimData or trimIndices.
 */
#include "engine/chart/xy/xy_chart_impl.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <string>
#include <utility>

#include "engine/chart/base/z_order.h"
#include "engine/chart/xy/xy_axis.h"
#include "engine/text/format/json_writer.h"

namespace qlx {
namespace {

/// The part `shown` of `array`, which it lies within.
template <class T>
ArrayView<T> slice(ArrayView<T> array, IndexSpan shown) {
    // The view shares the source's memory and is valid only as long as that is. An empty span
    // gives an empty view without using the data pointer.
    if (shown.count == 0) return {};
    return {array.data + shown.first, static_cast<int>(shown.count)};
}

/// The value at `pixel` on an axis whose two ends lie at the given pixels.
double valueAtPixel(const Axis& axis, double pixel, double minPixel, double maxPixel) {
    const bool isPoint = minPixel == maxPixel;
    // With both ends on one pixel the division below would be by zero. That pixel then stands for
    // the middle of the range, and no other pixel has a value.
    if (isPoint && pixel != maxPixel) return NoValue;
    const double fraction = isPoint ? 0.5 : (pixel - minPixel) / (maxPixel - minPixel);
    const double min = axis.getMinValue();
    const double max = axis.getMaxValue();
    // On a log scale equal pixel steps multiply the value: halfway between 1 and 100 is 1 *
    // 100^0.5 = 10, where a linear axis gives 50.5.
    return axis.isLogScale() ? min * std::pow(max / min, fraction) : interpolate(min, max, fraction);
}

}  // namespace

std::unique_ptr<XYChart> XYChart::create(int width, int height, Color bgColor, Color edgeColor, int raisedEffect) {
    return createChart<XYChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

// The plot area receives this chart while plot_ is not yet initialised, so the PlotAreaImpl
// constructor must not call chart methods that go through plot_.
XYChartImpl::XYChartImpl() : plot_(std::make_unique<PlotAreaImpl>(*this)) {}

// ---- Settings

void XYChartImpl::setAxisAtOrigin(int originMode, int symmetryMode) {
    plot_->scalingHints().originMode = originMode;
    plot_->scalingHints().symmetryMode = symmetryMode;
}

PlotArea* XYChartImpl::setPlotArea(int x, int y, int width, int height, Color bgColor, Color altBgColor,
                                   Color edgeColor, Color hGridColor, Color vGridColor) {
    plot_->setRect(x, y, width, height);
    plot_->setBackground(bgColor, altBgColor, edgeColor);
    plot_->setGridColor(hGridColor, vGridColor, kDefaultColor, kDefaultColor);
    return plot_.get();
}

void XYChartImpl::packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth, int minHeight) {
    plot_->pack(leftX, topY, rightX, bottomY, minWidth, minHeight);
}

void XYChartImpl::setTrimData(int startPos, int len) {
    // A negative start moves to 0 without shortening the length: -3 and 5 select the first five
    // items, not two.
    trimStart_ = std::max(0, startPos);
    trimLength_ = std::max(0, len);
}

DoubleArray XYChartImpl::trimData(DoubleArray data) const {
    return slice(data, trimIndices(data.len));
}

StringArray XYChartImpl::trimData(StringArray data) const {
    return slice(data, trimIndices(data.len));
}

// Clips the trim window to a run of `count` items: start 4 and length 20 on 10 items give {4, 6}.
// An empty run, or a start at or past its end, gives an empty span.
IndexSpan XYChartImpl::trimIndices(std::int64_t count) const {
    if (trimStart_ >= count || trimLength_ == 0) return {};
    // No array is longer than the ints go, so the longest trim keeps the rest of any run.
    const std::int64_t length = trimLength_ == INT_MAX ? count : trimLength_;
    return {trimStart_, std::min(count - trimStart_, length)};
}

void XYChartImpl::adoptLayer(std::unique_ptr<Layer> layer) {
    if (!layer) return;
    // Taken before the add, so the id equals the new layer's index by age. The layer is then
    // fetched by that id because `layer` has been moved from, and it attaches only once it is in
    // the list.
    const int layerId = getLayerCount();
    plot_->layers().add(std::move(layer));
    getLayer(layerId)->attach(layerId, *this);
}

void XYChartImpl::indentXAxisByDefault() {
    if (xAxis()->getIndent() == kIndentNotSet) xAxis()->setIndent(true);
}

// ---- Values and pixels

double XYChartImpl::toChartPixel(double axisPixel, bool upward) const {
    // Axis pixels count from the bottom or left end, while chart y grows downwards: with the
    // bottom at 300, axis pixel 40 is y 260.
    return upward ? plot_->getBottomY() - axisPixel : plot_->getLeftX() + axisPixel;
}

double XYChartImpl::xValueToCoor(double value) const {
    return toChartPixel(xAxis()->valueToPixel(value), plot_->axes().isSwapped());
}

double XYChartImpl::yValueToCoor(double value, const Axis* axis) const {
    return toChartPixel(orPrimary(axis).valueToPixel(value), !plot_->axes().isSwapped());
}

int XYChartImpl::getXCoor(double value) const {
    return value == NoValue ? kUnset : roundToInt(xValueToCoor(value));
}

int XYChartImpl::getYCoor(double value, Axis* axis) const {
    return value == NoValue ? kUnset : roundToInt(yValueToCoor(value, axis));
}

double XYChartImpl::xCoorToValue(double xCoor) const {
    const Axis& axis = *xAxis();
    // Inverts the scale from the chart pixels of its two ends, so swapped axes need no case of
    // their own here.
    return valueAtPixel(axis, xCoor, xValueToCoor(axis.getMinValue()), xValueToCoor(axis.getMaxValue()));
}

double XYChartImpl::yCoorToValue(double yCoor, const Axis* axis) const {
    const Axis& y = orPrimary(axis);
    return valueAtPixel(y, yCoor, yValueToCoor(y.getMinValue(), &y), yValueToCoor(y.getMaxValue(), &y));
}

double XYChartImpl::getNearestXValue(double xCoor) {
    double nearest = NoValue;
    double nearestDistance = 0;
    for (int i = 0; i < getLayerCount(); ++i) {
        const double value = getLayer(i)->getNearestXValue(xCoor);
        if (value == NoValue) continue;
        // Measured in pixels, not values, so that what is close on screen wins on a log axis too.
        // The strict < below keeps the earliest added layer on a tie.
        const double distance = std::abs(xValueToCoor(value) - xCoor);
        if (nearest == NoValue || distance < nearestDistance) {
            nearest = value;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// ---- Colours that follow an axis

Color XYChartImpl::xZoneColor(double threshold, Color belowColor, Color aboveColor) {
    return zoneColor(nullptr, xAxis(), threshold, belowColor, aboveColor);
}

Color XYChartImpl::yZoneColor(double threshold, Color belowColor, Color aboveColor, Axis* axis) {
    return zoneColor(nullptr, axis, threshold, belowColor, aboveColor);
}

Color XYChartImpl::zoneColor(Layer* layer, Axis* axis, double threshold, Color belowColor, Color aboveColor) {
    return peekDrawArea()->xyZoneColor(std::make_unique<XYAxis>(*this, layer, orPrimary(axis)), threshold, belowColor,
                                       aboveColor);
}

Color XYChartImpl::scaleColor(const Axis& axis, DoubleArray scale) {
    // The scale holds pairs of value and colour. A single pair leaves nothing to blend, so {10,
    // 0xFF0000} gives plain 0xFF0000 and the axis is not used.
    const int stopCount = scale.len / 2;
    if (stopCount == 0) return kTransparent;
    // Through 64 bits: a colour word may come signed or unsigned.
    if (stopCount == 1) return static_cast<Color>(truncToInt64(std::floor(scale[1] + 0.5)));
    return peekDrawArea()->scaleColor(std::make_unique<XYAxis>(*this, nullptr, axis), scale);
}

// ---- Rendering

void XYChartImpl::addLegendEntries() {
    for (Layer* layer : plot_->layers().frontToBack()) layer->setupDataSets();
}

void XYChartImpl::paintChart() {
    plot_->paintBackground();
    // The steps run from back to front, since later ones paint over earlier ones. An object at
    // exactly kGridLinesZ is left out here and falls to the second call, above the grid lines.
    paintObjectsUpTo(kGridLinesZ - 1);
    plot_->paintLayersBehindGrid();
    plot_->paintGrid();
    paintObjectsUpTo(kChartFrontZ - 1);
    plot_->paintLayersInFrontOfGrid();
    plot_->paintBorderAndAxes();
}

// ---- Where things are

const char* XYChartImpl::writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                       int offsetY) {
    const auto areasOf = [&](Layer* layer) {
        return layer->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
    };
    if (getLayerCount() == 0) return nullptr;
    if (getLayerCount() == 1) return areasOf(getLayer(0));

    // Where areas overlap the first one wins, so the front layer comes first.
    std::string areas;
    for (Layer* layer : plot_->layers().frontToBack()) areas += orEmpty(areasOf(layer));
    // `areas` is local, so the chart takes the text over; a pointer into it would dangle after the
    // return.
    return keepImageMap(std::move(areas));
}

double XYChartImpl::getMetric(int id) const {
    switch (id) {
        case kMetricViewportBottom: return plot_->getBottomY();
        case kMetricViewportLeft: return plot_->getLeftX();
        case kMetricViewportRight: return plot_->getRightX();
        case kMetricViewportTop: return plot_->getTopY();
        default: return BaseChartImpl::getMetric(id);
    }
}

int XYChartImpl::lookupLayerAt(int layerId, double x, double y, ImageMapHandler& handler) {
    for (Layer* layer : plot_->layers().frontToBack()) {
        const int answer = layer->lookupLayerAt(layerId, x, y, handler);
        // -1 means that the layer has no answer. Any other result ends the search, so layers
        // further back are not asked.
        if (answer != -1) return answer;
    }
    return -1;
}

void XYChartImpl::writeChartModel(JsonWriter& writer) {
    writer.key("axes");
    writer.beginArray();
    for (const auto& axis : plot_->axes().all()) axis->writeAxisModel(writer);
    writer.endArray();

    writer.key("layers");
    writer.beginArray();
    for (Layer* layer : plot_->layers().frontToBack() | std::views::reverse) layer->writeChartModel(writer);
    writer.endArray();

    writer.key("plotarea");
    writer.beginObject();
    writer.memberInt("x", plot_->getLeftX());
    writer.memberInt("y", plot_->getTopY());
    writer.memberInt("w", plot_->getWidth());
    writer.memberInt("h", plot_->getHeight());
    writer.endObject();
}

}  // namespace qlx
