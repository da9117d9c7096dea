/*
 * Turns a picture into palette indexes, or repaints it in fewer colours. Indexing first tries an
 * exact palette, filled as colours appear; where that overflows and a palette is required, an
 * octree takes in the whole picture and a second pass maps the pixels to its colours, plainly or
 * with dithering. A colour key holds index 0 either way and so uses up one of the 256 entries.
 * Repainting goes straight to the octree and writes the palette's colours back over the pixels.
 */
#include "engine/raster/quantize.h"

#include "engine/raster/dither.h"
#include "engine/raster/pixel.h"

namespace qlx::raster {
namespace {

constexpr int kMaxColors = 256;

/// No pixel's red, green and blue equal this.
constexpr Color kNoColor = 0xFFFFFFFF;

/// Calls `visit(rgb, count)` for each run of equal pixels until it returns false. A chart is mostly long runs.
template <class Visit>
bool forEachRun(BitmapView image, Visit visit) {
    const Color* const end = image.pixels + image.count();
    for (const Color* start = image.pixels; start != end;) {
        const Color color = *start;
        // Whole words are compared, transparency too, so neighbouring runs may have the same rgb.
        // Runs also continue across the ends of rows.
        const Color* const stop = std::find_if(start + 1, end, [color](Color pixel) { return pixel != color; });
        if (!visit(color & kRgbMask, stop - start)) return false;
        start = stop;
    }
    return true;
}

/// Hands out palette indexes to colours as they appear.
class ExactPalette {
public:
    explicit ExactPalette(IndexedImage& image) : image_(image) { colors_.fill(kNoColor); }

    /// Nothing when the colour is new and the palette full.
    std::optional<std::uint8_t> indexOf(Color rgb) {
        // The top 10 bits of the 32-bit product pick one of 1024 slots. At most 256 are ever
        // taken, so the probing always meets a match or a free slot.
        size_t slot = rgb * 0x9E3779B1U >> (32 - kSlotBits);
        while (colors_[slot] != rgb && colors_[slot] != kNoColor) slot = (slot + 1) % colors_.size();
        if (colors_[slot] == kNoColor) {
            // Only a new colour is turned away, so known ones are still found in a full palette.
            // The check also keeps the count within a byte where it becomes an index.
            if (image_.colorCount == kMaxColors) return std::nullopt;
            colors_[slot] = rgb;
            indexes_[slot] = static_cast<std::uint8_t>(image_.colorCount);
            image_.palette[image_.colorCount++] = rgb;
        }
        return indexes_[slot];
    }

private:
    static constexpr int kSlotBits = 10;

    IndexedImage& image_;
    std::array<Color, 1 << kSlotBits> colors_;
    std::array<std::uint8_t, 1 << kSlotBits> indexes_{};
};

std::optional<IndexedImage> keepExactColors(BitmapView image, std::optional<Color> key) {
    IndexedImage indexed{.width = image.width, .height = image.height, .hasColorKey = key.has_value()};
    indexed.indexes.reserve(image.count());
    ExactPalette palette(indexed);
    // Being asked for first gives the key index 0, even if no pixel has that colour.
    if (key) palette.indexOf(*key);
    const bool fits = forEachRun(image, [&](Color rgb, ptrdiff_t count) {
        const std::optional<std::uint8_t> index = palette.indexOf(rgb);
        if (index) indexed.indexes.insert(indexed.indexes.end(), count, *index);
        return index.has_value();
    });
    if (!fits) return std::nullopt;
    return indexed;
}

// Each channel is clamped because `packColor` needs bytes: 250 + 10 becomes 255 instead of
// spilling into the next channel.
Color offsetColor(Color color, int red, int green, int blue) {
    return packColor(0, clampByte(redOf(color) + red), clampByte(greenOf(color) + green),
                     clampByte(blueOf(color) + blue));
}

/// Reduces a picture through an octree. The pixels of the key colour stay out of it and get index 0.
class Reduction {
public:
    Reduction(BitmapView image, int maxColors, std::optional<Color> key)
        : image_(image),
          key_(key.value_or(kNoColor)),
          octree_(key ? maxColors - 1 : maxColors),
          result_{.width = image.width, .height = image.height, .hasColorKey = key.has_value()} {
        forEachRun(image, [&](Color rgb, ptrdiff_t count) {
            if (rgb != key_) octree_.addColor(rgb, count);
            return true;
        });
        // With a key, the octree was limited to 255 colours and its entries start at 1; the count
        // returned includes entry 0.
        result_.colorCount = octree_.buildPalette(result_.palette, key ? 1 : 0);
        result_.indexes.reserve(image.count());
    }

    IndexedImage map(int ditherMethod) && {
        if (ditherMethod == OutputSettings::kOrderedDither) {
            mapOrdered();
        } else if (ditherMethod == OutputSettings::kErrorDiffusion) {
            mapDiffused();
        } else {
            mapPlain();
        }
        return std::move(result_);
    }

private:
    // Without a key, `key_` is `kNoColor`, which no masked pixel can equal, so this is false.
    bool isKey(Color pixel) const { return (pixel & kRgbMask) == key_; }
    std::uint8_t indexOf(Color color) const { return static_cast<std::uint8_t>(octree_.nearestColorIndex(color)); }

    void mapPlain() {
        forEachRun(image_, [&](Color rgb, ptrdiff_t count) {
            result_.indexes.insert(result_.indexes.end(), count, isKey(rgb) ? std::uint8_t{0} : indexOf(rgb));
            return true;
        });
    }

    void mapOrdered() {
        constexpr int kStep = 51;
        for (int y = 0; y < image_.height; ++y) {
            for (int x = 0; x < image_.width; ++x) {
                const Color pixel = image_.at(x, y);
                const int offset = orderedDither(x, y, kStep);
                // The key is tested on the pixel before the offset, so a shifted colour that
                // happens to equal the key still gets an entry of the octree.
                result_.indexes.push_back(isKey(pixel) ? 0 : indexOf(offsetColor(pixel, offset, offset, offset)));
            }
        }
    }

    void mapDiffused() {
        DiffusedErrors red(image_.width);
        DiffusedErrors green(image_.width);
        DiffusedErrors blue(image_.width);
        for (int y = 0; y < image_.height; ++y) {
            for (int x = 0; x < image_.width; ++x) {
                const Color pixel = image_.at(x, y);
                // Key pixels neither take up errors nor pass any on.
                if (isKey(pixel)) {
                    result_.indexes.push_back(0);
                    continue;
                }
                const Color wanted = offsetColor(pixel, red.carriedTo(x), green.carriedTo(x), blue.carriedTo(x));
                const Color got = result_.palette[result_.indexes.emplace_back(indexOf(wanted))];
                // The error is measured from the clamped colour: red 250 with 10 carried is wanted
                // as 255, so an entry of 240 leaves 15 to spread, not 20.
                red.spread(x, redOf(wanted) - redOf(got));
                green.spread(x, greenOf(wanted) - greenOf(got));
                blue.spread(x, blueOf(wanted) - blueOf(got));
            }
            for (DiffusedErrors* errors : {&red, &green, &blue}) errors->nextRow();
        }
    }

    BitmapView image_;
    Color key_;
    OctreeQuantizer octree_;
    IndexedImage result_;
};

}  // namespace

std::optional<IndexedImage> quantizeColors(BitmapView image, const OutputSettings& settings, bool force) {
    const std::optional<Color> key = settings.colorKey();
    std::optional<IndexedImage> indexed = keepExactColors(image, key);
    if (indexed || !(force || key)) return indexed;
    indexed = Reduction(image, kMaxColors, key).map(settings.ditherMethod);
    // The octree's entries began at 1, so entry 0 is still free for the key.
    if (key) indexed->palette[0] = settings.transparentColor;
    return indexed;
}

int reduceColors(Bitmap& bitmap, int colorCount, bool grey, int ditherMethod) {
    if (grey) {
        for (Color& pixel : bitmap.all()) {
            // The division drops the remainder: 10, 20 and 31 give 61 / 3 = 20. This must come
            // before the reduction, which reads the same bitmap.
            const int level = (redOf(pixel) + greenOf(pixel) + blueOf(pixel)) / 3;
            pixel = packColor(0, level, level, level);
        }
    }
    const IndexedImage indexed =
        Reduction(bitmap.view(), std::clamp(colorCount, 2, kMaxColors), std::nullopt).map(ditherMethod);
    // The indexes are storage of their own and the reduction is done with its view, so the pixels
    // can be overwritten now.
    std::ranges::transform(indexed.indexes, bitmap.all().begin(),
                           [&](std::uint8_t index) { return indexed.palette[index]; });
    return indexed.colorCount;
}

}  // namespace qlx::raster
