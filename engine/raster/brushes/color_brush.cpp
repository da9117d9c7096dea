#include "engine/raster/brushes/color_brush.h"

#include "engine/base/numeric.h"
#include "engine/raster/brushes/color_brush_table.h"
#include "engine/raster/pixel.h"

namespace qlx::raster {

Color ColorBrush::colorAtPoint(double x, double y) {
    return colorAt(roundToInt(x), roundToInt(y));
}

void ColorBrush::fillRow(const ColorBrushTable& brushes, int x, int y, std::span<Color> row) {
    for (Color& pixel : row) {
        pixel = storable(brushes.colorAt(colorAt(x, y), x, y));
        ++x;
    }
}

}  // namespace qlx::raster
