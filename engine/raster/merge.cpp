#include "engine/raster/merge.h"

#include <optional>

#include "engine/base/degrees.h"
#include "engine/raster/linear_sampler.h"
#include "engine/raster/resample.h"
#include "engine/raster/turn.h"

namespace qlx::raster {
namespace {

ClipRect visiblePart(const Canvas& canvas, int x, int y, int width, int height) {
    return intersect(canvas.clip(), {x, y, satAdd(x, width - 1), satAdd(y, height - 1)});
}

Color fadedBy(Color color, int transparency) {
    const int own = transparencyOf(color);
    return withTransparency(color, own + transparency - own * transparency / 255);
}

template <class ColorAt>
void blendTurned(Canvas& canvas, BitmapView source, const Turn& turn, ColorAt colorAt) {
    const ClipRect box = intersect(canvas.clip(), turn.boundsOf(source));
    for (int y = box.top; y <= box.bottom; ++y) {
        // The pixels beyond these would be laid over with transparency, which leaves them as they are.
        const auto [left, right] = turn.columnsNear(source, y, box);
        for (int x = left; x <= right; ++x) canvas.blend(canvas.bitmap().at(x, y), colorAt(turn.sourceOf(x, y)));
    }
}

void mergeQuarterTurn(Canvas& canvas, BitmapView source, Point corner, double angle) {
    const Point pixel{std::floor(corner.x + 0.5), std::floor(corner.y + 0.5)};
    blendTurned(canvas, source, turnAbout(pixel, angle, sinDeg(angle), cosDeg(angle)), [&](Point from) {
        const bool inside = from.x >= 0 && from.x < source.width && from.y >= 0 && from.y < source.height;
        return inside ? source.at(truncToInt(from.x), truncToInt(from.y)) : kTransparent;
    });
}

/// Copies each opaque colour of `from` that lies over an opaque pixel of `to`; true when that was every one.
bool copyOpaqueOverOpaque(const Color* from, Color* to, int count) {
    Color transparencies = 0;
    for (int i = 0; i < count; ++i) {
        const Color either = (from[i] | to[i]) & 0xFF000000;
        to[i] = either == 0 ? from[i] : to[i];
        transparencies |= either;
    }
    return transparencies == 0;
}

}  // namespace

void blendBlock(Canvas& canvas, BitmapView source, int x, int y, int transparency) {
    const ClipRect box = visiblePart(canvas, x, y, source.width, source.height);
    if (isEmpty(box)) return;
    const int count = box.right - box.left + 1;
    for (int row = box.top; row <= box.bottom; ++row) {
        const Color* const from = source.row(row - y) + (box.left - x);
        Color* const to = canvas.bitmap().row(row) + box.left;
        // An opaque colour laid fully over an opaque pixel is what the blend gives: the colour itself. Most pixels of
        // a block are so, and a block far larger than the canvas is laid over all of it, so these go first by a pass
        // without branches; the second pass finds them copied already.
        if (transparency == 0 && copyOpaqueOverOpaque(from, to, count)) continue;
        for (int i = 0; i < count; ++i) {
            if (transparency == 0 && isOpaque(from[i]) && isOpaque(to[i])) {
                to[i] = from[i];
            } else if (!isClear(from[i])) {
                canvas.blend(to[i], transparency > 0 ? fadedBy(from[i], transparency) : from[i]);
            }
        }
    }
}

void mergeScaled(Canvas& canvas, BitmapView source, int x, int y, int width, int height, int transparency) {
    const ClipRect box = visiblePart(canvas, x, y, width, height);
    if (width < 1 || height < 1 || isEmpty(box)) return;
    const Bitmap scaled = resample(source, width, height, {box.left - x, box.top - y, box.right - x, box.bottom - y});
    blendBlock(canvas, scaled.view(), box.left, box.top, transparency);
}

void mergeWithRotation(Canvas& canvas, BitmapView source, Point corner, double angle) {
    angle = normalizeDegrees(angle);
    if (std::isnan(angle) || corner.hasNaN()) return;
    corner = corner.limited();
    if (const std::optional<double> quarter = quarterTurnNear(angle)) {
        mergeQuarterTurn(canvas, source, corner, *quarter);
        return;
    }
    const LinearSampler sampler(source);
    blendTurned(canvas, source, turnAbout(corner, angle, std::sin(toRadians(angle)), std::cos(toRadians(angle))),
                [&](Point from) { return sampler.sample(from.x, from.y); });
}

}  // namespace qlx::raster
