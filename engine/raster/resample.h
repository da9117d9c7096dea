#pragma once

#include "engine/base/draw_types.h"
#include "engine/raster/bitmap.h"

namespace qlx {

/// The picture at another size: interpolated when it grows, filtered when it shrinks. Sides below 1 count as 1.
Bitmap resizePixels(BitmapView source, int width, int height);

/// Only the part `window` of `resizePixels(source, width, height)`. The window lies inside that and is not empty.
Bitmap resample(BitmapView source, int width, int height, const ClipRect& window);

/// The colour between four pixels, in sixteenths and weighted by opacity. (x, y) lies inside the picture.
Color sampleBilinear(BitmapView source, double x, double y);

}  // namespace qlx
