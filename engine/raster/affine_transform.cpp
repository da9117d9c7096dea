/*
 * Applies an affine map to the picture of a canvas, choosing the cheapest route that fits. The
 * matrix part is compared with the identity, the half and quarter turns and the two mirrors;
 * whatever matches may be done by copying whole pixels, and the rest is inverted for warpAffine.
 * Apart from the in-place mirrors, the work runs backwards: for each destination pixel a toSource
 * map tells where its colour comes from.
 */
#include "engine/raster/affine_transform.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/degrees.h"
#include "engine/base/numeric.h"
#include "engine/raster/held_lines.h"
#include "engine/raster/segment.h"

namespace qlx::raster {
namespace {

// Absorbs rounding noise, so that a cosine of 6e-17 compares equal to 0.
double toMillionths(double value) {
    return std::floor(value * 1e6 + 0.5) / 1e6;
}

bool isWhole(double value) {
    return value == std::floor(value);
}

/// The exact path: `toSource` has whole coefficients and takes no two pixels from one source.
void movePixels(Canvas& canvas, const Affine& toSource, const Ink& back) {
    Bitmap& picture = canvas.bitmap();
    const int stepX = truncToInt(toSource.a);
    const int stepY = truncToInt(toSource.d);
    // The picture is overwritten from the top down while it is still being read, so each row first
    // declares the span of source rows it needs. With stepY 1, width 100 and first 5 that is rows
    // 5 to 104; with stepY 0 it is a single row.
    std::vector<HeldLines::Reach> reaches;
    for (int y = 0; y < picture.height(); ++y) {
        const std::int64_t first = truncToInt(toSource.mapY(0, y));
        const std::int64_t last = first + std::int64_t{picture.width() - 1} * stepY;
        reaches.push_back({saturate(std::min(first, last)), saturate(std::max(first, last))});
    }
    HeldLines held(picture, HeldLines::Axis::kRows, 0, std::move(reaches));
    for (int y = 0; y < picture.height(); ++y) {
        const SourceView old = held.view(y, picture);
        std::int64_t fromX = truncToInt(toSource.mapX(0, y));
        std::int64_t fromY = truncToInt(toSource.mapY(0, y));
        Color* const row = picture.row(y);
        for (int x = 0; x < picture.width(); ++x, fromX += stepX, fromY += stepY) {
            row[x] = picture.contains(fromX, fromY) ? old.at(static_cast<int>(fromX), static_cast<int>(fromY))
                                                    : back.at(x, y);
        }
    }
}

void flipHorizontally(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) std::reverse(bitmap.row(y), bitmap.row(y) + bitmap.width());
}

void flipVertically(Bitmap& bitmap) {
    for (int top = 0, bottom = bitmap.height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.row(top), bitmap.row(top) + bitmap.width(), bitmap.row(bottom));
    }
}

void shiftContent(Canvas& canvas, double right, double down, const WarpStyle& style) {
    // The inverse of the shift: pixel x takes its colour from x - right.
    const Affine toSource{1, 0, -right, 0, 1, -down};
    if (isWhole(right) && isWhole(down) && style.keepsPixels()) {
        movePixels(canvas, toSource, style.back);
    } else {
        warpAffine(canvas, toSource, style);
    }
}

/// The sources of a turn by 90, 180 or 270 degrees, if that can be made of whole pixels.
std::optional<Affine> exactTurn(const Canvas& canvas, int angle, Point center) {
    const auto [cx, cy] = center;
    if (angle == 180) {
        // Pixel x comes from 2 * cx - x, so a centre on a half is fine: with cx 4.5, pixel 0 comes
        // from 9.
        if (!isWhole(2 * cx) || !isWhole(2 * cy)) return std::nullopt;
        return Affine{-1, 0, 2 * cx, 0, -1, 2 * cy};
    }
    // About the middle of the picture, an error of half a pixel is better than a blur.
    const bool isCentered = cx == (canvas.width() - 1) / 2.0 || cy == (canvas.height() - 1) / 2.0;
    if (!isCentered && !(isWhole(cx + cy) && isWhole(cx - cy))) return std::nullopt;
    if (angle == 90) return Affine{0, -1, std::trunc(cx + cy), 1, 0, std::trunc(cy - cx)};
    return Affine{0, 1, std::trunc(cx - cy), -1, 0, std::trunc(cx + cy)};
}

void turn(Canvas& canvas, int angle, Point center, const WarpStyle& style) {
    if (const std::optional<Affine> exact = exactTurn(canvas, angle, center); exact && style.keepsPixels()) {
        movePixels(canvas, *exact, style.back);
        return;
    }
    const auto [cx, cy] = center;
    const double cosine = std::cos(toRadians(angle));
    const double sine = std::sin(toRadians(angle));
    // The constant terms make the centre map to itself.
    warpAffine(canvas, {cosine, -sine, cx - cosine * cx + sine * cy, sine, cosine, cy - sine * cx - cosine * cy},
               style);
}

}  // namespace

void affineTransform(Canvas& canvas, const Affine& forward, const WarpStyle& style) {
    const auto [a, b, c, d, e, f] = forward;
    using Matrix = std::array<double, 4>;
    const Matrix matrix{toMillionths(a), toMillionths(b), toMillionths(d), toMillionths(e)};
    if (matrix == Matrix{1, 0, 0, 1}) {
        shiftContent(canvas, toMillionths(c), toMillionths(f), style);
    } else if (matrix == Matrix{-1, 0, 0, -1}) {
        // The centre is the fixed point of the map: x = c - x gives c / 2. The quarter turns below
        // solve their pairs of equations likewise.
        turn(canvas, 180, {c / 2, f / 2}, style);
    } else if (matrix == Matrix{-1, 0, 0, 1} && c == canvas.width() - 1 && f == 0) {
        // Only a mirror that maps the picture onto itself can be done in place: at width 10, c
        // must be 9. Other mirrors reach the inversion below.
        flipHorizontally(canvas.bitmap());
    } else if (matrix == Matrix{1, 0, 0, -1} && c == 0 && f == canvas.height() - 1) {
        flipVertically(canvas.bitmap());
    } else if (matrix == Matrix{0, 1, -1, 0}) {
        turn(canvas, 90, {(c + f) / 2, (f - c) / 2}, style);
    } else if (matrix == Matrix{0, -1, 1, 0}) {
        turn(canvas, 270, {(c - f) / 2, (c + f) / 2}, style);
    } else if (const double det = a * e - b * d; det != 0) {
        warpAffine(canvas, {e / det, -b / det, (b * f - c * e) / det, -d / det, a / det, (c * d - a * f) / det}, style);
    }
}

}  // namespace qlx::raster
