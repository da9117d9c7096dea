#include "engine/draw/list/pixel_scale.h"

#include <algorithm>
#include <cstdint>

namespace qlx {

int PixelScale::hairlineWidth() const {
    const int rounded = length(1);
    return rounded > 1 ? truncToInt(coordinate(1)) : rounded;
}

int PixelScale::dashCode(int code) const {
    uint32_t scaled = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        scaled |= uint32_t(std::min(length(uint32_t(code) >> shift & 0xFF), 0xFF)) << shift;
    }
    return int(scaled);
}

double PixelScale::translation(double a, double b, double c) const {
    if (factor_ == 1) return c;
    // A flip turns about the far edge of the picture, which is rounded as the picture's size is.
    const bool flips = (a == -1 && b == 0) || (a == 0 && b == -1);
    if (flips && c == std::floor(c)) return length(c + 1) - 1.0;
    // Scaling keeps the corner of the first pixel in place, not its centre.
    return snap(c * factor_ + (factor_ - 1) * (1 - a - b) / 2);
}

}  // namespace qlx
