#pragma once

#include "engine/base/arrays.h"
#include "engine/base/color.h"

// The rings of a polar grid. With fewer than three `angles` (degrees, clockwise from the top) they are round, else they
// follow the polygon through those angles. A transparent colour draws nothing.

namespace qlx {

class DrawArea;

inline constexpr int kFewestPolygonSpokes = 3;

struct PolarPoint {
    double x = 0;
    double y = 0;
};

/// The point at `distance` from (cx, cy) in the direction of `angle`.
PolarPoint polarPoint(double cx, double cy, double distance, double angle);

/// A line of `width` pixels, centred on the radius `r`.
void drawPolarCircle(DrawArea& area, int cx, int cy, int r, DoubleArray angles, Color color, int width);

/// Fills the band between two radii.
void drawPolarBand(DrawArea& area, int cx, int cy, int r1, int r2, DoubleArray angles, Color color);

}  // namespace qlx
