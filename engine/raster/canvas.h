#pragma once

#include <optional>

#include "engine/base/draw_types.h"
#include "engine/base/numeric.h"
#include "engine/raster/bitmap.h"
#include "engine/raster/brushes/ink.h"
#include "engine/raster/pixel.h"
#include "engine/raster/super_pixels.h"

namespace qlx::raster {

constexpr bool isEmpty(const ClipRect& rect) {
    return rect.left > rect.right || rect.top > rect.bottom;
}

constexpr bool contains(const ClipRect& rect, int x, int y) {
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

constexpr ClipRect intersect(const ClipRect& a, const ClipRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// A bitmap with its clip and its super-pixels: the place where coverage becomes colour. The code above it decides
/// which pixels a shape covers and by how much, and never blends.
class Canvas {
public:
    explicit Canvas(Bitmap bitmap = Bitmap()) : bitmap_(std::move(bitmap)) { resetClip(); }

    int width() const { return bitmap_.width(); }
    int height() const { return bitmap_.height(); }
    /// May hold markers. Whoever stores a word here stores a `storable` colour, or moves a marker without copying it.
    Bitmap& bitmap() { return bitmap_; }
    const Bitmap& bitmap() const { return bitmap_; }
    /// Takes another bitmap, in which the markers keep their meaning, and resets the clip.
    void setBitmap(Bitmap bitmap);

    ClipRect bounds() const { return {0, 0, width() - 1, height() - 1}; }
    /// Inside the bitmap, unless it is empty.
    const ClipRect& clip() const { return clip_; }
    void setClip(const ClipRect& clip) { clip_ = intersect(clip, bounds()); }
    void resetClip() { clip_ = bounds(); }

    bool antiAlias() const { return antiAlias_; }
    void setAntiAlias(bool antiAlias) { antiAlias_ = antiAlias; }

    /// Lays a plain colour over a pixel of this canvas.
    void blend(Color& pixel, Color color) {
        if (isOpaque(pixel)) [[likely]] {
            pixel = blendOverOpaque(color, pixel);
        } else {
            blendOverTranslucent(pixel, color);
        }
    }

    /// Lays an ink over a pixel of this canvas, in sixteenths of its strength or, without anti-aliasing, fully from
    /// one half on.
    void blendCoverage(int x, int y, const Ink& ink, double coverage) {
        if (!antiAlias_) {
            if (coverage >= 0.5) blend(bitmap_.at(x, y), ink.at(x, y));
            return;
        }
        const Color color = ink.at(x, y);
        const int sixteenths = std::clamp(truncToInt(16 * coverage + 0.5), 0, 16);
        blend(bitmap_.at(x, y), withTransparency(color, 255 - (sixteenths * opacityOf(color) >> 4)));
    }

    // These take any coordinates, and draw only inside the clip.

    void blendPixel(int x, int y, const Ink& ink) {
        if (contains(clip_, x, y)) blend(bitmap_.at(x, y), ink.at(x, y));
    }
    /// Both ends are included, in either order.
    void horizontalSpan(int x1, int x2, int y, const Ink& ink);
    void verticalSpan(int y1, int y2, int x, const Ink& ink);
    /// Replaces the pixels inside the clip.
    void fillClip(const Ink& ink);

    // Super-pixels.

    /// Lays a colour over some of the samples of a pixel of this canvas.
    void blendSamples(Color& pixel, Color color, SampleMask mask);
    /// Makes a pixel of this canvas a plain colour, if it is not yet.
    void resolve(Color& pixel) {
        if (isMarker(pixel)) pixel = superPixels_.resolve(pixel);
    }
    void commitSuperPixels() { superPixels_.commit(bitmap_.all()); }
    /// The picture as it would be after a commit. It is made in `scratch` if it differs from the bitmap.
    BitmapView finished(std::optional<Bitmap>& scratch) const;

private:
    void blendOverTranslucent(Color& pixel, Color color);
    void blendPlainRun(Color* first, Color* last, Color color);

    Bitmap bitmap_;
    ClipRect clip_;
    SuperPixels superPixels_;
    bool antiAlias_ = true;
};

}  // namespace qlx::raster
