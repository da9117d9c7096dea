#pragma once

#include <cstdint>
#include <span>

#include "engine/base/color.h"

// What the codecs have in common.

namespace qlx {
class ostream;
}

namespace qlx::raster {

/// Whether a decoder may make an image of the size that a header states.
bool isAcceptableImageSize(std::int64_t width, std::int64_t height);

/// Writes the low `byteCount` bytes of a number, the lowest first.
void putLittleEndian(ostream& out, std::uint32_t value, int byteCount);

/// Stores three bytes a pixel: red, green, blue.
void packRgb(std::span<const Color> pixels, std::uint8_t* bytes);

/// The rows of an interlaced GIF come in four passes.
struct GifPass {
    int firstRow;
    int step;
};

std::span<const GifPass> gifPasses(bool interlaced);

}  // namespace qlx::raster
