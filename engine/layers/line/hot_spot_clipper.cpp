/*
 * Turns shapes given in a layer's frame into flat lists of x, y screen pixels cut to the bounds.
 * Corners go to the screen first, so the cutting works in screen terms even when the axes are
 * swapped. Rectangles are then rejected or clamped, while a polygon passes through four one-sided
 * cuts, each working on the corners the one before it left.
 */
#include "engine/layers/line/hot_spot_clipper.h"

#include <algorithm>
#include <vector>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// One side of the clip rectangle: a bound on the coordinate `across`.
struct Side {
    double LinePos::*across;
    double LinePos::*along;
    int bound;
    bool keepGreater;

    bool keeps(LinePos at) const { return keepGreater ? at.*across >= bound : at.*across <= bound; }
    bool touches(LinePos at) const { return at.*across == bound; }

    LinePos crossing(LinePos from, LinePos to) const {
        LinePos at;
        at.*across = bound;
        // Weights each end by the other's distance from the bound. The ends must lie strictly on
        // opposite sides, which keeps the divisor from being zero. From across 2, along 0 to
        // across 6, along 8 with bound 3, this gives (-3 * 0 + -1 * 8) / -4 = 2.
        at.*along =
            ((bound - to.*across) * from.*along + (from.*across - bound) * to.*along) / (from.*across - to.*across);
        return at;
    }
};

/// One stage of the Sutherland-Hodgman chain.
void clipToSide(std::vector<LinePos>& corners, const Side& side) {
    if (std::ranges::all_of(corners, [&](LinePos at) { return side.keeps(at); })) return;
    std::vector<LinePos> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const LinePos from = corners[i];
        const LinePos to = corners[(i + 1) % corners.size()];
        if (side.keeps(from)) kept.push_back(from);
        // An end that lies on the bound is kept as a corner itself, so a crossing there would
        // repeat it.
        if (side.keeps(from) != side.keeps(to) && !side.touches(from) && !side.touches(to)) {
            kept.push_back(side.crossing(from, to));
        }
    }
    corners = std::move(kept);
}

int clampedPixel(double value, int low, int high) {
    return std::max(low, std::min(roundToInt(value), high));
}

}  // namespace

HotSpot HotSpotClipper::rectangle(LinePos corner, LinePos oppositeCorner) const {
    const LinePos a = toScreen(corner);
    const LinePos b = toScreen(oppositeCorner);
    const auto& [left, top, right, bottom] = bounds_;
    // Must come before the clamping, which would flatten a rectangle wholly outside into a sliver
    // on the edge.
    if (std::max(a.x, b.x) < left || std::min(a.x, b.x) > right) return {};
    if (std::max(a.y, b.y) < top || std::min(a.y, b.y) > bottom) return {};
    return {clampedPixel(a.x, left, right), clampedPixel(a.y, top, bottom), clampedPixel(b.x, left, right),
            clampedPixel(b.y, top, bottom)};
}

HotSpot HotSpotClipper::square(LinePos center, double halfWidth) const {
    const LinePos reach{halfWidth, halfWidth};
    return rectangle(center - reach, center + reach);
}

HotSpot HotSpotClipper::polygon(std::span<const LinePos> corners) const {
    std::vector<LinePos> clipped;
    clipped.reserve(corners.size());
    for (const LinePos corner : corners) clipped.push_back(toScreen(corner));

    clipToSide(clipped, {&LinePos::x, &LinePos::y, bounds_.left, true});
    clipToSide(clipped, {&LinePos::y, &LinePos::x, bounds_.top, true});
    clipToSide(clipped, {&LinePos::y, &LinePos::x, bounds_.bottom, false});
    clipToSide(clipped, {&LinePos::x, &LinePos::y, bounds_.right, false});

    HotSpot outline;
    outline.reserve(2 * clipped.size());
    for (const LinePos corner : clipped) outline.insert(outline.end(), {roundToInt(corner.x), roundToInt(corner.y)});
    return outline;
}

}  // namespace qlx
