/*
 * Writes a bitmap as PNG, with a palette, as RGB or as RGBA. `writePNG` picks the form from the
 * palette mode and the need for alpha. The helper for that form describes the image to `write`,
 * with one callback for extra chunks and one for rows, and `write` takes libpng through header,
 * chunks, pixels and end in that order. Buffers for converted rows belong to the helpers, outside
 * the session's run, so they are freed even after a jump.
 */
#include "engine/base/stream.h"
#include "engine/raster/codecs/image_bytes.h"
#include "engine/raster/codecs/image_writers.h"
#include "engine/raster/codecs/png_session.h"
#include "engine/raster/pixel.h"
#include "engine/raster/quantize.h"

namespace qlx {
namespace {

using namespace raster;

constexpr int kMaxCompression = 9;

struct PngOptions {
    bool interlace = false;
    // A negative level leaves the choice to libpng.
    int level = kDefaultCompression;
    /// Filters help photographs. The flat colours of a chart deflate better, and sooner, without.
    bool filterRows = false;
};

/// An image as libpng wants to be told of it.
struct PngContent {
    int width;
    int height;
    int colorType;
    int bitDepth;
    /// Sets the chunks that go between the header and the pixels.
    std::function<void(const PngSession&)> describe;
    /// One byte a sample, valid until the next call.
    std::function<const std::uint8_t*(int y)> row;
};

ostream& streamOf(png_structp png) {
    return *static_cast<ostream*>(png_get_io_ptr(png));
}

bool write(ostream& out, const PngContent& content, const PngOptions& options) {
    PngSession session(PngSession::Mode::kWrite);
    const bool written = session.run([&] {
        png_structp png = session.png;
        png_set_write_fn(
            png, &out, [](png_structp self, png_bytep bytes, size_t count) { streamOf(self).write(bytes, count); },
            [](png_structp self) { streamOf(self).flush(); });
        // libpng refuses a width or height above a million by default. The limits must be raised
        // before `png_set_IHDR`, which checks them.
        png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
        if (!options.filterRows) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        if (options.level >= 0) png_set_compression_level(png, options.level);
        png_set_IHDR(png, session.info, content.width, content.height, content.bitDepth, content.colorType,
                     options.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                     PNG_FILTER_TYPE_BASE);
        // A palette or a transparent colour has to be set by now, because `png_write_info` writes
        // those chunks.
        if (content.describe) content.describe(session);
        png_write_info(png, session.info);
        // Rows come with one byte a sample, and libpng packs them to the bit depth: at depth 1,
        // eight samples go into one byte.
        png_set_packing(png);
        // With interlacing libpng wants the whole image once per pass and picks the pixels it
        // needs, so `row` is called several times for the same y and must give the same samples
        // each time.
        for (int passes = png_set_interlace_handling(png); passes > 0; --passes) {
            for (int y = 0; y < content.height; ++y) png_write_row(png, content.row(y));
        }
        png_write_end(png, nullptr);
    });
    // A failed stream raises no error in libpng, so it is asked separately.
    return written && !out.failed();
}

bool writeIndexed(ostream& out, const IndexedImage& image, const PngOptions& options) {
    const auto describe = [&](const PngSession& session) {
        std::array<png_color, 256> entries;
        static_assert(sizeof(png_color) == 3);
        // The entries are filled as plain bytes, which works only while a `png_color` is three
        // bytes without padding.
        packRgb(image.palette, reinterpret_cast<std::uint8_t*>(entries.data()));
        png_set_PLTE(session.png, session.info, entries.data(), image.colorCount);
        const png_byte keyOpacity = 0;
        // One opacity is given, for entry 0, and entries without one count as opaque. The colour
        // key must therefore be the first colour of the palette.
        if (image.hasColorKey) png_set_tRNS(session.png, session.info, &keyOpacity, 1, nullptr);
    };
    // The smallest depth that can hold each index: 4 colours take 2 bits, 5 take 4, and 17 take 8.
    const int bitDepth = image.colorCount <= 2 ? 1 : image.colorCount <= 4 ? 2 : image.colorCount <= 16 ? 4 : 8;
    const auto row = [&](int y) { return image.row(y); };
    return write(out, {image.width, image.height, PNG_COLOR_TYPE_PALETTE, bitDepth, describe, row}, options);
}

bool writeRgb(ostream& out, BitmapView image, std::optional<Color> key, const PngOptions& options) {
    const auto describe = [&](const PngSession& session) {
        // Without a key the file has no transparency at all. With one, viewers leave out the
        // pixels whose three samples equal it.
        if (!key) return;
        const png_color_16 color{.red = static_cast<png_uint_16>(redOf(*key)),
                                 .green = static_cast<png_uint_16>(greenOf(*key)),
                                 .blue = static_cast<png_uint_16>(blueOf(*key))};
        png_set_tRNS(session.png, session.info, nullptr, 0, &color);
    };
    // Widened before the multiplication, so that a large width does not overflow an int. The one
    // row is reused for each y.
    std::vector<std::uint8_t> bytes(static_cast<size_t>(image.width) * 3);
    const auto row = [&](int y) {
        packRgb({image.row(y), static_cast<size_t>(image.width)}, bytes.data());
        return bytes.data();
    };
    return write(out, {image.width, image.height, PNG_COLOR_TYPE_RGB, 8, describe, row}, options);
}

bool writeRgba(ostream& out, BitmapView image, const PngOptions& options) {
    std::vector<std::uint8_t> bytes(static_cast<size_t>(image.width) * 4);
    const auto row = [&](int y) {
        std::uint8_t* next = bytes.data();
        for (const Color pixel : std::span(image.row(y), image.width)) {
            // PNG fixes this order of the samples, and its alpha is an opacity, not a
            // transparency.
            for (const int sample : {redOf(pixel), greenOf(pixel), blueOf(pixel), opacityOf(pixel)}) {
                *next++ = static_cast<std::uint8_t>(sample);
            }
        }
        return bytes.data();
    };
    return write(out, {image.width, image.height, PNG_COLOR_TYPE_RGB_ALPHA, 8, nullptr, row}, options);
}

}  // namespace

bool encodePNG(ostream& out, const Color* pixels, int width, int height) {
    // Null pixels or an empty size fail before anything is written.
    return pixels && width > 0 && height > 0 && writeRgba(out, {pixels, width, height}, {.filterRows = true});
}

bool writePNG(ostream& out, BitmapView image, const OutputSettings& settings, int level) {
    constexpr size_t kRoomForFraming = 50'000;
    PngOptions options{.interlace = settings.interlace, .level = level};
    const int mode = settings.paletteMode;
    const bool force = mode == OutputSettings::kForcePalette;
    if (mode >= OutputSettings::kTrueColorLevel && mode <= OutputSettings::kTrueColorLevel + kMaxCompression) {
        // The mode carries a level of its own, which overrides the argument: `kTrueColorLevel + 6`
        // compresses at level 6. Such a mode skips the palette altogether.
        options.level = mode - OutputSettings::kTrueColorLevel;
        // Level 0 stores the pixels as they are, so the size is known beforehand, up to the
        // framing.
        if (options.level == 0) out.reserve(image.count() * sizeof(Color) + kRoomForFraming);
    } else if (force || (mode != OutputSettings::kNoPalette && !settings.needsAlpha())) {
        // When no palette results, the image goes on to true colour below. Only a forced palette
        // is tried for a picture that needs alpha.
        if (const auto indexed = quantizeColors(image, settings, force)) return writeIndexed(out, *indexed, options);
    }
    return settings.needsAlpha() ? writeRgba(out, image, options) : writeRgb(out, image, settings.colorKey(), options);
}

}  // namespace qlx
