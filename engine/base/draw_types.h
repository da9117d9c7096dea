#pragma once

#include <climits>

#include "engine/base/color.h"

namespace qlx {

/// A rectangle of pixels that includes its right and bottom edges.
struct ClipRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const ClipRect&) const = default;
};

/// The radii of a rectangle's corners; 0 or less is a square corner.
struct CornerRadii {
    int topLeft = 0;
    int topRight = 0;
    int bottomRight = 0;
    int bottomLeft = 0;

    bool operator==(const CornerRadii&) const = default;
};

constexpr CornerRadii withoutNegatives(const CornerRadii& radii) {
    const auto limited = [](int radius) { return radius > 0 ? radius : 0; };
    return {limited(radii.topLeft), limited(radii.topRight), limited(radii.bottomRight), limited(radii.bottomLeft)};
}

/// The colours of a rectangle's sides.
struct EdgeColors {
    Color left = kTransparent;
    Color top = kTransparent;
    Color right = kTransparent;
    Color bottom = kTransparent;

    static constexpr EdgeColors all(Color color) { return {color, color, color, color}; }
    bool operator==(const EdgeColors&) const = default;
};

/// The resolution at which a pixel is a pixel of the screen, and the points of an inch, in which font sizes and the
/// pages of PDF output are measured.
inline constexpr double kScreenDpi = 96;
inline constexpr double kPointsPerInch = 72;

/// The resampling filter that transforms use unless told otherwise.
inline constexpr int kDefaultFilter = 2;

/// In the point list of `DrawArea::polyShape`, this and every smaller value separates two outlines.
inline constexpr int kNewShape = -0x3FFFFFFF;

/// As the start x of `DrawArea::lightingColor`: the lighting spans the surface that is finally drawn.
inline constexpr int kRelativeStart = INT_MIN + 1;

}  // namespace qlx
