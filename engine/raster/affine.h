#pragma once

namespace qlx::raster {

/// The map from (x, y) to (a x + b y + c, d x + e y + f).
struct Affine {
    double a, b, c, d, e, f;

    double mapX(double x, double y) const { return a * x + b * y + c; }
    double mapY(double x, double y) const { return d * x + e * y + f; }
};

}  // namespace qlx::raster
