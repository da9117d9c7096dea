// Between a layer's values and its pixels.

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

#include "engine/chart/xy/xy_chart.h"
#include "engine/data/data_accelerator.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {

void LayerImpl::setPlotArea(int left, int top, int width, int height, bool swapXY) {
    frame_.place(left, top, width, height, swapXY);
    // The layer aligned to may be placed anew too: its offset is found again when it is next needed.
    alignment_.offset.reset();
}

int LayerImpl::set3DDepth(int xDepth, int yDepth, int xGap, int yGap) {
    frame_.setDepth(xDepth, yDepth, xGap, yGap);
    return frame_.depthX + frame_.gapX;
}

int LayerImpl::getDepthOffsetX() const {
    return frame_.swapXY ? frame_.depthY + frame_.gapY : frame_.depthX + frame_.gapX;
}

int LayerImpl::getDepthOffsetY() const {
    return frame_.swapXY ? frame_.depthX + frame_.gapX : frame_.depthY + frame_.gapY;
}

Axis* LayerImpl::yAxis() const {
    return yAxis_ ? yAxis_.get() : chart_->yAxis();
}

Axis* LayerImpl::chartYAxis(bool primaryAxis) const {
    return primaryAxis ? chart_->yAxis() : chart_->yAxis2();
}

void LayerImpl::setUseYAxis2(bool useYAxis2) {
    setUseYAxis(chartYAxis(!useYAxis2));
}

int LayerImpl::alignmentOffset() const {
    if (!alignment_.offset && alignment_.layer) findAlignmentOffsets();
    return alignment_.offset.value_or(0);
}

// An offset is taken from the layer aligned to, whose offset may follow the layer that it is aligned to, and so on
// along a chain as long as a program makes it. So the chain is walked first, to a layer whose offset needs no other,
// and the offsets are found from there back, each with the one after it known: in the order of a recursion, without
// its depth. A layer met again, this one too, sees no offset meanwhile.
void LayerImpl::findAlignmentOffsets() const {
    std::vector<const LayerImpl*> waiting;
    for (const LayerImpl* layer = this; layer; layer = layer->nextToAlign()) {
        layer->alignment_.offset = 0;
        waiting.push_back(layer);
    }
    for (const LayerImpl* layer : waiting | std::views::reverse) {
        layer->alignment_.offset = layer->alignment_.layer->getDataSetOffset(layer->alignment_.dataSet);
    }
}

const LayerImpl* LayerImpl::nextToAlign() const {
    const auto* next = dynamic_cast<const LayerImpl*>(alignment_.layer.get());
    if (!next || !next->offsetFollowsAlignment() || next->alignment_.offset || !next->alignment_.layer) return nullptr;
    return next;
}

PixelMapper LayerImpl::xMapper() const {
    const double origin = frame_.swapXY ? frame_.right() : frame_.left;
    return {*chart_->xAxis(), origin, frame_.swapXY ? -1.0 : 1.0, static_cast<double>(alignmentOffset())};
}

PixelMapper LayerImpl::yMapper(const Axis* axis) const {
    const double origin = frame_.swapXY ? frame_.top : frame_.bottom();
    return {*orOwn(axis), origin, frame_.swapXY ? 1.0 : -1.0};
}

int LayerImpl::getYCoor(double value, bool primaryAxis) const {
    return getYCoor(value, chartYAxis(primaryAxis));
}

double LayerImpl::getBaseLineCoor(const Axis* axis) const {
    // In this order NaN ends up inside too.
    return std::max<double>(frame_.top, std::min<double>(frame_.bottom(), yCoor(baseLine_, axis)));
}

Color LayerImpl::xZoneColor(double threshold, Color belowColor, Color aboveColor) {
    return chart_->zoneColor(this, chart_->xAxis(), threshold, belowColor, aboveColor);
}

Color LayerImpl::yZoneColor(double threshold, Color belowColor, Color aboveColor, Axis* axis) {
    return chart_->zoneColor(this, axis ? axis : yAxis(), threshold, belowColor, aboveColor);
}

Color LayerImpl::yZoneColor(double threshold, Color belowColor, Color aboveColor, bool primaryAxis) {
    return yZoneColor(threshold, belowColor, aboveColor, chartYAxis(primaryAxis));
}

double LayerImpl::getXPosition(int i) const {
    return accelerator_ ? accelerator_->getXValue(i) : xValueAt(i);
}

std::vector<double> LayerImpl::pixelsOnScale() const {
    const Axis& axis = *chart_->xAxis();
    const double low = std::min(axis.getMinValue(), axis.getMaxValue());
    const double high = std::max(axis.getMinValue(), axis.getMaxValue());
    std::vector<double> pixels;
    pixels.reserve(static_cast<std::size_t>(data_.maxPointCount()));
    for (int i = 0; i < data_.maxPointCount(); ++i) {
        const double x = xValueAt(i);
        pixels.push_back(x == NoValue || x < low || x > high ? NoValue : chart_->xValueToCoor(x));
    }
    return pixels;
}

int LayerImpl::nearestIndex(double pixel) {
    if (accelerator_) return roundToInt(accelerator_->getSubsetIndex(chart_->xCoorToValue(pixel)));
    if (nearestPoints_.empty()) nearestPoints_ = NearestPointIndex(pixelsOnScale());
    return nearestPoints_.find(pixel);
}

double LayerImpl::getNearestXValue(double pixel) {
    const int index = nearestIndex(pixel);
    return index < 0 ? NoValue : getXPosition(index);
}

int LayerImpl::getXIndexOf(double xValue, double tolerance) {
    const int index = nearestIndex(chart_->xValueToCoor(xValue));
    return index >= 0 && std::abs(getXPosition(index) - xValue) <= tolerance ? index : -1;
}

}  // namespace qlx
