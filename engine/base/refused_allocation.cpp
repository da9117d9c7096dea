#include "engine/base/refused_allocation.h"

#include "engine/base/limits.h"
#include "engine/base/number_text.h"

namespace qlx {

bool bitmapFits(std::int64_t width, std::int64_t height) {
    return width <= kMaxCoord && height <= kMaxCoord && width * height <= kMaxBitmapPixels;
}

void refuseUnlessBitmapFits(std::int64_t width, std::int64_t height) {
    if (bitmapFits(width, height)) return;
    const auto text = [](std::int64_t value) { return NumberText::integer(value).str(); };
    throw RefusedAllocation("A bitmap of " + text(width) + " by " + text(height) +
                            " pixels is refused: one may have no more than " + text(kMaxBitmapPixels) +
                            " pixels, and no side longer than " + text(kMaxCoord) + ".");
}

}  // namespace qlx
