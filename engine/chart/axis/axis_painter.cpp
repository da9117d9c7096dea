/*
 * Works out the tick styles, label distance and extent that measuring and painting an axis share,
 * from the settings held in the painter.
 */
#include "engine/chart/axis/axis_painter.h"

#include <algorithm>

#include "engine/chart/axis/label_map.h"

namespace qlx {

void AxisExtent::include(int x, int y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

int AxisPainter::labelDistance() const {
    // Ticks push the labels out only on their own side: a gap of 1 with ticks of 4 gives 5, with
    // ticks of -4 it stays 1.
    return (labelGap >= 0) == (majorTick.length >= 0) ? labelGap + majorTick.length : labelGap;
}

TickStyle AxisPainter::tickStyle(bool minor) const {
    if (!minor) return majorTick;
    return {minorTick.length, minorTick.color == kDefaultColor ? majorTick.color : minorTick.color,
            minorTick.width == kMajorWidth ? majorTick.width : minorTick.width};
}

TickStyle AxisPainter::markTickStyle(const Mark& mark) const {
    return {majorTick.length, mark.getTickColor(), mark.getLineWidth()};
}

bool AxisPainter::isAtCrossPosition(int position) const {
    // The 64-bit difference cannot overflow, even for crossings far off the screen. One pixel of
    // deviation is allowed for rounding.
    const auto isAt = [position](std::int64_t crossing) { return std::abs(crossing - position) <= 1; };
    return isAt(crossPos1) || isAt(crossPos2);
}

void AxisPainter::includeBox(AxisExtent& extent, const TextBox& box) const {
    // Relative to the origin, and limited only after the 64-bit sums.
    const std::int64_t left = std::int64_t{box.getLeftX()} - originX();
    const std::int64_t top = std::int64_t{box.getTopY()} - originY();
    extent.include(clampCoord(left), clampCoord(top));
    extent.include(clampCoord(left + box.getWidth()), clampCoord(top + box.getHeight()));
}

}  // namespace qlx
