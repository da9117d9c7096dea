/*
 * Tests a bitmap's size in 64 bits against the limits on side and pixel count.
 */
#include "engine/base/refused_allocation.h"

#include <algorithm>

#include "engine/base/limits.h"
#include "engine/base/refusal.h"

namespace qlx {

bool bitmapFits(std::int64_t width, std::int64_t height) {
    // Sides above the limit end the test before they are multiplied, so two huge ones never reach
    // the product.
    return width <= kMaxCoord && height <= kMaxCoord && width * height <= kMaxBitmapPixels;
}

void refuseUnlessBitmapFits(std::int64_t width, std::int64_t height) {
    if (bitmapFits(width, height)) return;
    if (width > kMaxCoord || height > kMaxCoord) {
        refuse<RefusedAllocation>({"A bitmap side", std::max(width, height), "pixels", kMaxCoord});
    }
    refuse<RefusedAllocation>({"A bitmap", width * height, "pixels", kMaxBitmapPixels});
}

}  // namespace qlx
