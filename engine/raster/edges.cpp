/*
 * Reduces each edge to a few numbers when it is built, so that its meeting with a row takes little
 * arithmetic: a slope and an intercept for a line, a squared ratio of radii and a side for an
 * ellipse. Coordinates are limited first and ratios capped, which keeps the squares taken later
 * finite.
 */
#include "engine/raster/edges.h"

namespace qlx::raster {
namespace {

/// Stands in for an infinite ratio, and can still be squared.
constexpr double kHugeRatio = 1e100;

Segment snapped(const Segment& line) {
    constexpr double kTolerance = 0.001;
    const Point from{snapToWhole(line.from.x), snapToWhole(line.from.y)};
    Point to{snapToWhole(line.to.x), snapToWhole(line.to.y)};
    // Ends that are not near whole numbers can still be level: 2.4996 and 2.5002 pass unchanged
    // above, but lie 0.0006 apart, so the line becomes level and gets no slope.
    if (std::abs(to.y - from.y) <= kTolerance) to.y = from.y;
    if (std::abs(to.x - from.x) <= kTolerance) to.x = from.x;
    return {from, to};
}

}  // namespace

LineEdge::LineEdge(const Segment& line, bool exact) : line_(line) {
    const auto [from, to] = exact ? line.limited() : snapped(line.limited());
    top_ = std::min(from.y, to.y);
    bottom_ = std::max(from.y, to.y);
    minX_ = std::min(from.x, to.x);
    maxX_ = std::max(from.x, to.x);
    if (from.y != to.y) {
        slope_ = std::clamp((from.x - to.x) / (from.y - to.y), -kHugeRatio, kHugeRatio);
        slopeFactor_ = 1 / std::sqrt(slope_ * slope_ + 1);
    }
    // Measured from a far end, the intercept would lose the digits that matter on the bitmap.
    const Point anchor = std::abs(from.x) + std::abs(from.y) > kMaxCoord ? to : from;
    intercept_ = anchor.x - slope_ * anchor.y;
}

EllipseEdge::EllipseEdge(const Ellipse& ellipse, const Segment& ends, bool reverse) : ellipse_(ellipse.limited()) {
    const auto [a, b] = ends.limited();
    const double cx = ellipse_.center.x;
    const bool rising = a.y >= b.y;
    upper_ = rising ? b : a;
    lower_ = rising ? a : b;
    // With both ends on the axis, the direction decides: from the bottom up is the left side.
    leftSide_ = cx > a.x || cx > b.x || (a.x == cx && b.x == cx && a.y > b.y);
    downward_ = rising != reverse;
    const double rySquared = ellipse_.ry * ellipse_.ry;
    aspectSquared_ = rySquared == 0 ? kHugeRatio : std::min(ellipse_.rx * ellipse_.rx / rySquared, kHugeRatio);
}

EdgeCrossing EllipseEdge::crossingAt(int y) const {
    constexpr double kAtTop = 0.1;
    const double cx = ellipse_.center.x;
    const double rx = ellipse_.rx;
    if (y - upper_.y < kAtTop) return {upper_.x, 1, cx - rx, cx + rx};

    const double dy = y - ellipse_.center.y;
    const double halfWidthSquared = halfWidthSquaredAt(y);
    // On a circle of radius 5, three rows from the centre, the squares are 16 and 16 + 9 = 25, so
    // the factor is 4 / 5.
    const double normalSquared = halfWidthSquared + dy * dy * (aspectSquared_ * aspectSquared_);
    const double slopeFactor = normalSquared > 0 ? std::sqrt(halfWidthSquared / normalSquared) : 1;
    return {xFor(halfWidthSquared), slopeFactor, leftSide_ ? cx - rx : cx, leftSide_ ? cx : cx + rx};
}

}  // namespace qlx::raster
