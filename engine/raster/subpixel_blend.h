#pragma once

#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/draw_types.h"
#include "engine/base/font_face.h"

namespace qlx::raster {

/// Blends one pixel by the general rule, which `coverage` covers; `context` is what the glyph was given.
using GeneralBlend = void (*)(void* context, int x, int y, const std::uint8_t* coverage);

/// A glyph in colour subpixels, drawn in a plain colour on a canvas.
struct SubpixelGlyph {
    const std::uint8_t* bitmap;
    int rowBytes;
    const FontGlyph::InkedColumns* inked;  ///< Of each row, or null for whole rows.
    int left;                              ///< The canvas column of the first pixel of the bitmap.
    int top;                               ///< The canvas row of its first row.
    int shift;                             ///< The subpixels that the rows move right: 0, 1 or 2.
    ClipRect box;                          ///< What is drawn of it, within the canvas.
    Color* pixels;                         ///< The first pixel of the canvas.
    int canvasWidth;
    Color color;
    /// 256 values each: a channel value in linear light and back, and a coverage scaled by the colour's opacity.
    const std::uint8_t* toLinear;
    const std::uint8_t* fromLinear;
    const std::uint8_t* scaledCoverage;
    GeneralBlend general;  ///< For a pixel that the glyph covers on a ground that is not opaque.
    void* context;
};

/// Whether glyphs are blended with the vector units: where this processor has them, unless they are kept out.
bool blendsSubpixelGlyphs();

/// Keeps the vector units out, or lets them in again, for the renderers made from then on, so that tests can compare
/// the two ways on any processor.
void allowSubpixelVectors(bool allowed);

/// Blends a glyph sixteen pixels at a time as one pixel at a time would: in linear light where the ground is opaque,
/// by the general rule elsewhere. Only where `blendsSubpixelGlyphs` holds.
void blendSubpixelGlyph(const SubpixelGlyph& glyph);

}  // namespace qlx::raster
