/*
 * Builds bitmaps from a fill colour or a copied view.
 */
#include "engine/raster/bitmap.h"

#include <algorithm>

#include "engine/base/refused_allocation.h"

namespace qlx {

Bitmap::Bitmap(int width, int height, Color fill) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    // Runs before the allocation, on sides already raised to at least 1.
    refuseUnlessBitmapFits(width_, height_);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

Bitmap::Bitmap(BitmapView source)
    : width_(source.width), height_(source.height), pixels_(source.pixels, source.pixels + source.count()) {}

}  // namespace qlx
