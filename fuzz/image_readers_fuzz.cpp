// Gives any bytes to the four image readers.

#include <cstdlib>

#include "engine/base/image_format.h"
#include "engine/base/settings.h"
#include "engine/raster/codecs/image_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qlx;
    setSetting("@PixelLimit", "250000");
    const MemBlock bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    for (const int format : {kPNG, kGIF, kJPG, kBMP}) {
        const std::optional<Bitmap> image = readImage(bytes, format);
        if (!image) continue;
        // The renderer would take any higher word for a super-pixel.
        for (const Color pixel : image->all()) {
            if (pixel > kTransparent) std::abort();
        }
    }
    return 0;
}
