/*
 * Maps the corners of the clip back into the turned picture and returns the rectangle around them,
 * widened and cut to the picture.
 */
#include "engine/text/markup/shown_part.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qlx {

ClipRect shownPart(const TurnedBox& placed, const ClipRect& clip, int width, int height) {
    constexpr double kRoom = 3;
    if (clip.right < clip.left || clip.bottom < clip.top) return {0, 0, -1, -1};
    double minU = std::numeric_limits<double>::infinity();
    double minV = minU;
    double maxU = -minU;
    double maxV = -minU;
    // Right and bottom are inclusive, so the far edges lie one further.
    for (const double x : {double(clip.left), clip.right + 1.0}) {
        for (const double y : {double(clip.top), clip.bottom + 1.0}) {
            double u = 0;
            double v = 0;
            placed.pictureAt(x, y, u, v);
            minU = std::min(minU, u);
            maxU = std::max(maxU, u);
            minV = std::min(minV, v);
            maxV = std::max(maxV, v);
        }
    }
    const auto edge = [](double value, int side) { return int(std::clamp(value, 0.0, double(side))); };
    // Limited before the conversion to int, which a far-off value would overflow. A `maxU` of -10
    // gives the right edge 0 - 1 = -1, left of any left edge.
    return {edge(std::floor(minU - kRoom), width), edge(std::floor(minV - kRoom), height),
            edge(std::ceil(maxU + kRoom), width) - 1, edge(std::ceil(maxV + kRoom), height) - 1};
}

}  // namespace qlx
