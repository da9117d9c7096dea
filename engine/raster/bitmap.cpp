#include "engine/raster/bitmap.h"

#include <algorithm>
#include <new>

#include "engine/base/limits.h"

namespace qlx {

Bitmap::Bitmap(int width, int height, Color fill) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    if (!canHold(width_, height_)) throw std::bad_alloc();
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

Bitmap::Bitmap(BitmapView source)
    : width_(source.width), height_(source.height), pixels_(source.pixels, source.pixels + source.count()) {}

bool Bitmap::canHold(long long width, long long height) {
    return width <= kMaxCoord && height <= kMaxCoord && width * height <= kMaxBitmapPixels;
}

}  // namespace qlx
