/*
 * Keeps the colours and width of a mark and works out where its line runs. Default colours are
 * replaced by the line colour when they are set, not when the mark is drawn.
 */
#include "engine/chart/axis/mark_impl.h"

#include "engine/base/numeric.h"
#include "engine/chart/axis/axis_text_boxes.h"

namespace qlx {

MarkImpl::MarkImpl(const Axis& axis, DrawArea* drawArea) : TextBoxImpl2(drawArea), axis_(&axis) {
    setAlignment(kAutomaticAlignment);
}

void MarkImpl::setMarkColor(Color lineColor, Color textColor, Color tickColor) {
    lineColor_ = lineColor;
    tickColor_ = tickColor == kDefaultColor ? lineColor : tickColor;
    setFontColor(textColor == kDefaultColor ? lineColor : textColor);
}

void MarkImpl::setLineWidth(int width) {
    lineWidth_ = clampCoord(width);
}

const char* MarkImpl::getImageCoor(int offsetX, int offsetY) {
    return isInRange() ? TextBoxImpl2::getImageCoor(offsetX, offsetY) : "";
}

double MarkImpl::getY(double /*x*/) {
    if (!axis_) return NoValue;
    // The vertical coordinate is turned over: 100 on an axis of length 300 becomes 200.
    const double position = axis_->getCoor(value_);
    return axis_->isVertical() ? axis_->getLength() - position : position;
}

}  // namespace qlx
