#pragma once

#include <cstdint>

#include "engine/base/arrays.h"
#include "engine/base/limits.h"

namespace qlx {

/// Whether the pixels of a pattern make a tile of this size: each side within 1 and `kMaxPatternSide`, and the block
/// holds width x height pixels. The bitmap renderer and the vector writers make any other pattern transparent.
constexpr bool isPatternTile(IntArray pixels, int width, int height) {
    return width >= 1 && width <= kMaxPatternSide && height >= 1 && height <= kMaxPatternSide &&
           std::int64_t{width} * height <= pixels.len;
}

}  // namespace qlx
