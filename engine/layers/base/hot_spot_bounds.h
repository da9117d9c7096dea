#pragma once

#include <algorithm>
#include <climits>
#include <span>

#include "engine/base/draw_types.h"

namespace qlx {

/// The smallest rectangle around a hot spot that is not empty.
inline ClipRect hotSpotBounds(std::span<const int> outline) {
    ClipRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (std::size_t i = 0; i + 1 < outline.size(); i += 2) {
        box = {std::min(box.left, outline[i]), std::min(box.top, outline[i + 1]), std::max(box.right, outline[i]),
               std::max(box.bottom, outline[i + 1])};
    }
    return box;
}

}  // namespace qlx
