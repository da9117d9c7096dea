#pragma once

#include <span>

#include "engine/base/draw_types.h"
#include "engine/layers/line/line_point.h"
#include "engine/text/format/image_map_area.h"

namespace qlx {

/// Turns shapes in a layer's frame into hot spots: screen pixels, cut to a rectangle. What lies outside it gives an
/// empty hot spot.
class HotSpotClipper {
public:
    /// `bounds` are screen pixels, and count as inside.
    HotSpotClipper(const ClipRect& bounds, bool swapXY) : bounds_(bounds), swapXY_(swapXY) {}

    HotSpot rectangle(LinePos corner, LinePos oppositeCorner) const;
    HotSpot square(LinePos center, double halfWidth) const;
    HotSpot polygon(std::span<const LinePos> corners) const;

private:
    LinePos toScreen(LinePos at) const { return swapXY_ ? LinePos{at.y, at.x} : at; }

    ClipRect bounds_;
    bool swapXY_;
};

}  // namespace qlx
