/*
 * Supplies the defaults of a brush: a point takes the colour of the pixel it rounds to, and a row
 * asks `colorAt` for each pixel.
 */
#include "engine/raster/brushes/color_brush.h"

#include "engine/base/numeric.h"
#include "engine/raster/brushes/color_brush_table.h"

namespace qlx::raster {

Color ColorBrush::colorAtPoint(double x, double y) {
    return colorAt(roundToInt(x), roundToInt(y));
}

void ColorBrush::fillRow(const ColorBrushTable& brushes, int x, int y, std::span<Color> row) {
    fillRowOf(*this, brushes, x, y, row);
}

}  // namespace qlx::raster
