#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/arrays.h"

namespace qlx {

/// A block of bytes that its holder owns.
using ByteBuffer = std::vector<uint8_t>;

/// The codes of the output formats. PNG, GIF, JPEG and BMP can also be read.
enum FormatCode : int {
    kUnknownFormat = -1,
    kPNG = 0,
    kGIF = 1,
    kJPG = 2,
    kWMP = 3,
    kBMP = 4,
    kSVG = 5,
    kSVGZ = 6,
    kPDF = 7,
    kAGF = 8,
    kQTIMG = 9,
};

inline constexpr int kDefaultJpegQuality = 80;

/// "image/unknown" for a code without a MIME type.
const char* mimeTypeOf(int format);

/// The format of an encoded image by its signature, or `kUnknownFormat`.
int imageFormatOf(MemBlock data);

/// The size that an image's header states. It is not checked: a side may be 0 or negative.
struct ImageSize {
    int width = 0;
    int height = 0;
};

/// 0 x 0 when the format is unknown or the header is cut short.
ImageSize imageSizeOf(MemBlock data);

}  // namespace qlx
