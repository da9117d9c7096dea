/*
 * Thins points column by column as they arrive: `add` updates a centre and two side slots, and
 * `selection` collects the indices left in them.
 */
#include "engine/layers/base/point_selector.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/numeric.h"

namespace qlx {

PointSelector::PointSelector(int firstPixel, int extent)
    : firstPixel_(firstPixel), columns_(static_cast<std::size_t>(extent) + 1) {}

void PointSelector::add(int index, double pixel) {
    const int centre = roundToInt(pixel);
    const int place = satSub(centre, firstPixel_);
    // The saturated difference keeps a far pixel from wrapping round into the range.
    if (!isValidValue(pixel) || place < 0 || place >= countOf(columns_)) return;
    const auto column = columns_.begin() + place;
    const Slot point{index, pixel - centre};

    if (column->centre.index == kEmpty) {
        column->centre = point;
        // A column's first point closes the facing sides of its neighbours, which drops any point
        // held there.
        if (column != columns_.begin()) column[-1].right.index = kClosed;
        if (column + 1 != columns_.end()) column[1].left.index = kClosed;
    } else if (std::abs(point.offset) < std::abs(column->centre.offset)) {
        const Slot displaced = std::exchange(column->centre, point);
        // The displaced point was the nearest so far, so a side already taken lies at least as far
        // out. Pixels 12.3, 12.1 and 12.4 leave 12.1 in the centre and 12.4 on the right.
        if (Slot& side = column->sideOf(displaced); side.index == kEmpty) side = displaced;
    } else if (point.offset != column->centre.offset) {
        Slot& side = column->sideOf(point);
        const bool isFartherOut = side.index == kEmpty || std::abs(point.offset) > std::abs(side.offset);
        if (side.index != kClosed && isFartherOut) side = point;
    }
}

std::vector<int> PointSelector::selection() const {
    std::vector<int> kept;
    for (const Column& column : columns_) {
        for (const int index : {column.left.index, column.centre.index, column.right.index}) {
            if (index >= 0) kept.push_back(index);
        }
    }
    std::ranges::sort(kept);
    return kept;
}

}  // namespace qlx
