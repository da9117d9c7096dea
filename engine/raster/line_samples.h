#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/raster/super_pixels.h"

namespace qlx::raster {

/// The samples of a pixel that lie to the right of a line, which runs `slope` to the right for each row down and
/// passes the middle of the pixel's height `distance` to the left of its centre.
///
/// Each of the four sample rows compares its offset from the line with the four sample columns; a row's mask holds
/// the columns that it passes, from the left, so that a row and its count of samples say the same.
inline SampleMask samplesRightOfLineByRows(double distance, double slope) {
    const double perSampleRow = slope / 4;
    SampleMask mask = 0;
    for (int row = 0; row < 4; ++row) {
        const double u = distance + 1.5 * perSampleRow - row * perSampleRow;
        const int count = (u >= -0.375) + (u >= -0.125) + (u > 0.125) + (u > 0.375);
        mask |= ((1U << count) - 1) << 4 * row;
    }
    return mask;
}

/// The same mask as `samplesRightOfLineByRows`, from the same arithmetic, with two rows at a time in vector registers
/// where the processor has them: the triangles of a dense surface ask for it some three times a pixel.
inline SampleMask samplesRightOfLine(double distance, double slope) {
#if defined(__SSE2__)
    const double perSampleRow = slope / 4;
    const __m128d first = _mm_set1_pd(distance + 1.5 * perSampleRow);
    const __m128d step = _mm_set1_pd(perSampleRow);
    // The rows' offsets from the line, rows 0 and 1 and rows 2 and 3, each as the scalar form makes it.
    const __m128d upper = _mm_sub_pd(first, _mm_mul_pd(_mm_set_pd(1, 0), step));
    const __m128d lower = _mm_sub_pd(first, _mm_mul_pd(_mm_set_pd(3, 2), step));
    // The columns that a row passes, lowest bit first; the four tests hold in this order, so the bits are a count.
    const auto columns = [](__m128d offset) {
        const __m128d lowBits = _mm_cmpge_pd(offset, _mm_set_pd(-0.125, -0.375));
        const __m128d highBits = _mm_cmpgt_pd(offset, _mm_set_pd(0.375, 0.125));
        return static_cast<SampleMask>(
            _mm_movemask_ps(_mm_shuffle_ps(_mm_castpd_ps(lowBits), _mm_castpd_ps(highBits), _MM_SHUFFLE(2, 0, 2, 0))));
    };
    return columns(_mm_unpacklo_pd(upper, upper)) | columns(_mm_unpackhi_pd(upper, upper)) << 4 |
           columns(_mm_unpacklo_pd(lower, lower)) << 8 | columns(_mm_unpackhi_pd(lower, lower)) << 12;
#else
    return samplesRightOfLineByRows(distance, slope);
#endif
}

}  // namespace qlx::raster
