/*
 * Reduces a bitmap to black and white and has gd encode it as WBMP. `threshold` decides pixel by
 * pixel, with ordered dithering, error diffusion or neither, and reports the black ones, which are
 * set in a white gd image.
 */
#include <gd.h>

#include <memory>

#include "engine/base/stream.h"
#include "engine/raster/codecs/image_writers.h"
#include "engine/raster/dither.h"
#include "engine/raster/pixel.h"

namespace qlx {
namespace {

using namespace raster;

/// The sum of red, green and blue.
constexpr int kWhite = 3 * 255;
// The division gives 382, so a grey of 127 (sum 381) is black and one of 128 (sum 384) is white.
constexpr int kLightestBlack = kWhite / 2;

/// Calls `paintBlack(x, y)` for the pixels that come out black.
template <class PaintBlack>
void threshold(BitmapView image, int ditherMethod, PaintBlack paintBlack) {
    // Holds the errors for this row and the next, so rows must be visited in order, with `nextRow`
    // after each.
    DiffusedErrors errors(image.width);
    for (int y = 0; y < image.height; ++y, errors.nextRow()) {
        for (int x = 0; x < image.width; ++x) {
            const Color pixel = image.at(x, y);
            int value = redOf(pixel) + greenOf(pixel) + blueOf(pixel);
            if (ditherMethod == OutputSettings::kOrderedDither) {
                // A sum of 300 gains 179 at (0, 0) and turns white, but loses 179 at (0, 3) and
                // stays black.
                value += orderedDither(x, y, kLightestBlack);
            } else if (ditherMethod == OutputSettings::kErrorDiffusion) {
                // Clamping keeps the error passed on within 382 either way, so errors cannot pile
                // up along a row.
                value = std::clamp(value + errors.carriedTo(x), 0, kWhite);
                // The error is the value less what is painted: 400 turns white and leaves -365, of
                // which -160 goes to the right, and -68, -114 and -23 to the row below.
                errors.spread(x, value > kLightestBlack ? value - kWhite : value);
            }
            if (value <= kLightestBlack) paintBlack(x, y);
        }
    }
}

}  // namespace

bool writeWBMP(ostream& out, BitmapView image, const OutputSettings& settings) {
    const std::unique_ptr<gdImage, decltype(&gdImageDestroy)> bits(gdImageCreate(image.width, image.height),
                                                                   gdImageDestroy);
    if (!bits) return false;
    // A new image is filled with its first colour.
    gdImageColorAllocate(bits.get(), 255, 255, 255);
    const int black = gdImageColorAllocate(bits.get(), 0, 0, 0);
    // Only black is painted, since the rest is white already.
    threshold(image, settings.ditherMethod, [&](int x, int y) { gdImageSetPixel(bits.get(), x, y, black); });

    int size = 0;
    // The buffer belongs to gd's allocator, so `gdFree` has to release it.
    const std::unique_ptr<void, decltype(&gdFree)> bytes(gdImageWBMPPtr(bits.get(), &size, black), gdFree);
    if (!bytes) return false;
    out.write(bytes.get(), static_cast<size_t>(size));
    return !out.failed();
}

}  // namespace qlx
