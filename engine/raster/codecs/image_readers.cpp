/*
 * Sends the bytes to the decoder that the caller's format code names; the bytes themselves are not
 * examined to choose it.
 */
#include "engine/raster/codecs/image_readers.h"

#include "engine/base/image_format.h"

namespace qlx {

std::optional<Bitmap> readImage(MemBlock bytes, int format) {
    switch (format) {
        case kPNG: return readPNG(bytes);
        case kGIF: return readGIF(bytes);
        case kJPG: return readJPG(bytes);
        case kBMP: return decodeBMP(bytes);
        default: return std::nullopt;
    }
}

}  // namespace qlx
