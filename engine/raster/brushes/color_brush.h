#pragma once

#include <memory>
#include <span>

#include "engine/base/color.h"
#include "engine/raster/affine.h"

namespace qlx::raster {

class ColorBrushTable;

/// A colour that depends on the pixel. The answer may be another dynamic colour.
///
/// Asking is not const: a dash follows the pen, and so expects the pixels in the order of drawing.
class ColorBrush {
public:
    virtual ~ColorBrush() = default;

    virtual Color colorAt(int x, int y) = 0;

    /// The colour between pixels; by default that of the nearest.
    virtual Color colorAtPoint(double x, double y);

    /// Stores the plain colours of the pixels from (x, y) to the right.
    virtual void fillRow(const ColorBrushTable& brushes, int x, int y, std::span<Color> row);

    /// Where this is the colour of `base` at the pixels that `map` takes it to, becomes that of another map and base,
    /// and returns true; else returns false.
    virtual bool retransform(Color /*base*/, const Affine& /*map*/) { return false; }
};

using BrushPtr = std::unique_ptr<ColorBrush>;

}  // namespace qlx::raster
