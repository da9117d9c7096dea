#pragma once

#include <array>

#include "engine/raster/canvas.h"

namespace qlx::raster {

struct ShadedVertex {
    double x;
    double y;
    double brightness = 1;
};

/// Draws a triangle whose brightness is interpolated between its corners. With anti-aliasing, the pixels that it covers
/// in part become super-pixels.
void drawShadedTriangle(Canvas& canvas, const std::array<ShadedVertex, 3>& corners, const Ink& ink);

}  // namespace qlx::raster
