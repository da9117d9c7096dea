#pragma once

#include <optional>

#include "engine/raster/bitmap.h"
#include "engine/raster/octree_quantizer.h"
#include "engine/raster/output_settings.h"

// Reduction to a palette. The transparency of pixels plays no part in it.

namespace qlx::raster {

struct IndexedImage {
    int width;
    int height;
    Palette palette{};  ///< Black past `colorCount`.
    int colorCount = 0;
    bool hasColorKey = false;  ///< Index 0 is transparent.
    std::vector<std::uint8_t> indexes;

    const std::uint8_t* row(int y) const { return indexes.data() + static_cast<ptrdiff_t>(y) * width; }
};

/// Up to 256 colours are kept exactly, in the order of their appearance. More are reduced, and dithered as the settings
/// say, if `force` or a colour key asks for a palette; otherwise there is no result.
std::optional<IndexedImage> quantizeColors(BitmapView image, const OutputSettings& settings, bool force);

/// Repaints a bitmap, opaque, in at most `colorCount` (2 to 256) colours or greys, and returns how many it took.
int reduceColors(Bitmap& bitmap, int colorCount, bool grey, int ditherMethod);

}  // namespace qlx::raster
