/*
 * Builds rounded boxes from clamped coordinates, fits their radii, and draws them or traces their
 * outline. Fitting orders the corners before it limits the radii, while the plain form only clamps
 * and may hold a box that is empty or reversed. Shrinking can leave negative radii, which the
 * outline treats as square corners.
 */
#include "engine/draw/surface/rounded_box.h"

#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/draw/list/meta_shape.h"

namespace qlx {

RoundedBox RoundedBox::asGiven(int x1, int y1, int x2, int y2, const CornerRadii& radii) {
    return {clampCoord(x1),
            clampCoord(y1),
            clampCoord(x2),
            clampCoord(y2),
            {clampCoord(radii.topLeft), clampCoord(radii.topRight), clampCoord(radii.bottomRight),
             clampCoord(radii.bottomLeft)}};
}

RoundedBox RoundedBox::fitted(int x1, int y1, int x2, int y2, const CornerRadii& radii) {
    RoundedBox box = asGiven(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), radii);
    const auto limit = [&box](int& radius, int beside, int aboveOrBelow) {
        // In a 100 by 40 box, a corner with a rounded neighbour beside it and a square one below
        // has room for min(50, 40) = 40.
        const int room =
            std::min(beside > 0 ? box.width() / 2 : box.width(), aboveOrBelow > 0 ? box.height() / 2 : box.height());
        // The ordered corners keep the room from going negative, which std::clamp requires.
        radius = std::clamp(radius, 0, room);
    };
    CornerRadii& r = box.radii;
    limit(r.topLeft, r.topRight, r.bottomLeft);
    limit(r.topRight, r.topLeft, r.bottomRight);
    limit(r.bottomRight, r.bottomLeft, r.topRight);
    limit(r.bottomLeft, r.bottomRight, r.topLeft);
    return box;
}

RoundedBox RoundedBox::shrunk(int distance) const {
    // Radius 8 shrunk by 3 becomes 5; radius 3 shrunk by 5 becomes -2. A square corner stays at 0.
    const auto less = [distance](int radius) { return radius > 0 ? radius - distance : 0; };
    return {left + distance,
            top + distance,
            right - distance,
            bottom - distance,
            {less(radii.topLeft), less(radii.topRight), less(radii.bottomRight), less(radii.bottomLeft)}};
}

void RoundedBox::draw(DrawArea& area, const EdgeColors& edges, Color fill) const {
    area.roundedRect(left, top, right, bottom, radii, edges, fill);
}

void RoundedBox::addOutline(MetaShape& shape, Color color) const {
    const auto [r1, r2, r3, r4] = withoutNegatives(radii);
    // Runs clockwise from the foot of the left side, each piece starting where the last one ended,
    // so the outline closes.
    shape.addLine(left, bottom - r4, left, top + r1, color, true);
    if (r1 > 0) shape.addArc(left + r1, top + r1, r1, r1, left, top + r1, left + r1, top, color);
    shape.addLine(left + r1, top, right - r2, top, color, true);
    if (r2 > 0) shape.addArc(right - r2, top + r2, r2, r2, right - r2, top, right, top + r2, color);
    shape.addLine(right, top + r2, right, bottom - r3, color, true);
    if (r3 > 0) shape.addArc(right - r3, bottom - r3, r3, r3, right, bottom - r3, right - r3, bottom, color);
    shape.addLine(right - r3, bottom, left + r4, bottom, color, true);
    if (r4 > 0) shape.addArc(left + r4, bottom - r4, r4, r4, left + r4, bottom, left, bottom - r4, color);
}

}  // namespace qlx
