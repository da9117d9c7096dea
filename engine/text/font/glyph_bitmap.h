#pragma once

#include "engine/base/font_face.h"

// The finishing steps that a rendered glyph goes through, in this order.

namespace qlx {

/// Synthetic bold: unites the glyph with itself moved one pixel to the right.
void emboldenBitmap(FontGlyph& glyph);

/// Synthetic italic for a glyph that has no outline to shear: a row leans right by a quarter of its height above the
/// baseline, rounded to whole bytes (subpixels in a subpixel bitmap); the baseline row keeps its place.
void shearBitmap(FontGlyph& glyph);

/// Raises the coverage of text below 19 pixels, whose thin strokes would look pale.
void darkenSmallGlyph(FontGlyph& glyph, int pixelSize);

/// Spreads each subpixel over its neighbours to tame colour fringes. The glyph grows by a pixel on either side.
void filterSubpixels(FontGlyph& glyph);

/// Notes the columns of each row that have coverage, so that drawing can pass over the others.
void findInkedColumns(FontGlyph& glyph);

}  // namespace qlx
