#pragma once

#include <algorithm>
#include <cmath>

namespace qlx::raster {

/// Coordinates are cut to this, so that their products stay finite. Nearer ones lose nothing.
inline constexpr double kFarthestCoordinate = 1e15;

/// NaN stays NaN.
inline double limitCoordinate(double value) {
    return std::clamp(value, -kFarthestCoordinate, kFarthestCoordinate);
}

struct Point {
    double x;
    double y;

    bool operator==(const Point&) const = default;
    bool hasNaN() const { return std::isnan(x) || std::isnan(y); }
    Point limited() const { return {limitCoordinate(x), limitCoordinate(y)}; }
};

struct Segment {
    Point from;
    Point to;

    bool hasNaN() const { return from.hasNaN() || to.hasNaN(); }
    Segment limited() const { return {from.limited(), to.limited()}; }
};

}  // namespace qlx::raster
