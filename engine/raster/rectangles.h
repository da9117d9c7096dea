#pragma once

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

/// A corner between sides of two colours is shaded from one to the other. No radius is negative; `edges` is scratch.
void drawRoundedRect(Canvas& canvas, const ColorBrushTable& brushes, const ClipRect& box, const CornerRadii& radii,
                     const RectStyle& style, EdgeList& edges);

}  // namespace qlx::raster
