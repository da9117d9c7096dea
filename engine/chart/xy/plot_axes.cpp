#include "engine/chart/xy/plot_axes.h"

#include <algorithm>
#include <optional>

#include "engine/base/numeric.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx {
namespace {

/// The pixel of the axis at which its value is nearest to zero.
double originPixel(const Axis& axis) {
    const double low = std::min(axis.getMinValue(), axis.getMaxValue());
    const double high = std::max(axis.getMinValue(), axis.getMaxValue());
    return axis.valueToPixel(low > 0 ? low : high < 0 ? high : 0);
}

/// A main axis and the pixel at which it stands, measured along an axis that it crosses.
struct Crossing {
    const Axis& axis;
    int pixel;

    int position() const { return axis.isActive() ? pixel : kNoCrossing; }
};

/// Tells an axis that was moved inside the plot area where the two main axes of the other direction cross it.
/// `primary` is one of those two, and `movedTo` its position if it was moved as well.
void setCrossings(Axis& axis, Crossing first, Crossing second, const Axis& primary, std::optional<int> movedTo) {
    const bool firstIsPrimary = &first.axis == &primary;
    const Crossing main{primary, movedTo.value_or(firstIsPrimary ? first.pixel : second.pixel)};
    axis.setCrossPositions(main.position(), (firstIsPrimary ? second : first).position());
}

}  // namespace

PlotAxes::PlotAxes(BaseChart& chart) : chart_(chart) {
    for (int i = 0; i < kMainCount; ++i) append();
    assignSides();
}

Axis& PlotAxes::append() {
    return *axes_.emplace_back(createAxis(&chart_, chart_.peekDrawArea(), chart_.getFormatter()));
}

int PlotAxes::indexOf(const Axis* axis) const {
    if (!axis) return kY;
    const auto found = std::ranges::find(axes_, axis, &std::unique_ptr<Axis>::get);
    return found == axes_.end() ? -1 : static_cast<int>(found - axes_.begin());
}

Axis* PlotAxes::add(int side, int offset) {
    if (side != kSideBottom && side != kSideLeft && side != kSideRight && side != kSideTop) return nullptr;
    Axis& axis = append();
    axis.setSide(side);
    const int shift = side == kSideLeft || side == kSideTop ? -clampCoord(offset) : clampCoord(offset);
    axis.setOffset(axis.isVertical() ? shift : 0, axis.isVertical() ? 0 : shift);
    return &axis;
}

// ---- Sides

Axis& PlotAxes::onSide(AxisSide side) const {
    const bool isFarSide = side == kSideTop || side == kSideRight;
    const bool isXSide = (side == kSideBottom || side == kSideTop) != swapped_;
    if (isXSide) return isFarSide == xAxisOnTop_ ? x() : x2();
    return isFarSide == yAxisOnRight_ ? y() : y2();
}

void PlotAxes::assignSides() {
    for (const AxisSide side : {kSideBottom, kSideTop, kSideLeft, kSideRight}) onSide(side).setSide(side);
}

void PlotAxes::setXAxisOnTop(bool onTop) {
    xAxisOnTop_ = onTop;
    assignSides();
}

void PlotAxes::setYAxisOnRight(bool onRight) {
    yAxisOnRight_ = onRight;
    assignSides();
}

void PlotAxes::setSwapped(bool swapped) {
    swapped_ = swapped;
    assignSides();
}

// ---- Positions

void PlotAxes::placeAround(const PlotBox& box) {
    const int bottom = box.top + box.height;
    for (const auto& axis : axes_) {
        switch (axis->getSide()) {
            case kSideBottom:
            case kSideLeft: axis->setPos(box.left, bottom); break;
            case kSideRight: axis->setPos(box.left + box.width + box.depthX, bottom - box.depthY); break;
            case kSideTop: axis->setPos(box.left + box.depthX, box.top - box.depthY); break;
            default: break;
        }
        axis->setLength(axis->isVertical() ? box.height : box.width);
    }
}

void PlotAxes::placeAtOrigin(const PlotBox& box, int originMode) {
    const int right = box.left + box.width;
    const int bottom = box.top + box.height;
    std::optional<int> row;
    std::optional<int> column;
    if (originMode & (swapped_ ? kYAxisAtOrigin : kXAxisAtOrigin)) {
        row = clampCoord(roundToInt(bottom - originPixel(vertical())));
    }
    if (originMode & (swapped_ ? kXAxisAtOrigin : kYAxisAtOrigin)) {
        column = clampCoord(roundToInt(box.left + originPixel(horizontal())));
    }

    if (row) {
        horizontal().setSide(*row == box.top ? kSideTop : kSideBottom);
        horizontal().setPos(box.left, *row);
        if (*row != box.top && *row != bottom) {
            setCrossings(horizontal(), {onSide(kSideLeft), box.left}, {onSide(kSideRight), right}, vertical(), column);
        }
    }
    if (column) {
        vertical().setSide(*column == right ? kSideRight : kSideLeft);
        vertical().setPos(*column, bottom);
        if (*column != box.left && *column != right) {
            setCrossings(vertical(), {onSide(kSideBottom), bottom}, {onSide(kSideTop), box.top}, horizontal(), row);
        }
    }
}

}  // namespace qlx
