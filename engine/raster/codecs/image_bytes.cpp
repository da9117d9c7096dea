/*
 * Holds what the codecs share: the size check made before an image is allocated, byte packing, and
 * the row order of GIFs.
 */
#include "engine/raster/codecs/image_bytes.h"

#include "engine/base/refused_allocation.h"
#include "engine/base/settings.h"
#include "engine/base/stream.h"

namespace qlx::raster {

bool isAcceptableImageSize(std::int64_t width, std::int64_t height) {
    if (width < 1 || height < 1 || !bitmapFits(width, height)) return false;
    const int limit = getPixelLimit();
    // A limit below 1 means no limit.
    return limit < 1 || width * height <= limit;
}

void putLittleEndian(ostream& out, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) out.put(static_cast<char>(value >> 8 * i));
}

void packRgb(std::span<const Color> pixels, std::uint8_t* bytes) {
    for (const Color pixel : pixels) {
        *bytes++ = static_cast<std::uint8_t>(pixel >> 16);
        *bytes++ = static_cast<std::uint8_t>(pixel >> 8);
        *bytes++ = static_cast<std::uint8_t>(pixel);
    }
}

// With 10 rows, the interlaced passes take 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9. The arrays
// are static, so the spans stay valid.
std::span<const GifPass> gifPasses(bool interlaced) {
    static constexpr GifPass kInterlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    static constexpr GifPass kInOrder[] = {{0, 1}};
    if (interlaced) return kInterlaced;
    return kInOrder;
}

}  // namespace qlx::raster
