#pragma once

#include "engine/base/color.h"
#include "engine/base/draw_types.h"

namespace qlx {

class DrawArea;
class MetaShape;

/// A rectangle with rounded corners. Its numbers are small enough to be added freely; a negative radius counts as 0.
struct RoundedBox {
    static RoundedBox asGiven(int x1, int y1, int x2, int y2, const CornerRadii& radii);
    /// Orders the corners and limits each radius to the sides that it touches, or to half of a side that it shares.
    static RoundedBox fitted(int x1, int y1, int x2, int y2, const CornerRadii& radii);

    /// The distances between opposite sides, which are one less than the size in pixels.
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return left >= right || top >= bottom; }

    /// Moves every side inward and keeps the centres of the corners. A box that grows keeps its square corners.
    RoundedBox shrunk(int distance) const;

    void draw(DrawArea& area, const EdgeColors& edges, Color fill) const;
    void draw(DrawArea& area, Color edge, Color fill) const { draw(area, EdgeColors::all(edge), fill); }
    void addOutline(MetaShape& shape, Color color) const;

    int left;
    int top;
    int right;
    int bottom;
    CornerRadii radii;
};

}  // namespace qlx
