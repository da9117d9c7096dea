/*
 * Inverts and combines affine maps, and converts those between pixel numbers into the continuous
 * space of the writers.
 */
#include "engine/vector/geometry.h"

namespace qlx {

std::optional<Affine> Affine::inverse() const {
    const double det = a * e - b * d;
    if (det == 0) return std::nullopt;
    return Affine{e / det, -(b / det), (b * f - c * e) / det, -(d / det), a / det, (c * d - a * f) / det};
}

Affine Affine::after(const Affine& first) const {
    return {a * first.a + b * first.d, a * first.b + b * first.e, a * first.c + b * first.f + c,
            d * first.a + e * first.d, d * first.b + e * first.e, d * first.c + e * first.f + f};
}

// Steps back half a pixel before the map and forward again after it. A mirror with a = -1 and c =
// 9 takes pixel 0 to 9; its c becomes 10, which takes 0.5 to 9.5.
Affine Affine::betweenPixelCentres() const {
    return {a, b, c - (a + b - 1) / 2, d, e, f - (d + e - 1) / 2};
}

}  // namespace qlx
