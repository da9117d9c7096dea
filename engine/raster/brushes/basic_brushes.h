#pragma once

#include <span>

#include "engine/raster/affine.h"
#include "engine/raster/bitmap.h"
#include "engine/raster/brushes/color_brush.h"
#include "engine/raster/segment.h"

// The brushes that need no table of stops. One that is given a `ColorBrushTable` resolves its base colours there, and
// must be stored in that table.

namespace qlx::raster {

BrushPtr makeBrightnessBrush(const ColorBrushTable& brushes, Color base, double brightness);

/// The bytes of the code, from the top, are the pixels on, off, on and off.
BrushPtr makeDashBrush(Color color, int patternCode);

/// Repeats a tile whose top-left pixel lies at the origin.
BrushPtr makePatternBrush(Bitmap tile, int originX, int originY);

/// `base` at the pixel that `map` leads to.
BrushPtr makeTransformedBrush(const ColorBrushTable& brushes, Color base, const Affine& map);
/// The brush of `base` at the exact point that `map` leads to.
BrushPtr makePreciseTransformBrush(const ColorBrushTable& brushes, Color base, const Affine& map);

/// Adds horizontal streaks of noise to `base`.
BrushPtr makeMetalTextureBrush(const ColorBrushTable& brushes, Color base, int strength);

BrushPtr makeZoneBrush(bool vertical, int threshold, Color above, Color atOrBelow);

/// `color` between two opposite corners, and transparent elsewhere.
BrushPtr makeRectBrush(const Segment& diagonal, Color color);

/// The bottom layer comes first.
BrushPtr makeMultiLayerBrush(const ColorBrushTable& brushes, std::span<const Color> layers);

}  // namespace qlx::raster
