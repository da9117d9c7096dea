/*
 * Works out where a turned picture lies on the canvas, to spare pixels that it cannot reach.
 * `turnAbout` places the first pixel, `boundsOf` gives a box around the whole, and `columnsNear`
 * narrows one row of a box. The last two invert the mapping in `sourceOf`, so its signs and theirs
 * must change together.
 */
#include "engine/raster/turn.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numeric.h"

namespace qlx::raster {

ClipRect Turn::boundsOf(BitmapView source) const {
    const double width = source.width;
    const double height = source.height;
    // Negative extents move the minimum: at sine 1 and cosine 0, a 10 by 4 source reaches 4
    // columns right and 10 rows up from the anchor.
    const double minX = anchor.x + std::min(width * cosine, 0.0) + std::min(height * sine, 0.0);
    const double minY = anchor.y + std::min(-width * sine, 0.0) + std::min(height * cosine, 0.0);
    const int left = std::max(roundToInt(minX), 0);
    const int top = std::max(roundToInt(minY), 0);
    return {left, top, satAdd(left, ceilToInt(std::abs(height * sine) + std::abs(width * cosine))),
            satAdd(top, ceilToInt(std::abs(width * sine) + std::abs(height * cosine)))};
}

std::pair<int, int> Turn::columnsNear(BitmapView source, int y, const ClipRect& box) const {
    constexpr double kReach = 2;  // the filter's support, and a pixel more
    const double dy = y - anchor.y;
    double left = box.left;
    double right = box.right;
    // Along the row, each source coordinate is slope dx + offset, with dx = x - anchor.x.
    const auto keepWhereNear = [&](double slope, double offset, int size) {
        const double low = -kReach;
        const double high = size - 1 + kReach;
        if (slope == 0) {
            if (offset < low || offset > high) right = left - 1;
            return;
        }
        const double a = anchor.x + (low - offset) / slope;
        const double b = anchor.x + (high - offset) / slope;
        left = std::max(left, std::min(a, b));
        right = std::min(right, std::max(a, b));
    };
    keepWhereNear(cosine, -dy * sine, source.width);
    keepWhereNear(sine, dy * cosine, source.height);
    if (!(left <= right)) return {box.left, box.left - 1};
    // Both bounds lie within the box by now, so even a huge quotient from a tiny slope converts to
    // int.
    return {std::max(box.left, floorToInt(left) - 1), std::min(box.right, ceilToInt(right) + 1)};
}

Turn turnAbout(Point corner, double angle, double sine, double cosine) {
    const auto [x, y] = corner;
    // Neighbouring cases agree where they meet: at 90 degrees both give (x, y - 1).
    const Point anchor = angle <= 90    ? Point{x, y - sine}
                         : angle <= 180 ? Point{x + cosine, y - 1}
                         : angle <= 270 ? Point{x - 1, y + cosine}
                                        : Point{x + sine, y};
    return {anchor, sine, cosine};
}

}  // namespace qlx::raster
