/*
 * Compares two bitmaps pixel by pixel and reports the result as a sentence or as a PNG for the
 * eye. One walk over the area that spans both bitmaps feeds both the tally of changes and the
 * red-and-grey difference picture, so the two agree on what differs. The tally gives the sentence
 * its count, largest amount and box, and gives the PNG the place of its frame. Nothing is kept
 * between calls, and the comparison is exact, alpha byte included.
 */
#include "tests/pictures/picture_comparison.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/draw_area.h"
#include "engine/base/stream.h"
#include "engine/raster/codecs/image_readers.h"

namespace qlx::test {
namespace {

constexpr Color kBackdrop = 0xE5E7EB, kCaption = 0x374151, kChanged = 0xFF0000;
constexpr int kGap = 12, kCaptionHeight = 18, kCheckerSquare = 8;

/// The smallest box that holds every pixel in which the two differ, as a pixel outside one counts.
struct Changes {
    long long count = 0;
    int largest = 0;  // in any channel
    // An empty box until the first `add`, so its edges mean something only when `count` is above
    // 0.
    int left = 0, top = 0, right = -1, bottom = -1;

    void add(int x, int y, int amount) {
        // The first pixel sets all four edges; otherwise the initial zeros would hold `left` and
        // `top` at the origin.
        if (count++ == 0) left = right = x, top = bottom = y;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        largest = std::max(largest, amount);
    }
};

std::optional<Color> pixelAt(const Bitmap& bitmap, int x, int y) {
    return bitmap.contains(x, y) ? std::optional(bitmap.at(x, y)) : std::nullopt;
}

// The largest gap of the four bytes, not their sum: 0xFFFFFF against 0x80FFFFFF gives 128, from
// the top byte alone.
int channelDifference(Color a, Color b) {
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        largest =
            std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return largest;
}

template <class Visit>
void forEachPixelOfEither(const Bitmap& a, const Bitmap& b, Visit visit) {
    // The larger of each dimension, so that a row or column that only one bitmap has is visited
    // too, with an empty optional for the other.
    const int width = std::max(a.width(), b.width()), height = std::max(a.height(), b.height());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) visit(x, y, pixelAt(a, x, y), pixelAt(b, x, y));
    }
}

Changes changesBetween(const Bitmap& expected, const Bitmap& actual) {
    Changes changes;
    forEachPixelOfEither(expected, actual, [&](int x, int y, std::optional<Color> a, std::optional<Color> b) {
        if (!a || !b) {
            changes.add(x, y, 255);
        } else if (*a != *b) {
            changes.add(x, y, channelDifference(*a, *b));
        }
    });
    return changes;
}

/// A pale grey of the pixel's brightness over white, or red where the two differ.
Bitmap differencePicture(const Bitmap& expected, const Bitmap& actual) {
    // Starts all red, so the early return below is what marks a pixel as changed.
    Bitmap picture(std::max(expected.width(), actual.width()), std::max(expected.height(), actual.height()), kChanged);
    forEachPixelOfEither(expected, actual, [&](int x, int y, std::optional<Color> a, std::optional<Color> b) {
        if (!a || !b || *a != *b) return;
        // The top byte is transparency: 0 is opaque, and 255 lets only the white through.
        const int opacity = 255 - static_cast<int>(*a >> 24);
        // The weights 2, 5 and 1 add up to the divisor 8, so white stays 255.
        const int luma = (((*a >> 16) & 0xFF) * 2 + ((*a >> 8) & 0xFF) * 5 + (*a & 0xFF)) / 8;
        const int onWhite = (luma * opacity + 255 * (255 - opacity)) / 255;
        // Squeezes 0..255 into 176..255, pale enough for the red to stand out: 0x2563EB has luma
        // 100 and becomes 206.
        const auto grey = static_cast<Color>(176 + onWhite * 79 / 255);
        picture.at(x, y) = grey << 16 | grey << 8 | grey;
    });
    return picture;
}

void drawPanel(DrawArea& area, const Bitmap& bitmap, int x, int y, const char* caption) {
    std::vector<int> checker(bitmap.all().size());
    for (int row = 0; row < bitmap.height(); ++row) {
        for (int column = 0; column < bitmap.width(); ++column) {
            const bool dark = (row / kCheckerSquare + column / kCheckerSquare) % 2;
            checker[static_cast<std::size_t>(row) * bitmap.width() + column] = dark ? 0xCCCCCC : 0xFFFFFF;
        }
    }
    // The checkerboard goes down before the bitmap, so that it shows through translucent pixels.
    area.drawBitmap(checker, bitmap.width(), x, y);
    const std::span<const Color> pixels = bitmap.all();
    area.drawBitmap(std::vector<int>(pixels.begin(), pixels.end()), bitmap.width(), x, y);
    area.text(caption, "arialbd.ttf", 9, x, y - kCaptionHeight + 2, kCaption);
}

}  // namespace

std::optional<Bitmap> decodedPng(const std::string& bytes) {
    // The length is capped before the cast, since a larger one would not fit an `int`.
    return readPNG(MemBlock(bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), 0x7FFFFFFF))));
}

std::optional<std::string> differenceBetween(const Bitmap& expected, const Bitmap& actual) {
    const Changes changes = changesBetween(expected, actual);
    if (changes.count == 0) return std::nullopt;
    std::string text;
    if (expected.width() != actual.width() || expected.height() != actual.height()) {
        text = "is " + std::to_string(actual.width()) + " x " + std::to_string(actual.height()) + ", not " +
               std::to_string(expected.width()) + " x " + std::to_string(expected.height()) + "; ";
    }
    text += changes.count == 1 ? "1 pixel differs" : std::to_string(changes.count) + " pixels differ";
    return text + ", by up to " + std::to_string(changes.largest) + " in a channel, within x " +
           std::to_string(changes.left) + ".." + std::to_string(changes.right) + ", y " + std::to_string(changes.top) +
           ".." + std::to_string(changes.bottom);
}

std::string sideBySide(const Bitmap& expected, const Bitmap& actual) {
    const Bitmap difference = differencePicture(expected, actual);
    const int top = kGap + kCaptionHeight;
    // With two pictures 300 wide, the panels start at x 12, 324 and 636, and the whole is 948
    // wide.
    const int secondLeft = kGap * 2 + expected.width(), thirdLeft = secondLeft + kGap + actual.width();
    const Ref<DrawArea> area = DrawArea::create();
    // The difference picture is as tall as the taller of the two, so its height makes room for
    // every panel.
    area->setSize(thirdLeft + difference.width() + kGap, top + difference.height() + kGap, kBackdrop);
    drawPanel(*area, expected, kGap, top, "expected");
    drawPanel(*area, actual, secondLeft, top, "actual");
    drawPanel(*area, difference, thirdLeft, top, "difference");
    // Drawn after the panels so that the frame lies on top, and skipped without changes, when
    // there is no box to frame.
    if (const Changes changes = changesBetween(expected, actual); changes.count > 0) {
        constexpr int kMargin = 4;  // so that a single pixel is found at once
        area->rect(thirdLeft + changes.left - kMargin, top + changes.top - kMargin, thirdLeft + changes.right + kMargin,
                   top + changes.bottom + kMargin, kChanged, kTransparent);
    }
    const MemBlock png = area->outPNG();
    return {png.begin(), png.end()};
}

}  // namespace qlx::test
