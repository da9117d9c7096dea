#pragma once

#include <utility>

#include "engine/base/draw_types.h"
#include "engine/raster/bitmap.h"
#include "engine/raster/segment.h"

namespace qlx::raster {

/// A source that is turned about its first pixel, which lies at `anchor`.
struct Turn {
    Point anchor;
    double sine;
    double cosine;

    /// Where canvas pixel (x, y) lies in the source.
    Point sourceOf(int x, int y) const {
        const double dx = x - anchor.x;
        const double dy = y - anchor.y;
        return {dx * cosine - dy * sine, dx * sine + dy * cosine};
    }

    /// The canvas pixels that the turned source covers, give or take a pixel.
    ClipRect boundsOf(BitmapView source) const;

    /// The first and last x of row `y` of `box` whose source may lie within a pixel of the source, where a filter of
    /// support 1 still reaches it. Every other pixel of the row samples the transparency all around the source. The
    /// bounds keep a source pixel and a canvas pixel in hand, so that no rounding can leave a sample that counts out.
    std::pair<int, int> columnsNear(BitmapView source, int y, const ClipRect& box) const;
};

/// `corner` is a corner of the first pixel; which one depends on the quadrant of `angle`, in degrees from 0 to 360.
Turn turnAbout(Point corner, double angle, double sine, double cosine);

}  // namespace qlx::raster
