#include "engine/raster/subpixel_blend.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>

#include "engine/raster/pixel.h"

#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>
#define QLX_SUBPIXEL_VECTORS 1
#if defined(__GNUC__) && !defined(__clang__)
// The compiler's own headers leave the upper halves of some results undefined on purpose, and it warns of that.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
#endif

namespace qlx::raster {
namespace {

std::atomic<bool> vectorsAllowed{true};

}  // namespace

void allowSubpixelVectors(bool allowed) {
    vectorsAllowed = allowed;
}

#ifdef QLX_SUBPIXEL_VECTORS
namespace {

// The build targets every x86-64 processor; only these functions ask for more, and only run where the processor has
// it: the byte permutes look a channel value up among 256 in four instructions for 64 channels at once.
#define QLX_VECTOR_TARGET __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi")))
#define QLX_VECTORS QLX_VECTOR_TARGET __attribute__((always_inline)) inline

constexpr int kLanes = 16;
constexpr int kSubpixels = 3;

/// A table of 256 bytes, in four registers.
struct Table {
    __m512i quarters[4];
};

QLX_VECTORS Table loadTable(const std::uint8_t* bytes) {
    Table table{};
    for (int i = 0; i < 4; ++i) table.quarters[i] = _mm512_loadu_si512(bytes + 64 * i);
    return table;
}

/// The entry of `table` for each byte of `index`.
QLX_VECTORS __m512i lookUp(const Table& table, __m512i index) {
    const __m512i low = _mm512_permutex2var_epi8(table.quarters[0], index, table.quarters[1]);
    const __m512i high = _mm512_permutex2var_epi8(table.quarters[2], index, table.quarters[3]);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high);
}

/// The 16-bit channels (under × (255 − cover) + over × cover) / 255 of one half of a register.
QLX_VECTORS __m512i mixHalf(__m256i under, __m256i cover, __m512i over) {
    const __m512i ground = _mm512_cvtepu8_epi16(under);
    const __m512i weight = _mm512_cvtepu8_epi16(cover);
    const __m512i sum = _mm512_add_epi16(_mm512_mullo_epi16(ground, _mm512_sub_epi16(_mm512_set1_epi16(255), weight)),
                                         _mm512_mullo_epi16(over, weight));
    // The exact quotient of any 16-bit sum by 255.
    constexpr short kReciprocal = static_cast<short>(0x8081);
    return _mm512_srli_epi16(_mm512_mulhi_epu16(sum, _mm512_set1_epi16(kReciprocal)), 7);
}

struct Constants {
    Table toLinear;
    Table fromLinear;
    Table scaled;
    bool byOpacity;  ///< Coverage is scaled: the colour is not opaque.
    __m512i over;    ///< The colour in linear light, as the 16-bit channels of a pixel.
    __m512i color;
    __m512i spread;       ///< Moves the three coverage bytes of each pixel to its blue, green and red.
    __m512i spreadMoved;  ///< The same for the start of a row moved by its subpixels.
};

constexpr __mmask64 kChannelBytes = 0x7777777777777777;

/// What the pixels `old` become under the colour where `cover` covers them, on an opaque ground.
QLX_VECTORS __m512i mixPixels(const Constants& constants, __m512i old, __m512i cover) {
    const __m512i under = lookUp(constants.toLinear, old);
    const __m512i weight = constants.byOpacity ? lookUp(constants.scaled, cover) : cover;
    const __m512i low = mixHalf(_mm512_castsi512_si256(under), _mm512_castsi512_si256(weight), constants.over);
    const __m512i high =
        mixHalf(_mm512_extracti64x4_epi64(under, 1), _mm512_extracti64x4_epi64(weight, 1), constants.over);
    const __m512i mixedLinear =
        _mm512_inserti64x4(_mm512_castsi256_si512(_mm512_cvtepi16_epi8(low)), _mm512_cvtepi16_epi8(high), 1);
    const __m512i mixed = _mm512_and_si512(lookUp(constants.fromLinear, mixedLinear), _mm512_set1_epi32(0x00FFFFFF));
    if (constants.byOpacity) return mixed;
    // Only an opaque colour covers a pixel wholly: where the mean coverage (blue + 2 (green + 1) + red) / 4 reaches
    // 255, that is where the sum without the 2 is above 1017, it is taken as it is.
    const __m512i weights = _mm512_set1_epi32(0x00010201);
    const __m512i sum = _mm512_madd_epi16(_mm512_maddubs_epi16(cover, weights), _mm512_set1_epi16(1));
    return _mm512_mask_mov_epi32(mixed, _mm512_cmpgt_epi32_mask(sum, _mm512_set1_epi32(1017)), constants.color);
}

/// Hands the pixels of `clear` to the general rule: those of lanes below 8 at (x, y) on, the others at (xHigh, yHigh)
/// on.
QLX_VECTOR_TARGET void blendClear(const SubpixelGlyph& glyph, __mmask16 clear, __m512i cover, int x, int y, int xHigh,
                                  int yHigh) {
    std::array<std::uint8_t, 64> spread{};
    _mm512_storeu_si512(spread.data(), cover);
    for (unsigned lanesLeft = clear; lanesLeft != 0; lanesLeft &= lanesLeft - 1) {
        const int lane = std::countr_zero(lanesLeft);
        const std::uint8_t* const pixel = &spread[static_cast<std::size_t>(4 * lane)];
        const std::array<std::uint8_t, kSubpixels> coverage{pixel[2], pixel[1], pixel[0]};
        if (lane < kLanes / 2) {
            glyph.general(glyph.context, x + lane, y, coverage.data());
        } else {
            glyph.general(glyph.context, xHigh + lane - kLanes / 2, yHigh, coverage.data());
        }
    }
}

/// The covered pixels on a ground that is not opaque, which take the general rule.
QLX_VECTORS __mmask16 clearOf(__mmask16 covered, __m512i old) {
    return _mm512_mask_test_epi32_mask(covered, old, _mm512_set1_epi32(static_cast<int>(0xFF000000U)));
}

/// Where the coverage of pixels of a row from x on starts: `from` bytes into the row, with `count` bytes there, and
/// whether the row starts there, moved by its subpixels, so that it has none before its first byte.
struct CoverageBytes {
    int from;
    int count;
    bool rowStarts;
};

QLX_VECTORS CoverageBytes coverageBytes(const SubpixelGlyph& glyph, int x, int pixels) {
    const int start = kSubpixels * (x - glyph.left) - glyph.shift;
    const bool rowStarts = start < 0;
    const int from = rowStarts ? 0 : start;
    return {from, std::max(std::min(kSubpixels * pixels - (from - start), glyph.rowBytes - from), 0), rowStarts};
}

QLX_VECTORS const std::uint8_t* rowBytes(const SubpixelGlyph& glyph, int y) {
    return glyph.bitmap + static_cast<std::ptrdiff_t>(y - glyph.top) * glyph.rowBytes;
}

QLX_VECTORS Color* canvasRow(const SubpixelGlyph& glyph, int y) {
    return glyph.pixels + static_cast<std::ptrdiff_t>(y) * glyph.canvasWidth;
}

/// Blends the pixels of one row from x to `last`, sixteen at a time.
QLX_VECTORS void blendRow(const SubpixelGlyph& glyph, const Constants& constants, int y, int x, int last) {
    const std::uint8_t* const bytes = rowBytes(glyph, y);
    Color* const row = canvasRow(glyph, y);
    for (; x <= last; x += kLanes) {
        const int count = std::min(last - x + 1, kLanes);
        const auto lanes = static_cast<__mmask16>((1U << count) - 1);
        // The bytes of the pixels from this one on, and zeros beyond the row: a row that starts here, moved by its
        // subpixels, takes what lies before its first byte from the zeros at the end of the register. No byte
        // beyond the row is read.
        const CoverageBytes source = coverageBytes(glyph, x, count);
        const __m512i raw = _mm512_maskz_loadu_epi8((__mmask64{1} << source.count) - 1, bytes + source.from);
        const __m512i cover = _mm512_maskz_permutexvar_epi8(
            kChannelBytes, source.rowStarts ? constants.spreadMoved : constants.spread, raw);
        const __m512i old = _mm512_maskz_loadu_epi32(lanes, row + x);
        const __mmask16 covered = _mm512_mask_test_epi32_mask(lanes, cover, cover);
        if (covered == 0) continue;
        const __mmask16 clear = clearOf(covered, old);
        if (clear != 0) [[unlikely]]
            blendClear(glyph, clear, cover, x, y, x + kLanes / 2, y);
        _mm512_mask_storeu_epi32(row + x, covered & static_cast<__mmask16>(~clear), mixPixels(constants, old, cover));
    }
}

/// Up to eight pixels of one row, from x on.
struct ShortRow {
    int y = 0;
    int x = 0;
    int count = 0;
};

/// Blends two short rows at once, one in each half of the registers; the second may have no pixels.
QLX_VECTORS void blendShortRows(const SubpixelGlyph& glyph, const Constants& constants, ShortRow low, ShortRow high) {
    constexpr int kHalf = kLanes / 2;
    const auto lanesOf = [](const ShortRow& row) { return static_cast<__mmask8>((1U << row.count) - 1); };
    const CoverageBytes lowBytes = coverageBytes(glyph, low.x, low.count);
    const CoverageBytes highBytes = high.count > 0 ? coverageBytes(glyph, high.x, high.count) : CoverageBytes{};
    const __m256i lowRaw = _mm256_maskz_loadu_epi8((1U << lowBytes.count) - 1, rowBytes(glyph, low.y) + lowBytes.from);
    const __m256i highRaw = _mm256_maskz_loadu_epi8((std::uint64_t{1} << highBytes.count) - 1,
                                                    rowBytes(glyph, high.count > 0 ? high.y : low.y) + highBytes.from);
    // The upper half's bytes stand 32 on, where the spread of lanes 8 to 15 looks 24 on; a row that starts there takes
    // what lies before its first byte from the end of the lower half, which is 0 beyond its 24 bytes as well.
    const __m512i spread = _mm512_mask_blend_epi8(
        0xFFFFFFFF00000000, lowBytes.rowStarts ? constants.spreadMoved : constants.spread,
        _mm512_add_epi8(highBytes.rowStarts ? constants.spreadMoved : constants.spread, _mm512_set1_epi8(8)));
    const __m512i cover = _mm512_maskz_permutexvar_epi8(kChannelBytes, spread,
                                                        _mm512_inserti64x4(_mm512_castsi256_si512(lowRaw), highRaw, 1));

    Color* const lowPixels = canvasRow(glyph, low.y) + low.x;
    Color* const highPixels = canvasRow(glyph, high.count > 0 ? high.y : low.y) + high.x;
    const __m512i old = _mm512_inserti64x4(_mm512_castsi256_si512(_mm256_maskz_loadu_epi32(lanesOf(low), lowPixels)),
                                           _mm256_maskz_loadu_epi32(lanesOf(high), highPixels), 1);
    const auto lanes = static_cast<__mmask16>(lanesOf(low) | lanesOf(high) << kHalf);
    const __mmask16 covered = _mm512_mask_test_epi32_mask(lanes, cover, cover);
    if (covered == 0) return;
    const __mmask16 clear = clearOf(covered, old);
    if (clear != 0) [[unlikely]]
        blendClear(glyph, clear, cover, low.x, low.y, high.x, high.y);
    const __mmask16 mixes = covered & static_cast<__mmask16>(~clear);
    const __m512i mixed = mixPixels(constants, old, cover);
    _mm256_mask_storeu_epi32(lowPixels, static_cast<__mmask8>(mixes), _mm512_castsi512_si256(mixed));
    _mm256_mask_storeu_epi32(highPixels, static_cast<__mmask8>(mixes >> kHalf), _mm512_extracti64x4_epi64(mixed, 1));
}

QLX_VECTOR_TARGET void blendGlyph(const SubpixelGlyph& glyph) {
    const bool byOpacity = !isOpaque(glyph.color);
    const std::uint64_t over = std::uint64_t{glyph.toLinear[glyph.color >> 16 & 0xFF]} << 32 |
                               std::uint64_t{glyph.toLinear[glyph.color >> 8 & 0xFF]} << 16 |
                               glyph.toLinear[glyph.color & 0xFF];
    // Byte 4k + c of pixel k (blue, green, red) takes its coverage byte 3k + 2 − c (red, green, blue), from a row moved
    // right by s subpixels byte 3k + 2 − c − s of the row as it is; the first pixel's bytes before the row then come
    // from the end of the register, which the row never reaches, so they are 0.
    static constexpr std::array<std::array<std::uint8_t, 64>, kSubpixels> kSpread = [] {
        std::array<std::array<std::uint8_t, 64>, kSubpixels> spread{};
        for (int shift = 0; shift < kSubpixels; ++shift) {
            for (int k = 0; k < kLanes; ++k) {
                for (int c = 0; c < kSubpixels; ++c) {
                    spread[static_cast<std::size_t>(shift)][static_cast<std::size_t>(4 * k + c)] =
                        static_cast<std::uint8_t>((kSubpixels * k + 2 - c - shift) & 63);
                }
            }
        }
        return spread;
    }();
    const Constants constants{
        .toLinear = loadTable(glyph.toLinear),
        .fromLinear = loadTable(glyph.fromLinear),
        .scaled = byOpacity ? loadTable(glyph.scaledCoverage) : Table{},
        .byOpacity = byOpacity,
        .over = _mm512_set1_epi64(static_cast<long long>(over)),
        .color = _mm512_set1_epi32(static_cast<int>(glyph.color)),
        .spread = _mm512_loadu_si512(kSpread[0].data()),
        .spreadMoved = _mm512_loadu_si512(kSpread[static_cast<std::size_t>(glyph.shift)].data()),
    };
    // A row moved right reaches a pixel further.
    const int reach = glyph.shift > 0 ? 0 : 1;
    ShortRow pending;
    for (int y = glyph.box.top; y <= glyph.box.bottom; ++y) {
        int left = glyph.box.left;
        int right = glyph.box.right;
        if (glyph.inked) {
            const FontGlyph::InkedColumns inked = glyph.inked[y - glyph.top];
            if (inked.first == inked.end) continue;
            left = std::max(left, glyph.left + inked.first);
            right = std::min(right, glyph.left + inked.end - reach);
        }
        if (right - left + 1 > kLanes / 2) {
            blendRow(glyph, constants, y, left, right);
        } else if (left <= right) {
            // Rows of glyphs are mostly short, and go two at a time.
            const ShortRow row{y, left, right - left + 1};
            if (pending.count == 0) {
                pending = row;
            } else {
                blendShortRows(glyph, constants, pending, row);
                pending = {};
            }
        }
    }
    if (pending.count > 0) blendShortRows(glyph, constants, pending, {});
}

}  // namespace

bool blendsSubpixelGlyphs() {
    static const bool hasVectorUnits = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi");
    }();
    return hasVectorUnits && vectorsAllowed;
}

void blendSubpixelGlyph(const SubpixelGlyph& glyph) {
    blendGlyph(glyph);
}

#else

bool blendsSubpixelGlyphs() {
    return false;
}

void blendSubpixelGlyph(const SubpixelGlyph&) {}

#endif

}  // namespace qlx::raster
