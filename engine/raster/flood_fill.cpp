/*
 * Fills a region of like pixels run by run. Each entry point returns early for invisible ink or a
 * start outside the clip, then hands a membership test and a paint step to one shared traversal.
 * That traversal keeps its pending seeds on an explicit stack, so a large region does not deepen
 * the call stack.
 */
#include "engine/raster/flood_fill.h"

namespace qlx::raster {
namespace {

/// Calls `paint(pixel, x, y)` once for each pixel of the region of words that `belongs` accepts.
template <class Belongs, class Paint>
void visitRegion(Canvas& canvas, int seedX, int seedY, Belongs belongs, Paint paint) {
    const ClipRect clip = canvas.clip();
    Bitmap& bitmap = canvas.bitmap();
    // A painted pixel may well look like the region again.
    std::vector<bool> painted(bitmap.all().size());
    const auto indexOf = [&](int x, int y) { return static_cast<size_t>(y) * bitmap.width() + x; };
    const auto isOpen = [&](int x, int y) {
        // The clip test comes first, so that coordinates past an edge, such as `left - 1`, never
        // index the mask or the bitmap.
        return contains(clip, x, y) && !painted[indexOf(x, y)] && belongs(bitmap.at(x, y));
    };

    std::vector<std::pair<int, int>> seeds{{seedX, seedY}};
    while (!seeds.empty()) {
        auto [left, y] = seeds.back();
        seeds.pop_back();
        // Another run may have painted this seed since it was pushed.
        if (!isOpen(left, y)) continue;
        int right = left;
        while (isOpen(left - 1, y)) --left;
        while (isOpen(right + 1, y)) ++right;
        for (int x = left; x <= right; ++x) {
            paint(bitmap.at(x, y), x, y);
            painted[indexOf(x, y)] = true;
        }
        for (const int row : {y - 1, y + 1}) {
            for (int x = left; x <= right; ++x) {
                // One seed for each open stretch is enough, since a popped seed widens both ways.
                // For a run from 2 to 6 beside a row open at 2, 3 and 5, the seeds are 2 and 5.
                if (isOpen(x, row) && (x == left || !isOpen(x - 1, row))) seeds.emplace_back(x, row);
            }
        }
    }
}

}  // namespace

void floodFill(Canvas& canvas, int x, int y, const Ink& ink) {
    if (ink.isInvisible() || !contains(canvas.clip(), x, y)) return;
    const Color seed = canvas.bitmap().at(x, y);
    // A brush goes on even so, as its colour may differ from pixel to pixel.
    if (ink.isPlain() && ink.color() == seed) return;
    visitRegion(
        canvas, x, y, [seed](Color pixel) { return pixel == seed; },
        [&](Color& pixel, int column, int row) { pixel = ink.at(column, row); });
}

void fillToBorder(Canvas& canvas, int x, int y, const Ink& ink, Color color, Color borderColor) {
    if (ink.isInvisible() || !contains(canvas.clip(), x, y)) return;
    // A start that already has either colour is not open, so nothing is painted.
    visitRegion(
        canvas, x, y, [=](Color pixel) { return pixel != color && pixel != borderColor; },
        [&](Color& pixel, int column, int row) { canvas.blend(pixel, ink.at(column, row)); });
}

}  // namespace qlx::raster
