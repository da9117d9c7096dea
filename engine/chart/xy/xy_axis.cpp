#include "engine/chart/xy/xy_axis.h"

#include "engine/chart/axis/axis.h"
#include "engine/chart/xy/layer.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx {

XYAxis::XYAxis(const XYChart& chart, const Layer* layer, const Axis& axis)
    : chart_(&chart), layer_(layer), axis_(&axis) {}

bool XYAxis::isVertical() const {
    return axis_ && axis_->isVertical();
}

bool XYAxis::isReversedToScreen() const {
    // Pixel rows grow downward, against a vertical axis.
    return axis_ && axis_->isReversed() != axis_->isVertical();
}

double XYAxis::valueToCoor(double value) const {
    if (!chart_ || !axis_) return 0;
    if (axis_->isVertical() == chart_->yAxis()->isVertical()) {
        return layer_ ? layer_->yCoor(value, axis_.get()) : chart_->yValueToCoor(value, axis_.get());
    }
    return layer_ ? layer_->xCoor(value) : chart_->xValueToCoor(value);
}

}  // namespace qlx
