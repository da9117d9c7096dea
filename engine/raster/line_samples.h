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

/// The same mask as `samplesRightOfLineByRows`, from the same arithmetic, with the four rows at once in vector
/// registers where the processor has them: the triangles of a dense surface ask for it some three times a pixel.
inline SampleMask samplesRightOfLine(double distance, double slope) {
#if defined(__SSE2__)
    const double perSampleRow = slope / 4;
    const __m128d first = _mm_set1_pd(distance + 1.5 * perSampleRow);
    const __m128d step = _mm_set1_pd(perSampleRow);
    // The rows' offsets from the line, rows 0 and 1 and rows 2 and 3, each as the scalar form makes it.
    const __m128d upper = _mm_sub_pd(first, _mm_mul_pd(_mm_set_pd(1, 0), step));
    const __m128d lower = _mm_sub_pd(first, _mm_mul_pd(_mm_set_pd(3, 2), step));
    // Whether each row passes a sample column: four words, row 0 first.
    const auto byRow = [](__m128d upperRows, __m128d lowerRows) {
        return _mm_castps_si128(
            _mm_shuffle_ps(_mm_castpd_ps(upperRows), _mm_castpd_ps(lowerRows), _MM_SHUFFLE(2, 0, 2, 0)));
    };
    const __m128d column0 = _mm_set1_pd(-0.375);
    const __m128d column1 = _mm_set1_pd(-0.125);
    const __m128d column2 = _mm_set1_pd(0.125);
    const __m128d column3 = _mm_set1_pd(0.375);
    // Columns 0 and 1, then columns 2 and 3, each by row: halfwords.
    const __m128i left = _mm_packs_epi32(byRow(_mm_cmpge_pd(upper, column0), _mm_cmpge_pd(lower, column0)),
                                         byRow(_mm_cmpge_pd(upper, column1), _mm_cmpge_pd(lower, column1)));
    const __m128i right = _mm_packs_epi32(byRow(_mm_cmpgt_pd(upper, column2), _mm_cmpgt_pd(lower, column2)),
                                          byRow(_mm_cmpgt_pd(upper, column3), _mm_cmpgt_pd(lower, column3)));
    // Turned to rows of four columns, a byte a sample in the order of the mask's bits. The four tests hold in the
    // order of the columns, so a row's bits are a count of samples from the left.
    const __m128i evenColumns = _mm_unpacklo_epi16(left, right);
    const __m128i oddColumns = _mm_unpackhi_epi16(left, right);
    const __m128i samples =
        _mm_packs_epi16(_mm_unpacklo_epi16(evenColumns, oddColumns), _mm_unpackhi_epi16(evenColumns, oddColumns));
    return static_cast<SampleMask>(_mm_movemask_epi8(samples));
#else
    return samplesRightOfLineByRows(distance, slope);
#endif
}

}  // namespace qlx::raster
