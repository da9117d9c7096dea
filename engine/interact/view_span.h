#pragma once

#include <algorithm>
#include <array>

// What the viewport manager and the viewport control share. Both do everything once for each of two dimensions.

namespace qlx {

enum ViewDimension { kAcross, kDown };
inline constexpr std::array kViewDimensions{kAcross, kDown};

constexpr ViewDimension otherDimension(ViewDimension dimension) {
    return dimension == kAcross ? kDown : kAcross;
}

/// Direction codes: 0 is horizontal, 1 vertical and any other both.
constexpr bool directionCovers(int direction, ViewDimension dimension) {
    return direction != otherDimension(dimension);
}

/// A stretch along one dimension: of pixels, or of the full range from 0 to 1.
struct ViewSpan {
    double start = 0;
    double size = 0;

    double end() const { return start + size; }
    bool operator==(const ViewSpan&) const = default;
};

using ViewRect = std::array<ViewSpan, 2>;
using ViewPoint = std::array<double, 2>;

/// Limits a value to the interval between `a` and `b`, which may come in either order. NaN gives the smaller.
inline double boundBetween(double value, double a, double b) {
    const auto [low, high] = std::minmax(a, b);
    return value > low ? std::min(value, high) : low;
}

/// Cuts and moves a span so that it lies within 0 to 1.
inline ViewSpan fitIntoUnit(ViewSpan span) {
    const double size = boundBetween(span.size, 0, 1);
    return {boundBetween(span.start, 0, 1 - size), size};
}

/// The size along `dimension` that has the ratio (width to height) with a size along the other.
inline double sizeAtRatio(ViewDimension dimension, double otherSize, double ratio) {
    return dimension == kAcross ? otherSize * ratio : otherSize / ratio;
}

}  // namespace qlx
