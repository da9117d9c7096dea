#pragma once

#include <cmath>
#include <optional>

/// The geometry of the vector writers. It is continuous: pixel (0, 0) spans 0 to 1 on both axes, y downward.

namespace qlx {

/// From a pixel's number to its centre.
inline constexpr double kHalfPixel = 0.5;

struct VectorPoint {
    double x = 0;
    double y = 0;

    bool operator==(const VectorPoint&) const = default;
};

constexpr VectorPoint pixelCentre(double x, double y) {
    return {x + kHalfPixel, y + kHalfPixel};
}

/// Coordinates are written to a thousandth of a pixel.
inline double thousandthsOf(double value) {
    return std::floor(value * 1000 + 0.5);
}

/// True when the points are the same once written.
inline bool sameWhenWritten(VectorPoint a, VectorPoint b) {
    return thousandthsOf(a.x) == thousandthsOf(b.x) && thousandthsOf(a.y) == thousandthsOf(b.y);
}

struct VectorBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

/// Maps (x, y) to (a x + b y + c, d x + e y + f).
struct Affine {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 0;
    double e = 1;
    double f = 0;

    /// Nothing when the map is singular.
    std::optional<Affine> inverse() const;
    /// The map that applies `first` and then this one.
    Affine after(const Affine& first) const;
    /// For a map between pixel numbers: the one that takes the centres of those pixels to each other.
    Affine betweenPixelCentres() const;
};

}  // namespace qlx
