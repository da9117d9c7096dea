/*
 * Runs small pictures through the filters, warps, resizing and merging, and compares the pixels
 * that come out with values worked out by hand or with a slower calculation done pixel by pixel. A
 * test usually fills a renderer, applies one operation and reads the result back as color words,
 * as a sketch of letters or as the place that a pixel came from. Color words carry transparency in
 * the top byte, 0 for opaque and 255 for clear, so a bare number such as 40 is an opaque dark
 * blue. Random pictures start from fixed seeds, so a failure repeats.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/raster/filters.h"
#include "engine/raster/pixel.h"
#include "engine/raster/resample.h"
#include "tests/raster/renderer.h"

namespace qlx::test {
namespace {

using namespace raster;

/// Each pixel holds its own number, from 1.
std::unique_ptr<DrawBMP> numbered(int width, int height) {
    // Rows follow one another from the top: in a picture 3 wide, pixel (0, 1) holds 4. Counting
    // from 1 keeps 0 free to mark background.
    Colors pixels(width * height);
    std::iota(pixels.begin(), pixels.end(), 1);
    return makeRenderer(width, pixels);
}

TEST(Filters, HaveTheirKernels) {
    struct Case {
        int code;
        double support;
        double atQuarter;
        double atOneAndAQuarter;
    };
    // From NumPy and SciPy.
    const Case cases[] = {
        {kBoxFilter, 0.5, 1, 0},
        {kLinearFilter, 1, 0.75, 0},
        {kQuadraticFilter, 1.5, 0.6875, 0.03125},
        {kBSplineFilter, 2, 0.611979167, 0.0703125},
        {kHermiteFilter, 1, 0.84375, 0},
        {kCatromFilter, 2, 0.8671875, -0.0703125},
        {kMitchellFilter, 2, 0.782118056, -0.0234375},
        {kSincFilter, 4, 0.900316316, -0.180063263},
        {kLanczosFilter, 3, 0.890067052, -0.132871018},
        {kGaussianFilter, 1.25, 0.704130654, 0.035056601},
        {kHanningFilter, 1, 0.853553391, 0.146446609},
        {kHammingFilter, 1, 0.865269119, 0.214730881},
        {kBlackmanFilter, 1, 0.773553391, 0.0664466094},
        {kBesselFilter, 3.2383, 0.726375677, -0.0151415752},
    };
    for (const Case& test : cases) {
        const Filter& filter = filterOf(test.code);
        EXPECT_EQ(filter.support, test.support) << test.code;
        // The negative distance also checks that a kernel is even, since the expected values are
        // those at +0.25.
        EXPECT_NEAR(filter.kernel(-0.25), test.atQuarter, 1e-8) << test.code;
        // A kernel need not be zero beyond its support: the Hanning one still gives 0.146 at 1.25
        // with a support of 1. Callers must therefore bound the taps by the support themselves.
        EXPECT_NEAR(filter.kernel(1.25), test.atOneAndAQuarter, 1e-8) << test.code;
    }
    // Codes on either side of the table fall back to the quadratic filter. Comparing addresses
    // requires filterOf to hand out one shared object for it.
    EXPECT_EQ(&filterOf(-1), &filterOf(kQuadraticFilter));
    EXPECT_EQ(&filterOf(14), &filterOf(kQuadraticFilter));
}

TEST(AffineTransform, MovesWholePixelsExactly) {
    // The matrix maps source to target: x' = m0 x + m1 y + m2 and y' = m3 x + m4 y + m5. With {0,
    // 1, 0, -1, 0, 2} the 1 at (0, 0) lands on (0, 2). The factor 0.9999999 must count as 1, and
    // the last matrix, whose determinant 1 * 4 - 2 * 2 is 0, must leave the picture as it was.
    const std::pair<std::array<double, 6>, Colors> cases[] = {
        {{0.9999999, 0, 1, 0, 1, -1}, {0, 4, 5, 0, 7, 8, 0, 0, 0}}, {{-1, 0, 2, 0, 1, 0}, {3, 2, 1, 6, 5, 4, 9, 8, 7}},
        {{1, 0, 0, 0, -1, 2}, {7, 8, 9, 4, 5, 6, 1, 2, 3}},         {{0, 1, 0, -1, 0, 2}, {3, 6, 9, 2, 5, 8, 1, 4, 7}},
        {{0, -1, 1, 1, 0, 0}, {4, 1, 0, 5, 2, 0, 6, 3, 0}},         {{-1, 0, 2, 0, -1, 2}, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {{1, 2, 0, 2, 4, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& [m, expected] : cases) {
        const auto renderer = numbered(3, 3);
        renderer->affineTransform(m[0], m[1], m[2], m[3], m[4], m[5], 0, kLinearFilter, 1);
        EXPECT_EQ(pixelsOf(*renderer), expected);
    }
}

TEST(AffineTransform, HalfTurnAboutAHalfPixel) {
    const auto renderer = numbered(1, 10);
    // Row y reads from row 15 - y, so row 6 gets the 10 of row 9, while rows 0 to 5 would read
    // rows 15 to 10 and get the background.
    renderer->affineTransform(-1, 0, 0, 0, -1, 15, 0, kBoxFilter, 1);
    EXPECT_EQ(pixelsOf(*renderer), (Colors{0, 0, 0, 0, 0, 0, 10, 9, 8, 7}));
}

TEST(AffineTransform, StoresOnlyPlainBackgrounds) {
    // A whole and a fractional shift must give the same row. With 1.5, pixel 1 reads from -0.5,
    // which is outside, and pixel 2 reads from 0.5, between two red pixels.
    for (const double shift : {2.0, 1.5}) {
        const auto renderer = makeRenderer(3, 1, kRed);
        const Color zones = renderer->zoneColor(kDynamicColor, false, 0, kBlue, kPalette);
        renderer->affineTransform(1, 0, shift, 0, 1, 0, zones, kLinearFilter, 1);
        EXPECT_EQ(sketchOf(*renderer), Rows{".br"});
    }
}

TEST(Warps, WeighColorsByOpacity) {
    const auto renderer = makeRenderer(3, {40, 80, kTransparent});
    // This matrix maps target to source, so pixel x reads from x + 0.25. Pixel 0 is 0.75 * 40 +
    // 0.25 * 80 = 50. Pixel 1 is a quarter clear, 63.75 rounded to 0x40, yet keeps the full color
    // 80 (0x50), because the clear pixel lends no color. Pixel 2 reads beyond the last pixel and
    // becomes background.
    renderer->rAffineTransform(1, 0, 0.25, 0, 1, 0, kRed, kLinearFilter, 1);
    EXPECT_EQ(pixelsOf(*renderer), (Colors{50, 0x40000050, kRed}));
}

/// Where a warp takes a pixel of a 16 x 16 picture from, or (-1, -1).
std::pair<int, int> sourceOf(int x, int y, const std::function<void(DrawBMP&)>& warp) {
    Colors pixels(256);
    // Each pixel names its own place, the column in the green byte and the row in the blue one.
    // The red byte stays 0, so the red background cannot be mistaken for a place.
    for (Color i = 0; i < 256; ++i) pixels[i] = i % 16 << 8 | i / 16;
    const auto renderer = makeRenderer(16, pixels);
    warp(*renderer);
    const Color pixel = renderer->getPixel(x, y);
    return pixel == kRed ? std::pair{-1, -1} : std::pair<int, int>{pixel >> 8 & 0xFF, pixel & 0xFF};
}

TEST(Warps, TakePixelsFromWhereTheirMappingSays) {
    using testing::Pair;
    // Half a radius from the middle is 30 degrees round: 8 - 8 / 3.
    const auto sphere = [](DrawBMP& r) { r.sphereTransform(16, 16, kRed, kBoxFilter, 1); };
    EXPECT_THAT(sourceOf(8, 4, sphere), Pair(8, 5));
    // The shift runs along the radius: (2, 4) lies 7.21 from the middle, about 64.3 degrees round,
    // which gives 5.72 of 8. Scaling (6, 4) by 5.72 / 7.21 gives (4.76, 3.17), hence (3.24, 4.83),
    // rounded to (3, 5).
    EXPECT_THAT(sourceOf(2, 4, sphere), Pair(3, 5));
    // The corner is 9.9 pixels from the middle, beyond the radius of 8.
    EXPECT_THAT(sourceOf(1, 1, sphere), Pair(-1, -1));
    EXPECT_THAT(sourceOf(4, 4, [](DrawBMP& r) { r.hCylinderTransform(16, kRed, kBoxFilter, 1); }), Pair(4, 5));
    EXPECT_THAT(sourceOf(4, 4, [](DrawBMP& r) { r.vCylinderTransform(16, kRed, kBoxFilter, 1); }), Pair(5, 4));

    // Halfway to the apex the picture is half as wide.
    const auto upright = [](DrawBMP& r) { r.vTriangleTransform(-1, kRed, kLinearFilter, 1); };
    // Row 8 spans columns 4 to 12, so column 6 reads from (6 - 4) / 0.5 = 4, and column 3 falls
    // outside the triangle.
    EXPECT_THAT(sourceOf(6, 8, upright), Pair(4, 8));
    EXPECT_THAT(sourceOf(3, 8, upright), Pair(-1, -1));
    // With -16 the apex is on the left: column 12 is three quarters as high, and row 5 reads from
    // (5 - 2) / 0.75 = 4.
    EXPECT_THAT(sourceOf(12, 5, [](DrawBMP& r) { r.hTriangleTransform(-16, kRed, kLinearFilter, 1); }), Pair(12, 4));
    EXPECT_THAT(sourceOf(8, 6, [](DrawBMP& r) { r.hTriangleTransform(16, kRed, kLinearFilter, 1); }), Pair(8, 4));

    // Column 2 is a quarter of the period of 8, where the wave is at its full height of 3: 9 - 3 =
    // 6.
    EXPECT_THAT(sourceOf(2, 9, [](DrawBMP& r) { r.waveTransform(8, 3, 0, 0, false, kRed, 0, 1); }), Pair(2, 6));
    // Row 9 is an eighth past a whole period, so the shift is 2 * 0.707 = 1.41, and 14.41 comes
    // out as 14.
    EXPECT_THAT(sourceOf(13, 9, [](DrawBMP& r) { r.waveTransform(8, 2, 0, 0, true, kRed, 0, 1); }), Pair(14, 9));
    // A period of 0 must leave the picture in place.
    EXPECT_THAT(sourceOf(2, 9, [](DrawBMP& r) { r.waveTransform(0, 3, 0, 0, false, kRed, 0, 1); }), Pair(2, 9));
    // The shear shifts row 4 by 0.5 * 4 = 2 columns.
    EXPECT_THAT(sourceOf(9, 4, [](DrawBMP& r) { r.shearTransform(0.5, 0, kRed, kLinearFilter, 1); }), Pair(7, 4));
}

/// The filtered sample of a picture, pixel by pixel as its definition has it.
Color sampleOf(const Colors& pixels, int width, int height, double x, double y, double scaleX, double scaleY) {
    const Filter& filter = filterOf(kLinearFilter);
    const auto weights = [&](double at, double scale, int& first) {
        // For a place of 1.25 at scale 1 the linear filter reaches from 0.25 to 2.25, so the taps
        // are pixels 1 and 2 with weights 0.75 and 0.25. The weights are not normalized here; the
        // sums are divided at the end.
        first = static_cast<int>(std::ceil(at - filter.support * scale));
        std::vector<double> taps;
        for (int i = first; i <= std::floor(at + filter.support * scale); ++i)
            taps.push_back(filter.kernel((at - i) / scale));
        return taps;
    };
    int left = 0;
    int top = 0;
    const std::vector<double> across = weights(x, scaleX, left);
    const std::vector<double> down = weights(y, scaleY, top);
    // Pixels outside the picture are transparent: they add their weight to the whole and to the transparency alone.
    const auto sum = [](const std::vector<double>& taps) { return std::accumulate(taps.begin(), taps.end(), 0.0); };
    const double all = sum(across) * sum(down);
    // Starts as if the whole window were clear; each pixel inside the picture then takes its
    // opacity away.
    double transparency = 255 * all;
    double opacity = 0;
    double red = 0;
    double green = 0;
    double blue = 0;
    for (int row = std::max(top, 0); row < std::min(top + countOf(down), height); ++row) {
        for (int column = std::max(left, 0); column < std::min(left + countOf(across), width); ++column) {
            const Color pixel = pixels[row * width + column];
            const double weight = across[column - left] * down[row - top];
            const double alpha = (255 - (pixel >> 24)) * weight;
            transparency -= alpha;
            opacity += alpha;
            red += (pixel >> 16 & 0xFF) * alpha;
            green += (pixel >> 8 & 0xFF) * alpha;
            blue += (pixel & 0xFF) * alpha;
        }
    }
    // Anything that would round to 255 is clear. This also returns before the divisions below when
    // no opacity was gathered.
    if (transparency / all >= 254.5) return kTransparent;
    const auto byte = [](double value) { return static_cast<Color>(std::clamp(std::floor(value + 0.5), 0.0, 255.0)); };
    return byte(transparency / all) << 24 | byte(red / opacity) << 16 | byte(green / opacity) << 8 |
           byte(blue / opacity);
}

TEST(Warps, WeighWideFiltersAsNarrowOnes) {
    // Toward the apex the filter covers whole rows or columns; a blur widens it along the other axis too.
    constexpr int kWidth = 64;
    constexpr int kHeight = 64;
    constexpr double kBlur = 8;
    Colors pixels(kWidth * kHeight);
    std::uint32_t state = 7;
    for (Color& pixel : pixels) {
        state = state * 1103515245 + 12345;
        pixel = state >> 8 & 0x3FFFFFFF;
    }
    const auto widened = [](double scale) { return std::max(scale * kBlur, 1.0); };
    Colors upright(pixels.size(), kRed);
    Colors sideways(pixels.size(), kRed);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double narrowing = static_cast<double>(y) / kHeight;
            // Row 0 is the apex, where the division would be by zero, so it samples the middle
            // column with a filter as wide as the picture. In row 32, column 20 reads from (20 -
            // 16) / 0.5 = 8.
            const double source = y == 0 ? kWidth / 2 : (x - (1 - narrowing) * kWidth * 0.5) / narrowing;
            if (source >= 0 && source <= kWidth - 1) {
                upright[y * kWidth + x] =
                    sampleOf(pixels, kWidth, kHeight, source, y, widened(y == 0 ? kWidth : 1 / narrowing), widened(1));
            }
            // The apex lies just past the right edge: the last column still has 1 / 64, so no
            // column needs a special case.
            const double across = static_cast<double>(kWidth - x) / kWidth;
            const double down = (y - (1 - across) * kHeight * 0.5) / across;
            if (down >= 0 && down <= kHeight - 1) {
                sideways[y * kWidth + x] = sampleOf(pixels, kWidth, kHeight, x, down, widened(1), widened(1 / across));
            }
        }
    }
    const auto warped = [&](auto warp) {
        const auto renderer = makeRenderer(kWidth, pixels);
        warp(*renderer);
        return pixelsOf(*renderer);
    };
    // Where the sums of the definition fall on a half, the rounding may go either way.
    const auto expectNear = [](const Colors& actual, const Colors& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            // Bytes are compared one at a time, since a difference of one in a high byte would
            // look huge in the whole word.
            for (const int shift : {0, 8, 16, 24}) {
                const int difference = static_cast<int>(actual[i] >> shift & 0xFF) - (expected[i] >> shift & 0xFF);
                EXPECT_LE(std::abs(difference), 1) << "pixel " << i;
            }
        }
    };
    expectNear(warped([](DrawBMP& r) { r.vTriangleTransform(-1, kRed, kLinearFilter, kBlur); }), upright);
    expectNear(warped([](DrawBMP& r) { r.hTriangleTransform(-1, kRed, kLinearFilter, kBlur); }), sideways);
}

TEST(Warps, NarrowAWindowThatMovesAlongBothAxesToTheLimit) {
    // With the linear filter a window of 2 s by 2 s pixels: a blur of 16 on a turn just fits, and 64 is narrowed to it.
    const auto turned = [](double blur) {
        Colors pixels(48 * 40);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<Color>(i * 2654435761u >> 8);
        const auto renderer = makeRenderer(48, pixels);
        renderer->rAffineTransform(0.8, 0.6, 2, -0.6, 0.8, 20, kRed, kLinearFilter, blur);
        return pixelsOf(*renderer);
    };
    static_assert(kMaxUnsharedWindowPixels == 2 * 16 * 2 * 16);
    EXPECT_EQ(turned(64), turned(16));
    // A blur just under the limit must still change the result; otherwise the equality above would
    // also hold if blur were ignored.
    EXPECT_NE(turned(15), turned(16));
}

TEST(Warps, ABlurBeyondTheLargestActsAsTheLargest) {
    // A wave moves its window along one axis only, so no narrowing hides the largest blur.
    const auto waved = [](double blur) {
        Colors pixels(48 * 40);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<Color>(i * 2654435761u >> 8);
        const auto renderer = makeRenderer(48, pixels);
        renderer->waveTransform(20, 3, 30, 0, true, kRed, kSincFilter, blur);
        return pixelsOf(*renderer);
    };
    const Colors largest = waved(kMaxBlur);
    EXPECT_EQ(waved(1e300), largest);
    EXPECT_EQ(waved(HUGE_VAL), largest);
    // A slightly smaller blur must differ, which shows that the cap sits at kMaxBlur and not below
    // it.
    EXPECT_NE(waved(kMaxBlur - 0.25), largest);
}

TEST(Resize, FiltersDownAndInterpolatesUp) {
    // The weights are 171, 85 and 64, 128, 64.
    const auto shrunk = makeRenderer(4, {0, 60, 120, 240});
    shrunk->resize(2, 3);
    // Pixel 0 is 85 * 60 / 256 = 19.9, and pixel 1 is (64 * 60 + 128 * 120 + 64 * 240) / 256 =
    // 135. The single row is repeated three times.
    EXPECT_EQ(pixelsOf(*shrunk), (Colors{20, 135, 20, 135, 20, 135}));

    const auto grown = makeRenderer(3, {0, 160, kTransparent});
    grown->resize(6, 1);
    // Pixel x reads from x / 2. Pixel 3 is half 160 and half clear, and its bytes may fall just
    // short of the exact 127.5 and 160.
    EXPECT_EQ(pixelsOf(*grown), (Colors{0, 80, 160, 0x7F00009F, kTransparent, kTransparent}));
}

// A grown picture, or a window of it, is the bilinear sample at each target pixel's place, pixel by pixel, for pictures
// of opaque, translucent and transparent pixels alike.
TEST(Resize, GrowsEachPixelAsTheSampleAtItsPlace) {
    std::mt19937 random(11);
    for (int round = 0; round < 60; ++round) {
        const int width = 1 + static_cast<int>(random() % 9);
        const int height = 1 + static_cast<int>(random() % 9);
        Bitmap source(width, height);
        const Color palette[] = {0x102030, 0xF0E0D0, 0x7F336699, kTransparent, 0x20FF0000};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                source.at(x, y) = round % 3 == 0 ? palette[random() % std::size(palette)] : Color(random());
            }
        }
        // The new size is never smaller than the old, so each round grows the picture or keeps its
        // size.
        const int newWidth = width + static_cast<int>(random() % 200);
        const int newHeight = height + static_cast<int>(random() % 200);
        const int left = static_cast<int>(random() % newWidth);
        const int top = static_cast<int>(random() % newHeight);
        // Right and bottom are inclusive. Since left is below newWidth, the modulus is at least 1
        // and the window stays inside the grown picture.
        const ClipRect window{left, top, left + static_cast<int>(random() % (newWidth - left)),
                              top + static_cast<int>(random() % (newHeight - top))};
        const Bitmap grown = resample(source.view(), newWidth, newHeight, window);
        const double scaleX = static_cast<double>(width) / newWidth;
        const double scaleY = static_cast<double>(height) / newHeight;
        int differing = 0;
        for (int y = 0; y < grown.height(); ++y) {
            for (int x = 0; x < grown.width(); ++x) {
                const Color sample =
                    sampleBilinear(source.view(), (window.left + x) * scaleX, (window.top + y) * scaleY);
                differing += grown.at(x, y) != sample;
            }
        }
        EXPECT_EQ(differing, 0) << width << " by " << height << " to " << newWidth << " by " << newHeight;
    }
}

TEST(Merge, AddsTransparencyAtAnySize) {
    const auto source = makeRenderer(2, 2, kBlack);
    const auto target = makeRenderer(6, 1, kWhite);
    // Only the source's lower right pixel falls on the target, at pixel 0. Black at transparency
    // 128 over white gives 0x80.
    target->merge(source.get(), -1, -1, 2, 2, 128);
    target->merge(source.get(), 2, 0, 3, 3, 128);
    // At transparency 255 the merge must change nothing.
    target->merge(source.get(), 5, 0, -1, -1, 255);
    EXPECT_EQ(pixelsOf(*target), (Colors{0x808080, kWhite, 0x808080, 0x808080, 0x808080, kWhite}));
}

TEST(Merge, FollowsTheCompositingRuleOnEveryPixel) {
    // Mostly opaque words on both sides, as charts have them, with translucent and clear ones among them.
    std::mt19937 random(5);
    const auto word = [&] {
        const unsigned kind = random() % 4;
        // Half of the words are opaque, a quarter have random transparency and a quarter are
        // clear.
        return kind < 2 ? random() & kWhite : kind == 2 ? random() : kTransparent;
    };
    constexpr int kWidth = 9;
    Colors under(kWidth * 7);
    Colors over(kWidth * 5);
    for (Color& pixel : under) pixel = word();
    for (Color& pixel : over) pixel = word();
    const auto target = makeRenderer(kWidth, under);
    // The source covers rows 1 to 5 of 7, so the first and last rows must stay untouched. The
    // temporary renderer lives until the merge returns.
    target->merge(makeRenderer(kWidth, over).get(), 0, 1, -1, -1, 0);

    const Colors merged = pixelsOf(*target);
    for (std::size_t i = 0; i < under.size(); ++i) {
        const Color below = storable(under[i]);
        const bool covered = i >= kWidth && i < kWidth + over.size();
        ASSERT_EQ(merged[i], covered ? blendColor(storable(over[i - kWidth]), below) : below) << i;
    }
}

TEST(Merge, TurnsAboutTheCorner) {
    const auto source = makeRenderer(2, {kRed, kGreen, kBlue, kBlack});
    const auto target = makeRenderer(4, 4);
    // Each turn fills another quadrant about (2, 2), with the red corner at the center. Angles
    // 0.05 off a quarter turn must give the same clean pixels as exact ones.
    for (const double angle : {359.95, 90.05, -180.0, 270.0}) target->mergeWithRotation(source.get(), 2, 2, angle);
    EXPECT_EQ(sketchOf(*target), (Rows{"#bg#", "grrb", "brrg", "#gb#"}));

    const auto bar = makeRenderer(10, 3, kBlack);
    const auto slanted = makeRenderer(12, 12);
    // The turn is counterclockwise: the bar rises to the right from (1, 9). Pixel (6, 5) lies
    // about 6.4 along it and 0.7 across its 3 rows, while (9, 9) lies 5.7 across and misses it.
    slanted->mergeWithRotation(bar.get(), 1, 9, 45);
    EXPECT_EQ(slanted->getPixel(6, 5), kBlack);
    EXPECT_EQ(slanted->getPixel(9, 9), kTransparent);
}

}  // namespace
}  // namespace qlx::test
