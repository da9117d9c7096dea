#pragma once

#include <span>

#include "engine/raster/edge_list.h"
#include "engine/raster/polyline_pen.h"

namespace qlx::raster {

struct RectStyle {
    EdgeColors sides;
    Color fill;
};

/// A rectangle with square corners. Sides wider than one pixel are drawn with `pen`.
void drawSquareRect(Canvas& canvas, const ColorBrushTable& brushes, const ClipRect& box, const RectStyle& style,
                    PolylinePen& pen, int lineWidth);

/// A rectangle with square corners, by its corner pixels.
struct SquareRectBox {
    ClipRect box;
    RectStyle style;
};

/// Draws the rectangles in turn, as `drawSquareRect` would. Narrow ones in opaque plain colours, such as bars and
/// candles that many to a column of pixels follow each other, cost what the pixels that they leave cost.
void drawSquareRects(Canvas& canvas, const ColorBrushTable& brushes, std::span<const SquareRectBox> rects,
                     PolylinePen& pen, int lineWidth);

/// A corner between sides of two colours is shaded from one to the other. No radius is negative; `edges` is scratch.
void drawRoundedRect(Canvas& canvas, const ColorBrushTable& brushes, const ClipRect& box, const CornerRadii& radii,
                     const RectStyle& style, EdgeList& edges);

}  // namespace qlx::raster
