/*
 * Collects the edges of an outline in drawing order and turns pixel numbers into pixel centres on
 * the way in. Straight and curved pieces share one list, each with its own colour, and a rounded
 * rectangle is put together from both. Edges are only ever appended, so the shape has to be
 * cleared before the next outline is built.
 */
#include "engine/vector/vector_shape.h"

#include <algorithm>

#include "engine/base/degrees.h"

namespace qlx {

// The tolerance absorbs rounding: an edge that starts at 10.500001 continues one that ended at
// 10.5.
bool VectorEdge::continues(const VectorEdge& previous) const {
    constexpr double kTolerance = 1e-5;
    return std::abs(start.x - previous.end.x) <= kTolerance && std::abs(start.y - previous.end.y) <= kTolerance;
}

void VectorShape::addLine(double x0, double y0, double x1, double y1, Color color) {
    edges_.push_back({pixelCentre(x0, y0), pixelCentre(x1, y1), color, std::nullopt});
}

void VectorShape::addArc(double cx, double cy, double rx, double ry, double startAngle, double endAngle, double x0,
                         double y0, double x1, double y1, Color color, bool reversed) {
    const bool large = normalizeDegrees(endAngle - startAngle) > 180;
    VectorEdge edge{pixelCentre(x0, y0), pixelCentre(x1, y1), color,
                    VectorArc{pixelCentre(cx, cy), rx, ry, startAngle, endAngle, reversed, large}};
    // Only the end points change places. The angles stay in clockwise order, and `reversed`
    // records the direction of the walk.
    if (reversed) std::swap(edge.start, edge.end);
    edges_.push_back(edge);
}

void VectorShape::addArcSegment(double cx, double cy, double rx, double ry, double x0, double y0, double x1, double y1,
                                Color color) {
    const auto angleOf = [&](double x, double y) {
        // With x first and y pointing down, the angle is 0 at the top and grows clockwise. A point
        // to the left gives -90, which becomes 270.
        return std::fmod(toDegrees(std::atan2(x - cx, cy - y)) + 360, 360);
    };
    edges_.push_back({pixelCentre(x0, y0), pixelCentre(x1, y1), color,
                      VectorArc{pixelCentre(cx, cy), rx, ry, angleOf(x0, y0), angleOf(x1, y1)}});
}

void VectorShape::addRoundedRect(const VectorBox& box, const CornerRadii& radii, const EdgeColors& sides,
                                 const CornerColors& corners) {
    const auto [left, top, right, bottom] = box;
    const double r0 = radii.topLeft;
    const double r1 = radii.topRight;
    const double r2 = radii.bottomRight;
    const double r3 = radii.bottomLeft;
    // Each edge starts where the one before ended, and the last one ends at this starting point. A
    // zero radius adds no arc, because the two sides then meet in the corner itself.
    addLine(left, bottom - r3, left, top + r0, sides.left);
    if (r0 > 0) addArcSegment(left + r0, top + r0, r0, r0, left, top + r0, left + r0, top, corners.topLeft);
    addLine(left + r0, top, right - r1, top, sides.top);
    if (r1 > 0) addArcSegment(right - r1, top + r1, r1, r1, right - r1, top, right, top + r1, corners.topRight);
    addLine(right, top + r1, right, bottom - r2, sides.right);
    if (r2 > 0) {
        addArcSegment(right - r2, bottom - r2, r2, r2, right, bottom - r2, right - r2, bottom, corners.bottomRight);
    }
    addLine(right - r2, bottom, left + r3, bottom, sides.bottom);
    if (r3 > 0) addArcSegment(left + r3, bottom - r3, r3, r3, left + r3, bottom, left, bottom - r3, corners.bottomLeft);
}

bool VectorShape::hasOneColor() const {
    // An empty shape counts as having one colour; `front()` is not reached then.
    return std::ranges::all_of(edges_, [&](const VectorEdge& edge) { return edge.color == edges_.front().color; });
}

}  // namespace qlx
