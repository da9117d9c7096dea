/*
 * Reworks the coverage bytes of a rendered glyph in place, for bitmaps of one byte or several
 * bytes a pixel. Steps that need room build longer rows through `widenRows` and move `left` where
 * the glyph grows on that side. The inked columns describe the bitmap as it stands, so they are
 * found after the steps that widen or shift it.
 */
#include "engine/text/font/glyph_bitmap.h"

#include <algorithm>
#include <span>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

using SourceRow = std::span<const uint8_t>;
using TargetRow = std::span<uint8_t>;

constexpr int kFullCoverage = 255;

uint8_t limitCoverage(int value) {
    return static_cast<uint8_t>(std::min(value, kFullCoverage));
}

/// 0 outside the row.
int coverageAt(SourceRow row, int column) {
    // A negative column turns into a huge unsigned value, so one comparison covers both ends of
    // the row.
    return static_cast<size_t>(column) < row.size() ? row[column] : 0;
}

/// Makes every row longer; `fillRow(row, source, target)` finds the target cleared.
template <typename FillRow>
void widenRows(FontGlyph& glyph, int extraBytes, FillRow fillRow) {
    const size_t oldLength = glyph.rowBytes;
    const size_t newLength = oldLength + extraBytes;
    std::vector<uint8_t> widened(newLength * glyph.rows);
    for (int row = 0; row < glyph.rows; ++row) {
        fillRow(row, SourceRow(glyph.bitmap).subspan(row * oldLength, oldLength),
                TargetRow(widened).subspan(row * newLength, newLength));
    }
    // Replaced only after the loop, as `fillRow` still reads the old rows through its source.
    glyph.bitmap = std::move(widened);
    glyph.rowBytes += extraBytes;
}

}  // namespace

void emboldenBitmap(FontGlyph& glyph) {
    const int pixel = glyph.bytesPerPixel();
    widenRows(glyph, pixel, [pixel](int, SourceRow source, TargetRow target) {
        for (int i = 0; i < countOf(target); ++i) {
            // With one byte a pixel, the row 100, 200 becomes 100, 255, 200: the middle sum of 300
            // is capped.
            target[i] = limitCoverage(coverageAt(source, i) + coverageAt(source, i - pixel));
        }
    });
}

void shearBitmap(FontGlyph& glyph) {
    constexpr double kRowsPerPixel = 4;
    const int pixel = glyph.bytesPerPixel();
    // In bytes, so that a subpixel bitmap leans in steps of a subpixel.
    const auto shiftOf = [&](int row) {
        return roundAwayToInt((static_cast<double>(glyph.top) - row) * pixel / kRowsPerPixel);
    };
    // `left` counts whole pixels: it moves by the lowest shift rounded down to a pixel, and the rows keep the rest.
    const int lowestShift = shiftOf(glyph.rows);
    // Division truncates towards zero, so negative shifts are rounded down by hand: -4 bytes at 3
    // a pixel give -2 pixels, not -1.
    const int leftShift = lowestShift >= 0 ? lowestShift / pixel : -((pixel - 1 - lowestShift) / pixel);
    const int origin = leftShift * pixel;
    // With one byte a pixel, `top` 8 and 12 rows, the shifts run from 2 at the top to -1, so rows
    // grow by 3 bytes and `left` drops by 1.
    const int extraBytes = (shiftOf(0) - origin + pixel - 1) / pixel * pixel;  // whole pixels, or the last is lost
    widenRows(glyph, extraBytes, [&](int row, SourceRow source, TargetRow target) {
        // Shifts never increase going down, so each offset lies between 0 and `extraBytes` and the
        // copy stays inside the row.
        std::ranges::copy(source, target.begin() + (shiftOf(row) - origin));
    });
    glyph.left += leftShift;
}

void darkenSmallGlyph(FontGlyph& glyph, int pixelSize) {
    constexpr int kDarkestSize = 11;
    constexpr int kPlainSize = 19;
    constexpr int kUnitFactor = 1024;
    constexpr int kFactorPerPixel = 20;
    if (pixelSize >= kPlainSize) return;

    // Sizes of 11 and below share the strongest factor, 1024 + 8 * 20 = 1184, which lifts a
    // coverage of 200 to 231; size 18 lifts it only to 203.
    const int factor = kUnitFactor + (kPlainSize - std::max(pixelSize, kDarkestSize)) * kFactorPerPixel;
    for (uint8_t& coverage : glyph.bitmap) coverage = limitCoverage(coverage * factor / kUnitFactor);
}

void filterSubpixels(FontGlyph& glyph) {
    constexpr int kPixel = 3;
    constexpr int kSideWeight = 85;
    constexpr int kCentreWeight = 86;
    constexpr int kTotalWeight = kCentreWeight + 2 * kSideWeight;
    constexpr int kCoverageStep = 32;

    widenRows(glyph, 2 * kPixel, [](int, SourceRow source, TargetRow target) {
        for (int i = 0; i < countOf(target); ++i) {
            const int centre = i - kPixel;
            const int sides = coverageAt(source, centre - 1) + coverageAt(source, centre + 1);
            const int mean = (sides * kSideWeight + coverageAt(source, centre) * kCentreWeight) / kTotalWeight;
            // Rounds to the nearest multiple of 32, where a full 255 would reach 256 and needs the
            // cap. A lone subpixel of 255 becomes three of 96.
            target[i] = limitCoverage((mean + kCoverageStep / 2) / kCoverageStep * kCoverageStep);
        }
    });
    // The source now starts one pixel into each row, so the origin moves back by the same pixel.
    --glyph.left;
}

void findInkedColumns(FontGlyph& glyph) {
    const int step = glyph.bytesPerPixel();
    // Every row gets an entry; one without coverage keeps the empty default range.
    glyph.inkedColumns.assign(static_cast<size_t>(glyph.rows), {});
    for (int row = 0; row < glyph.rows && !glyph.bitmap.empty(); ++row) {
        const SourceRow bytes =
            SourceRow(glyph.bitmap).subspan(static_cast<size_t>(row) * glyph.rowBytes, glyph.rowBytes);
        const auto inked = [&](int column) {
            return std::ranges::any_of(bytes.subspan(static_cast<size_t>(column * step), step),
                                       [](uint8_t byte) { return byte != 0; });
        };
        int first = 0;
        int end = glyph.pixelWidth();
        while (first < end && !inked(first)) ++first;
        while (end > first && !inked(end - 1)) --end;
        // The end is exclusive: at 3 bytes a pixel, the row 0 0 0 0 9 0 gives {1, 2}.
        if (first < end) glyph.inkedColumns[static_cast<size_t>(row)] = {first, end};
    }
}

}  // namespace qlx
