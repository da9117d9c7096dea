/*
 * Paints spans, rectangles and partly covered pixels into a bitmap, within a clip whose edges all
 * belong to it. A pixel holds either a colour or a marker for a record in `superPixels_`, which
 * collects partial coverage. Drawing therefore overwrites a pixel, blends into its record, or
 * resolves the marker before painting over it. The records stay in use between calls, and
 * `finished` averages them in a copy.
 */
#include "engine/raster/canvas.h"

#include "engine/raster/span_blend.h"

namespace qlx::raster {

void Canvas::setBitmap(Bitmap bitmap) {
    bitmap_ = std::move(bitmap);
    // The drawing methods check coordinates against the clip alone, so an old clip could reach
    // outside a smaller bitmap.
    resetClip();
}

void Canvas::blendOverTranslucent(Color& pixel, Color color) {
    // A marker is not a colour, so `paintOver` must not be given one.
    pixel = isMarker(pixel) ? superPixels_.blend(pixel, color) : paintOver(color, pixel);
}

void Canvas::horizontalSpan(int x1, int x2, int y, const Ink& ink) {
    // The ends may come in either order and both are drawn: from 9 to 3 with a clip that starts at
    // 5 covers the five pixels 5 to 9.
    const int left = std::max(std::min(x1, x2), clip_.left);
    const int right = std::min(std::max(x1, x2), clip_.right);
    if (y < clip_.top || y > clip_.bottom || left > right) return;
    Color* const row = bitmap_.row(y);
    if (ink.isPlain()) {
        blendPlainRun(row + left, row + right + 1, ink.color());
    } else {
        for (int x = left; x <= right; ++x) blend(row[x], ink.at(x, y));
    }
}

void Canvas::blendPlainRun(Color* first, Color* last, Color color) {
    if (isOpaque(color)) {
        // The record of a marker that is overwritten here is forgotten with the others at the next commit.
        std::fill(first, last, color);
        return;
    }
    if (isClear(color)) return;
    // Alternates between stretches of opaque pixels, blended together, and the others one by one.
    // It relies on `blendOpaqueRun` returning the place where it stopped.
    while (first != last) {
        first = blendOpaqueRun(first, last, color);
        for (; first != last && !isOpaque(*first); ++first) blendOverTranslucent(*first, color);
    }
}

void Canvas::verticalSpan(int y1, int y2, int x, const Ink& ink) {
    if (x < clip_.left || x > clip_.right || ink.isInvisible()) return;
    const int bottom = std::min(std::max(y1, y2), clip_.bottom);
    for (int y = std::max(std::min(y1, y2), clip_.top); y <= bottom; ++y) blend(bitmap_.at(x, y), ink.at(x, y));
}

void Canvas::plainRectRows(const RectRows& rows) {
    const int fillLeft = std::max(std::min(rows.fillFrom, rows.fillTo), clip_.left);
    const int fillRight = std::min(std::max(rows.fillFrom, rows.fillTo), clip_.right);
    // A transparent side means that there is none.
    const auto shows = [&](int x, Color side) { return side != kTransparent && x >= clip_.left && x <= clip_.right; };
    const bool hasLeft = shows(rows.left, rows.leftSide);
    const bool hasRight = shows(rows.right, rows.rightSide);
    // An opaque colour over an opaque pixel is that colour, as `blend` and `blendPlainRun` make it.
    const bool opaqueFill = isOpaque(rows.fill);
    const auto side = [this](Color& pixel, Color color) {
        if (isOpaque(color) && isOpaque(pixel)) {
            pixel = color;
        } else {
            blend(pixel, color);
        }
    };
    const int last = std::min(rows.bottom, clip_.bottom);
    for (int y = std::max(rows.top, clip_.top); y <= last; ++y) {
        Color* const row = bitmap_.row(y);
        if (fillLeft <= fillRight && opaqueFill) {
            std::fill(row + fillLeft, row + fillRight + 1, rows.fill);
        } else if (fillLeft <= fillRight) {
            blendPlainRun(row + fillLeft, row + fillRight + 1, rows.fill);
        }
        // The sides come after the fill, so that they lie on top where their columns overlap it.
        if (hasLeft) side(row[rows.left], rows.leftSide);
        if (hasRight) side(row[rows.right], rows.rightSide);
    }
}

void Canvas::fillClip(const Ink& ink) {
    // An empty clip would give `fillRow` a span that ends before it begins. The rows are stored,
    // not blended, so an invisible ink erases what was there.
    if (isEmpty(clip_)) return;
    for (int y = clip_.top; y <= clip_.bottom; ++y) {
        ink.fillRow(clip_.left, y, {bitmap_.row(y) + clip_.left, bitmap_.row(y) + clip_.right + 1});
    }
}

void Canvas::blendSamples(Color& pixel, Color color, SampleMask mask) {
    if (mask == kAllSamples) {
        // Full coverage needs no record, but an earlier marker must become a colour before it can
        // be painted over.
        resolve(pixel);
        pixel = paintOver(color, pixel);
        return;
    }
    // Makes room before `cover` may need a new record. `pixel` is read only afterwards, as the
    // commit can change it.
    if (superPixels_.isFull()) commitSuperPixels();
    pixel = superPixels_.cover(pixel, color, mask);
}

BitmapView Canvas::finished(std::optional<Bitmap>& scratch) const {
    if (superPixels_.isEmpty()) return bitmap_.view();
    // Averaging in a copy leaves the markers in the bitmap, so later drawing can still add to
    // their records. The returned view then points into `scratch`, which must outlive it.
    scratch = bitmap_;
    superPixels_.averageAll(scratch->all());
    return scratch->view();
}

}  // namespace qlx::raster
