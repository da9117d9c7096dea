/*
 * Keeps the colours of a partly covered pixel's 16 samples in a record, and has a marker stand in
 * the bitmap in place of the colour. A pixel starts as a pair of colours split by a mask. It
 * widens to a grid of 16 colours when a later cover fits neither side of that split, and may
 * return to a plain colour once the samples agree or an opaque colour hides them. Callers must
 * store the word that comes back, since a call may free the record behind the old marker.
 */
#include "engine/raster/super_pixels.h"

#include <cstdlib>

#include "engine/raster/pixel.h"

namespace qlx::raster {
namespace {

constexpr int kSampleWeight = 256 / 16;

/// Colours this close are merged at once, so that a smooth surface keeps few records.
bool areAlike(Color a, Color b) {
    constexpr int kTolerance = 10;
    // Within the tolerance on either side is one unsigned comparison.
    const auto near = [](int x, int y) { return static_cast<unsigned>(x - y + kTolerance) <= 2 * kTolerance; };
    return near(transparencyOf(a), transparencyOf(b)) && near(redOf(a), redOf(b)) && near(greenOf(a), greenOf(b)) &&
           near(blueOf(a), blueOf(b));
}

/// The samples in a mask, as `std::popcount` counts them: it is a library call where the processor has no instruction
/// for it, as on the baseline that the build targets, and a super-pixel counts its samples once or twice a cover.
constexpr int countSamples(SampleMask mask) {
    static_assert(sizeof(SampleMask) == 4);
    // Adds up neighbouring fields of two, four and then eight bits in place. 0x8421 becomes
    // 0x4411, 0x1111 and 0x0202, and the product gathers the sum of the bytes, 4, in its top byte.
    mask -= mask >> 1 & 0x55555555;
    mask = (mask & 0x33333333) + (mask >> 2 & 0x33333333);
    mask = (mask + (mask >> 4)) & 0x0F0F0F0F;
    return static_cast<int>((mask * 0x01010101) >> 24);
}
static_assert(countSamples(0) == 0 && countSamples(kAllSamples) == 16 && countSamples(0x8421) == 4 &&
              countSamples(0xFFFFFFFF) == 32);

Color mixByMask(Color outside, Color inside, SampleMask mask) {
    return storable(mixColors(outside, inside, countSamples(mask) * kSampleWeight));
}

}  // namespace

Color SuperPixels::cover(Color pixel, Color color, SampleMask mask) {
    // The index has to fit in the 22 bits below the grid bit, or it would spill into the bit that
    // tells a grid from a pair.
    if (!isMarker(pixel)) return kFirstMarker | pairs_.add({pixel, paintOver(color, pixel), mask});
    return pixel & kGridBit ? coverGrid(pixel, color, mask) : coverPair(pixel, color, mask);
}

Color SuperPixels::coverPair(Color marker, Color color, SampleMask mask) {
    Pair& pair = pairs_[marker];
    if (pair.mask == mask) {
        pair.inside = paintOver(color, pair.inside);
        return marker;
    }
    if ((pair.mask ^ mask) == kAllSamples) return coverRestOfPair(marker, color, mask);
    if ((pair.mask & mask) == 0) {
        const Color painted = paintOver(color, pair.outside);
        if (areAlike(pair.inside, painted)) {
            // Weights go by samples: 4 old ones joined by 2 new ones give the old colour 256 * 4 /
            // 6 = 170 of 256. Equal masks have returned above, so the union is not empty and the
            // divisor not zero.
            const int oldWeight = 256 * countSamples(pair.mask) / countSamples(pair.mask | mask);
            pair.inside = storable(mixColors(painted, pair.inside, oldWeight));
            pair.mask |= mask;
            return marker;
        }
    }
    return coverGrid(widenToGrid(marker), color, mask);
}

Color SuperPixels::coverRestOfPair(Color marker, Color color, SampleMask mask) {
    Pair& pair = pairs_[marker];
    // With the rest painted, the old outside colour shows nowhere, so two colours still suffice:
    // the old inside becomes the outside.
    pair = {pair.inside, paintOver(color, pair.outside), mask};
    return areAlike(pair.outside, pair.inside) ? resolve(marker) : marker;
}

Color SuperPixels::coverGrid(Color marker, Color color, SampleMask mask) {
    // The lowest bit of the mask goes with the first sample, as in `widenToGrid`.
    for (Color& sample : grids_[marker]) {
        if (mask & 1) sample = paintOver(color, sample);
        mask >>= 1;
    }
    return marker;
}

Color SuperPixels::widenToGrid(Color marker) {
    const Pair pair = pairs_[marker];
    Grid grid;
    for (size_t i = 0; i < grid.size(); ++i) grid[i] = pair.mask >> i & 1 ? pair.inside : pair.outside;
    const Color widened = kFirstMarker | kGridBit | grids_.add(grid);
    pairs_.release(marker);
    return widened;
}

Color SuperPixels::blend(Color marker, Color color) {
    if (isOpaque(color)) {
        release(marker);
        return color;
    }
    if (marker & kGridBit) return coverGrid(marker, color, kAllSamples);
    Pair& pair = pairs_[marker];
    pair.outside = paintOver(color, pair.outside);
    pair.inside = paintOver(color, pair.inside);
    return marker;
}

Color SuperPixels::average(Color marker) const {
    if (marker & kGridBit) {
        std::array<int, 16> weights;
        weights.fill(kSampleWeight);
        return storable(weighColors(grids_[marker], weights));
    }
    const Pair& pair = pairs_[marker];
    return mixByMask(pair.outside, pair.inside, pair.mask);
}

Color SuperPixels::resolve(Color marker) {
    // Averaged first, because a released slot may be overwritten by the next record.
    const Color color = average(marker);
    release(marker);
    return color;
}

void SuperPixels::release(Color marker) {
    if (marker & kGridBit) {
        grids_.release(marker);
    } else {
        pairs_.release(marker);
    }
}

void SuperPixels::averageAll(std::span<Color> pixels) const {
    if (isEmpty()) return;
    for (Color& pixel : pixels) {
        if (isMarker(pixel)) pixel = average(pixel);
    }
}

void SuperPixels::commit(std::span<Color> pixels) {
    averageAll(pixels);
    clear();
}

void SuperPixels::clear() {
    pairs_.clear();
    grids_.clear();
}

}  // namespace qlx::raster
