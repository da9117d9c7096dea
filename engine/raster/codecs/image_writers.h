#pragma once

#include <optional>

#include "engine/raster/bitmap.h"
#include "engine/raster/output_settings.h"

// The image encoders. Each returns false when the format cannot hold the picture or the stream has failed.

namespace qlx {

class ostream;

inline constexpr int kDefaultCompression = -1;

/// The longest side of a GIF, whose format keeps each side in 16 bits, and of a JPEG, which the library takes up to
/// 65500 pixels on a side. A longer picture is not written in these formats: the output's result says that it failed.
inline constexpr int kMaxGifSide = 0xFFFF;
inline constexpr int kMaxJpegSide = 65500;

/// Any block of `width` x `height` pixels as an RGBA PNG.
bool encodePNG(ostream& out, const Color* pixels, int width, int height);

/// A palette, RGB or RGBA PNG, as the settings and the picture's colours call for. `level` is zlib's.
bool writePNG(ostream& out, BitmapView image, const OutputSettings& settings, int level = kDefaultCompression);

bool writeGIF(ostream& out, BitmapView image, const OutputSettings& settings);

/// A negative quality is the library's default.
bool writeJPG(ostream& out, BitmapView image, const OutputSettings& settings, int quality);

/// A BMP of 8, 24 or 32 bits. `alphaOption` is the output option "alpha": 1 asks for an alpha channel when the
/// background is not opaque and 2 always; 3 and 4 do the same with premultiplied colours.
bool writeBMP(ostream& out, BitmapView image, const OutputSettings& settings, std::optional<double> alphaOption);

bool writeWBMP(ostream& out, BitmapView image, const OutputSettings& settings);

}  // namespace qlx
