#pragma once

#include <optional>

#include "engine/base/arrays.h"
#include "engine/raster/bitmap.h"

// The image decoders. Any bytes may be passed: an image that is corrupt, cut short or above the "@PixelLimit" setting
// gives nothing. Fully transparent pixels come out as `kTransparent`.

namespace qlx {

std::optional<Bitmap> readPNG(MemBlock bytes);
std::optional<Bitmap> readJPG(MemBlock bytes);

/// The first image, at its own size. What damaged pixel data does not reach stays transparent.
std::optional<Bitmap> readGIF(MemBlock bytes);

/// Uncompressed, bottom-up files. The fourth byte of a 32-bit pixel is ignored unless `useAlpha`.
std::optional<Bitmap> decodeBMP(MemBlock bytes, bool useAlpha = false);

/// The decoder of a format code; a format without one gives nothing.
std::optional<Bitmap> readImage(MemBlock bytes, int format);

}  // namespace qlx
