#pragma once

#include "engine/base/arrays.h"
#include "engine/raster/brushes/color_brush.h"
#include "engine/raster/segment.h"

// The brushes that look their colour, or the brightness of a base colour, up in a table made from stops. A line without
// length shows the first stop everywhere, and an ellipse without width or height the last.

namespace qlx::raster {

/// An upright ellipse on whole pixels.
struct PixelEllipse {
    int cx;
    int cy;
    int rx;
    int ry;
};

BrushPtr makeLinearGradient(const Segment& line, IntArray stops, bool periodic);
BrushPtr makeRadialGradient(const PixelEllipse& ellipse, IntArray stops, bool periodic);
/// Angles are degrees clockwise from the top.
BrushPtr makeAngleGradient(Point center, double startAngle, double endAngle, IntArray stops);

BrushPtr makeLinearLighting(const ColorBrushTable& brushes, Color base, IntArray stops, const Segment& line);
/// One stop position is `scale` pixels, in the direction (sin angle, cos angle).
BrushPtr makeDirectedLighting(const ColorBrushTable& brushes, Color base, IntArray stops, Point origin, double angle,
                              double scale);
BrushPtr makeRadialLighting(const ColorBrushTable& brushes, Color base, IntArray stops, const PixelEllipse& ellipse);

}  // namespace qlx::raster
