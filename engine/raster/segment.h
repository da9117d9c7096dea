#pragma once

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qlx::raster {

/// Coordinates are cut to this, so that their products stay finite. Nearer ones lose nothing.
inline constexpr double kFarthestCoordinate = 1e15;

/// NaN stays NaN.
inline double limitCoordinateByClamp(double value) {
    return std::clamp(value, -kFarthestCoordinate, kFarthestCoordinate);
}

/// The same as `limitCoordinateByClamp`, in two instructions where the processor has them: a triangle limits its six
/// coordinates. Each gives its second operand where the first is not greater (or less), as for NaN and for zeros of
/// either sign, which is what the clamp's comparisons give.
inline double limitCoordinate(double value) {
#if defined(__SSE2__)
    const __m128d raised = _mm_max_sd(_mm_set_sd(-kFarthestCoordinate), _mm_set_sd(value));
    return _mm_cvtsd_f64(_mm_min_sd(_mm_set_sd(kFarthestCoordinate), raised));
#else
    return limitCoordinateByClamp(value);
#endif
}

struct Point {
    double x;
    double y;

    bool operator==(const Point&) const = default;
    bool hasNaN() const { return std::isnan(x) || std::isnan(y); }
    Point limited() const { return {limitCoordinate(x), limitCoordinate(y)}; }
};

struct Segment {
    Point from;
    Point to;

    bool hasNaN() const { return from.hasNaN() || to.hasNaN(); }
    Segment limited() const { return {from.limited(), to.limited()}; }
};

}  // namespace qlx::raster
