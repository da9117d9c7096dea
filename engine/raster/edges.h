#pragma once

#include <variant>

#include "engine/base/numeric.h"
#include "engine/raster/segment.h"

// The edges of filled shapes: geometry without pixels. Each meets a row at most once.

namespace qlx::raster {

/// Where an edge meets a row.
struct EdgeCrossing {
    double x;
    double slopeFactor;  ///< The cosine of the edge's angle to the vertical: distance across the edge per pixel of x.
    double minX;         ///< The bounds of the edge's fringe.
    double maxX;
};

/// The nearest whole number if that is within 0.001, else the value itself.
inline double snapToWhole(double value) {
    const double whole = truncToInt(value + std::copysign(0.5, value));
    return std::abs(value - whole) <= 0.001 ? whole : value;
}

class LineEdge {
public:
    /// Unless `exact`, ends that are nearly whole, level or plumb are filled as if they were.
    LineEdge(const Segment& line, bool exact);

    /// The line as it was given.
    const Segment& line() const { return line_; }
    double top() const { return top_; }
    double bottom() const { return bottom_; }

    EdgeCrossing crossingAt(int y) const { return {snapToWhole(exactXAt(y)), slopeFactor_, minX_, maxX_}; }
    /// Where the edge meets a row, before it is snapped to a whole pixel.
    double exactXAt(double y) const { return y * slope_ + intercept_; }
    double slope() const { return slope_; }
    double slopeFactor() const { return slopeFactor_; }
    double minX() const { return minX_; }
    double maxX() const { return maxX_; }

private:
    Segment line_;
    double top_;
    double bottom_;
    double minX_;
    double maxX_;
    double slope_ = 0;
    double intercept_;
    double slopeFactor_ = 0;
};

struct Ellipse {
    Point center;
    double rx;
    double ry;

    Point topPoint() const { return {center.x, center.y - ry}; }
    Point bottomPoint() const { return {center.x, center.y + ry}; }
    bool hasNaN() const { return center.hasNaN() || std::isnan(rx) || std::isnan(ry); }
    Ellipse limited() const { return {center.limited(), limitCoordinate(rx), limitCoordinate(ry)}; }
};

/// A piece of the left or the right half of an ellipse.
class EllipseEdge {
public:
    EllipseEdge(const Ellipse& ellipse, const Segment& ends, bool reverse);

    const Ellipse& ellipse() const { return ellipse_; }
    Point upperEnd() const { return upper_; }
    Point lowerEnd() const { return lower_; }
    double top() const { return upper_.y; }
    double bottom() const { return lower_.y; }
    /// Whether the outline is traced from the top.
    bool isDownward() const { return downward_; }

    double xAt(int y) const { return xFor(halfWidthSquaredAt(y)); }
    EdgeCrossing crossingAt(int y) const;

private:
    double halfWidthSquaredAt(int y) const {
        const double dy = y - ellipse_.center.y;
        return std::max(ellipse_.rx * ellipse_.rx - dy * dy * aspectSquared_, 0.0);
    }
    double xFor(double halfWidthSquared) const {
        const double halfWidth = std::sqrt(halfWidthSquared);
        return ellipse_.center.x + (leftSide_ ? -halfWidth : halfWidth);
    }

    Ellipse ellipse_;
    Point upper_;
    Point lower_;
    double aspectSquared_;
    bool leftSide_;
    bool downward_;
};

using EdgeGeometry = std::variant<LineEdge, EllipseEdge>;

}  // namespace qlx::raster
