#pragma once

#include "engine/raster/canvas.h"
#include "engine/raster/segment.h"

// Laying one picture over another, inside the clip. The source is not the canvas's own bitmap.

namespace qlx::raster {

/// The top-left corner lands at (x, y). `transparency`, below 255, is added to that of each pixel.
void blendBlock(Canvas& canvas, BitmapView source, int x, int y, int transparency);

/// The same at another size. Only what shows is resampled.
void mergeScaled(Canvas& canvas, BitmapView source, int x, int y, int width, int height, int transparency);

/// Turns the source counter-clockwise about its top-left corner, which lands at `corner`.
void mergeWithRotation(Canvas& canvas, BitmapView source, Point corner, double angle);

}  // namespace qlx::raster
