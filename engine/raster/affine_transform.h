#pragma once

#include "engine/raster/warps.h"

namespace qlx::raster {

/// Moves each pixel to where `forward` leads. A map that takes whole pixels to whole pixels moves the words of the
/// whole bitmap as they are; any other is inverted and warps what is inside the clip; a singular one changes nothing.
void affineTransform(Canvas& canvas, const Affine& forward, const WarpStyle& style);

}  // namespace qlx::raster
