#pragma once

#include <array>
#include <cmath>

#include "engine/base/numeric.h"

namespace qlx {

/// A quantity that is a x + b y + c at the screen point (x, y).
struct ScreenPlane {
    double a = 0;
    double b = 0;
    double c = 0;

    bool isFinite() const { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }
    /// Whether the quantity is the same everywhere.
    bool isLevel() const { return a == 0 && b == 0; }
};

/// A screen position and the quantity there.
struct PlanePoint {
    double x = 0;
    double y = 0;
    double quantity = 0;
};

/// The plane through three points. A triangle that is seen edge-on is opened a little, so that the quantity varies
/// along it; one that stays a line has the mean of the three quantities everywhere. Always inline: a surface asks for
/// two planes of each of its millions of triangles, whose corners then stay in registers.
[[gnu::always_inline]] inline ScreenPlane planeThroughPoints(const std::array<PlanePoint, 3>& points) {
    constexpr double kCollinear = 1e-9;
    constexpr double kOpening = 0.2;
    const auto& [p1, p2, p3] = points;
    PlanePoint u{p2.x - p1.x, p2.y - p1.y, p2.quantity - p1.quantity};
    PlanePoint v{p3.x - p1.x, p3.y - p1.y, p3.quantity - p1.quantity};
    const auto determinant = [&] { return v.y * u.x - v.x * u.y; };
    if (std::abs(determinant()) < kCollinear) {
        if (std::abs(v.x) + std::abs(u.x) <= std::abs(v.y) + std::abs(u.y)) {
            u.x += signOf(v.y) * kOpening;
            v.x -= signOf(u.y) * kOpening;
        } else {
            u.y += signOf(v.x) * kOpening;
            v.y -= signOf(u.x) * kOpening;
        }
        if (std::abs(determinant()) < kCollinear) return {0, 0, (p1.quantity + p2.quantity + p3.quantity) / 3};
    }
    const double a = (v.y * u.quantity - u.y * v.quantity) / determinant();
    const double b = (u.x * v.quantity - v.x * u.quantity) / determinant();
    return {a, b, p1.quantity - a * p1.x - b * p1.y};
}

}  // namespace qlx
