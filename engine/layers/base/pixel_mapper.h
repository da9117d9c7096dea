#pragma once

#include <algorithm>

#include "engine/base/numeric.h"
#include "engine/chart/axis/axis.h"

namespace qlx {

/// The farthest that a layer's rounded pixel can lie. Two of them may be added or subtracted in an int.
inline constexpr int kMaxLayerPixel = 0x3FFFFFFF;

/// Rounds half up, within +-`kMaxLayerPixel`.
constexpr int roundLayerPixel(double pixel) {
    return std::clamp(roundToInt(pixel), -kMaxLayerPixel, kMaxLayerPixel);
}

/// Turns the values of one axis into a layer's pixels. A loop over many points fetches it once.
struct PixelMapper {
    const Axis& axis;
    double origin;
    double direction;  ///< 1 or -1
    double offset = 0;

    double operator()(double value) const { return origin + direction * axis.valueToPixel(value) + offset; }
    int rounded(double value) const { return roundLayerPixel((*this)(value)); }
};

}  // namespace qlx
