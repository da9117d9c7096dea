#pragma once

#include "engine/raster/canvas.h"
#include "engine/raster/segment.h"

namespace qlx::raster {

/// Draws a line without caps. Its width is measured along the minor axis, and the extra pixel of an even width lies to
/// the left of the direction of travel.
void drawLine(Canvas& canvas, const Segment& line, const Ink& ink, int width);

/// The weaker colour of a line's end pixels: laid twice, as where two segments meet, it looks like the colour laid
/// once.
Color endPixelColor(Color color);

}  // namespace qlx::raster
