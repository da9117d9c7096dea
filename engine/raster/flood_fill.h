#pragma once

#include "engine/raster/canvas.h"

// Fills of the region, connected through the sides of its pixels and inside the clip, that contains (x, y).

namespace qlx::raster {

/// Replaces the pixels that equal the one at (x, y).
void floodFill(Canvas& canvas, int x, int y, const Ink& ink);

/// Paints each pixel once, up to those that equal `color` or `borderColor`. `ink` is that of `color`.
void fillToBorder(Canvas& canvas, int x, int y, const Ink& ink, Color color, Color borderColor);

}  // namespace qlx::raster
