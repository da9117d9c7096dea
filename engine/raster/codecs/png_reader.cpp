/*
 * Decodes a PNG from memory into colour words. The work is done in two guarded runs on one
 * session: the first reads the header, the second the pixels. Between them the size is checked and
 * the bitmap made, outside the runs, so that an error of libpng cannot skip its destructor. Any
 * failure gives an empty result.
 */
#include <bit>

#include "engine/base/byte_reader.h"
#include "engine/raster/codecs/image_bytes.h"
#include "engine/raster/codecs/image_readers.h"
#include "engine/raster/codecs/png_session.h"
#include "engine/raster/pixel.h"

namespace qlx {
namespace {

using namespace raster;

void readBytes(png_structp png, png_bytep target, size_t count) {
    ByteReader& input = *static_cast<ByteReader*>(png_get_io_ptr(png));
    const Bytes bytes = input.take(count);
    // `png_error` does not return but jumps out of the session's run, so a short read never
    // reaches the copy.
    if (!input.ok()) png_error(png, "Unexpected EOF");
    std::ranges::copy(bytes, target);
}

/// Has every kind of image delivered as words 0xAARRGGBB with opacity on top. Returns the number of passes.
int askForWords(const PngSession& session) {
    static_assert(std::endian::native == std::endian::little);
    png_set_expand(session.png);
    png_set_gray_to_rgb(session.png);
    png_set_strip_16(session.png);
    // Opaque red becomes the bytes 00 00 FF FF, which a little-endian machine reads as 0xFFFF0000.
    png_set_bgr(session.png);
    png_set_filler(session.png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(session.png);
    png_read_update_info(session.png, session.info);
    return passes;
}

}  // namespace

std::optional<Bitmap> readPNG(MemBlock bytes) {
    PngSession session(PngSession::Mode::kRead);
    ByteReader input(bytes);
    const bool hasHeader = session.run([&] {
        png_set_read_fn(session.png, &input, readBytes);
        // No other chunk changes the pixels, and some may be inflated to any size.
        png_set_keep_unknown_chunks(session.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(session.png, session.info);
    });
    if (!hasHeader) return std::nullopt;
    const png_uint_32 width = png_get_image_width(session.png, session.info);
    const png_uint_32 height = png_get_image_height(session.png, session.info);
    // The header may claim any size, so this comes before memory is taken for it.
    if (!isAcceptableImageSize(width, height)) return std::nullopt;

    Bitmap image(static_cast<int>(width), static_cast<int>(height));
    const bool hasPixels = session.run([&] {
        // An interlaced image takes several passes over the same rows. Each adds its own pixels to
        // those already there, so the rows must not be cleared or replaced in between.
        for (int passes = askForWords(session); passes > 0; --passes) {
            for (int y = 0; y < image.height(); ++y) {
                png_read_row(session.png, reinterpret_cast<png_bytep>(image.row(y)), nullptr);
            }
        }
        png_read_end(session.png, nullptr);
    });
    if (!hasPixels) return std::nullopt;
    // Turns the opacity on top, as libpng delivers it, into the transparency that a `Color` holds.
    for (Color& pixel : image.all()) pixel = storable(pixel ^ kTransparent);
    return image;
}

}  // namespace qlx
