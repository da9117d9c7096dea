/*
 * Blends a colour into a run of opaque pixels, four at a time while whole groups are opaque, then
 * singly up to the first pixel that is not or the end.
 */
#include "engine/raster/span_blend.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/raster/pixel.h"

namespace qlx::raster {
namespace {

#ifdef __SSE2__

/// Takes four pixels a step, each byte in a lane of 16 bits.
Color* blendOpaqueQuads(Color* first, const Color* last, Color color) {
    constexpr int kAllLanes = 0xFFFF;
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(weightOf(transparencyOf(color))));
    const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color & kRgbMask)), zero);
    // The two weights add up to 256, so a lane reaches at most 255 × 256 + 128 = 65408 and never
    // overflows its 16 bits; the 128 rounds to nearest.
    const __m128i add =
        _mm_add_epi16(_mm_mullo_epi16(source, _mm_sub_epi16(_mm_set1_epi16(256), keep)), _mm_set1_epi16(128));
    const auto blend = [&](__m128i lanes) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lanes, keep), add), 8);
    };
    for (; last - first >= 4; first += 4) {
        auto* const quad = reinterpret_cast<__m128i*>(first);
        const __m128i pixels = _mm_loadu_si128(quad);
        // One pixel with a nonzero top byte stops the whole group unwritten: if it is the third,
        // the caller's loop still blends the first two.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(pixels, 24), zero)) != kAllLanes) break;
        const __m128i low = blend(_mm_unpacklo_epi8(pixels, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(pixels, zero));
        _mm_storeu_si128(quad, _mm_packus_epi16(low, high));
    }
    return first;
}

#else

Color* blendOpaqueQuads(Color* first, const Color*, Color) {
    return first;
}

#endif

}  // namespace

Color* blendOpaqueRun(Color* first, Color* last, Color color) {
    for (first = blendOpaqueQuads(first, last, color); first != last && isOpaque(*first); ++first) {
        *first = blendOverOpaque(color, *first);
    }
    return first;
}

}  // namespace qlx::raster
