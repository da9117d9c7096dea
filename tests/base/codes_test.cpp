/*
 * Pins the integer codes that pack effects, colours, symbols, sizes and label filters, together
 * with the functions that read them back. Many cases feed NaN, infinities or the ends of int,
 * since a field that overflowed would spill into its neighbours. Angles, interpolated search and
 * chart times are checked beside them. The expected numbers are written out, so a change to a
 * packing shows up here even if its packer and reader still agree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/base/chart_time.h"
#include "engine/base/degrees.h"
#include "engine/base/effects.h"
#include "engine/base/label_filter_code.h"
#include "engine/base/shading.h"
#include "engine/base/sorted_search.h"
#include "engine/base/symbol_codes.h"

namespace qlx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Quarter turns are compared exactly, which a plain conversion to radians would miss: the sine of
// 540 degrees would come out as a tiny number instead of 0. Other angles get a tolerance.
// Normalizing adds whole turns, so -450 + 720 = 270.
TEST(Degrees, AreExactAtQuarterTurns) {
    EXPECT_EQ(sinDeg(-270), 1);
    EXPECT_EQ(sinDeg(540), 0);
    EXPECT_EQ(cosDeg(-180), -1);
    EXPECT_EQ(cosDeg(90), 0);
    EXPECT_NEAR(sinDeg(30), 0.5, 1e-14);
    EXPECT_EQ(normalizeDegrees(-450), 270);
    EXPECT_TRUE(std::isnan(cosDeg(INFINITY)));
}

TEST(EffectCodes, PackTheirFields) {
    // A flat border's width stops at 0xFFF, so 5000 is held there and not cut to its low bits,
    // 0x388. A negative width negates the whole code, and INT_MIN keeps the sign with width 0.
    // orientEffect turns 0x60000123 into the form for the given side but leaves 0x40000123 and -5
    // as they are.
    const std::pair<int, int> cases[] = {
        {flatBorder(3), 0x600003},
        {flatBorder(-3), -0x600003},
        {flatBorder(5000), 0x600FFF},
        {flatBorder(INT_MIN), -0x600000},
        {glassEffect(), 0x933037},
        {glassEffect(9, 6, INT_MIN), 0x9F3032},
        {softLighting(), 0x993036},
        {softLighting(4, INT_MAX), 0x9D3FFF},
        {softLighting(2, 0), 0x913000},
        {softLighting(6, -7), 0x953007},
        {cylinderEffect(), 0x674B3232},
        {cylinderEffect(4, -1, NAN, INFINITY, INT_MIN), 0x20E40000},
        {barLighting(), 0x10008F4B},
        {barLighting(0.5, 3), 0x1000B932},
        {orientEffect(0x60000123, 2), 0x40000123},
        {orientEffect(0x60000123, 6), 0x20000123},
        {orientEffect(0x40000123, 6), 0x40000123},
        {orientEffect(-5, 2), -5},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(code, expected) << std::hex << expected;
}

TEST(EffectCodes, AreToldApart) {
    // Negative flat borders must still be recognized, although their bits differ from those of the
    // positive codes.
    EXPECT_TRUE(isFlatBorder(-0x600000));
    EXPECT_FALSE(isFlatBorder(glassEffect()));
    EXPECT_TRUE(isShadedEffect(0x10000));
    EXPECT_FALSE(isShadedEffect(INT_MIN));
    EXPECT_FALSE(isCylinderLighting(-0x20000000));
    EXPECT_TRUE(isBarLighting(barLighting()));
    EXPECT_FALSE(isBarLighting(cylinderEffect(4, 1, 1, 1, 32)));
}

TEST(LightingStops, FollowTheModel) {
    // Lit from the front: ambient alone at the rims, and ambient + diffuse + specular in the middle.
    const std::vector<int> stops = cylinderLightingStops(cylinderEffect(), 5, 0);
    // The 34 numbers are 17 pairs of position and brightness, with positions from 0 to 256 and the
    // middle at index 16. A brightness of 1024 leaves a colour as it is, so 512 halves it and 1792
    // is 1.75 times.
    ASSERT_EQ(stops.size(), 34u);
    EXPECT_THAT((std::array{stops[0], stops[1], stops[16], stops[17], stops[32], stops[33]}),
                ElementsAre(0, 512, 128, 1792, 256, 512));
    // The number of stops is bounded however large the size, here to 129 pairs, and a size of 0
    // gives none.
    EXPECT_LE(cylinderLightingStops(cylinderEffect(), 1e300, 1).size(), 258u);
    EXPECT_THAT(cylinderLightingStops(cylinderEffect(), 0, 0), IsEmpty());

    // Two pairs are enough for a bar: brightness falls from 2 to 0.5 in one direction and from 1.5
    // to 1 in the other.
    EXPECT_THAT(barLightingStops(barLighting(0.5, 2), 1), ElementsAre(0, 2048, 256, 512));
    EXPECT_THAT(barLightingStops(barLighting(0.5, 2), -1), ElementsAre(0, 1536, 256, 1024));
}

// Below 1024 a channel is scaled down: 0x80 * 512 / 1024 = 0x40. Above it the distance to white
// shrinks instead: 4096 leaves a quarter, so 0 rises to about 255 - 64 = 191 while 0xFF stays. The
// top byte is kept, and a colour code such as kLineColor, which has no channels to scale, gives
// kTransparent.
TEST(Shading, ScalesTowardBlackOrWhite) {
    EXPECT_EQ(scaleBrightness(0x808080, 512), 0x404040u);
    EXPECT_EQ(scaleBrightness(0x808080, 2048), 0xC0BFC0u);
    EXPECT_EQ(scaleBrightness(0x20FF0000, 4096), 0x20FFBFC0u);
    EXPECT_EQ(scaleBrightness(0x123456, INT_MIN), 0u);
    EXPECT_EQ(scaleBrightness(0x123456, INT_MAX), 0xFFFFFFu);
    EXPECT_EQ(scaleBrightness(kLineColor, 512), kTransparent);
}

TEST(Shading, MetalWordsKeepTheirBase) {
    EXPECT_EQ(metalColor(0xFF0000, 90), 0xFF820F00);
    EXPECT_EQ(metalColor(0xFF0000, 170), 0xFF800F00);
    EXPECT_EQ(metalColor(0xF8000000), kTransparent);
    EXPECT_EQ(metalColor(kDefaultColor), kTransparent);
    // The base must come back whole even when it is itself a code and not a plain colour. The
    // angle -45 returns as 135, the same line half a turn on, and texture 7 returns as 3.
    for (const Color base : {Color{0x33CC8811}, kDataColor, kDynamicColor + 5}) {
        const MetalFinish finish(brushedMetalColor(base, 7, -45));
        EXPECT_EQ(finish.base, base);
        EXPECT_EQ(finish.angle, 135);
        EXPECT_EQ(finish.texture, 3);
    }
}

TEST(SymbolCodes, GiveTheirOutlines) {
    for (const int code : {0, 14, 15, 17, 19, 127}) EXPECT_THAT(symbolPolygon(code), IsEmpty());
    EXPECT_EQ(symbolPolygon(0x81), symbolPolygon(kPolygon2Shape | 4 << 12));
    EXPECT_THAT(symbolPolygon(kStarShape | 2 << 12), ElementsAre(0, 500, 500, 0));
    // The points lie on a circle of radius 500 around (0, 500), listed as x, y from the top. The
    // second is 72 degrees on: 500 * sin 72 = 476 and 500 + 500 * cos 72 = 655.
    EXPECT_THAT(symbolPolygon(kPolygonShape | 5 << 12), ElementsAre(0, 1000, 476, 655, 294, 95, -294, 95, -476, 655));
    std::vector<int> star = symbolPolygon(kStarShape | 7 << 12);
    // Keeps the first four points for the comparison. A shorter outline would be filled with zeros
    // and fail.
    star.resize(8);
    EXPECT_THAT(star, ElementsAre(0, 1000, 163, 838, 391, 812, 366, 583));

    // The fixed outlines; a cross parameter p gives w = p * 500 / 4095.
    const std::pair<int, std::vector<int>> outlines[] = {
        {kRightTriangleShape, {-500, 0, 500, 500, -500, 1000}},
        {kLeftTriangleShape, {-500, 500, 500, 0, 500, 1000}},
        {kCircleShapeNoShading, {0, 500, 0, 500}},
        {kCrossShape | 2048 << 12, {-250, 0,    250,  0,    250,  250, 500,  250, 500,  750, 250,  750,
                                    250,  1000, -250, 1000, -250, 750, -500, 750, -500, 250, -250, 250}},
        {kCross2Shape | 2048 << 12, {-250, 0,    0, 250, 250,  0,    500,  250, 250,  500, 500,  750,
                                     250,  1000, 0, 750, -250, 1000, -500, 750, -250, 500, -500, 250}},
        {kStarShape | 3 << 12, {0, 1000, 125, 440, 500, 0, 0, 200, -500, 0, -125, 440}},
        {kStarShape | 4 << 12, {0, 1000, 125, 625, 500, 500, 125, 375, 0, 0, -125, 375, -500, 500, -125, 625}},
        {kStarShape | 6 << 12, {0, 1000, 133,  750, 500,  750, 367,  500, 500,  250, 133,  250,
                                0, 0,    -133, 250, -500, 250, -367, 500, -500, 750, -133, 750}},
        {kStarShape | 8 << 12, {0, 1000, 104,  750, 354,  854, 250,  604, 500,  500, 250,  396, 354,  146, 104,  250,
                                0, 0,    -104, 250, -354, 146, -250, 396, -500, 500, -250, 604, -354, 854, -104, 750}},
    };
    for (const auto& [code, outline] : outlines) EXPECT_EQ(symbolPolygon(code), outline) << code;

    EXPECT_EQ(arrowShape(), 0x03265912);
    EXPECT_EQ(arrowShape(NAN, NAN, -1, 7), 0x3212);
    EXPECT_THAT(symbolPolygon(arrowShape(30)),
                ElementsAre(224, 888, 388, 276, 194, 388, -30, 0, -418, 224, -194, 612, -388, 724));
}

TEST(SizeAndFilterCodes, ComeApartAgain) {
    // The height fills the low bits, 0x14 = 20, and the width starts at bit 15: 10 << 15 =
    // 0x50000. The code is negative as an int, hence the cast.
    EXPECT_EQ(static_cast<uint32_t>(xySize(10, 20)), 0xC0050014);
    EXPECT_EQ(getXSize(xySize(10, 20)), 10);
    EXPECT_EQ(getYSize(xySize(10, 20)), 20);
    // A plain number without the marking bits is its own size.
    EXPECT_EQ(getXSize(25), 25);

    EXPECT_EQ(encodeFilter(kStartOfMonthTag, 3, 0.5), 0x48000003);
    // Out-of-range arguments are fitted to their fields: the step -1 becomes 0xFFFF and the margin
    // 2 becomes 1.
    const LabelFilterCode filter(encodeFilter(kStartOfSecondTag, -1, 2));
    EXPECT_EQ(filter.tag, kStartOfSecondTag);
    EXPECT_EQ(filter.labelStep, 0xFFFF);
    EXPECT_EQ(filter.initialMargin(), 1);
}

TEST(SortedSearch, InterpolatesAndStaysInside) {
    const std::array values{1.0, 2.0, 4.0};
    // The result is an index with a fraction: 3 lies halfway between 2 at index 1 and 4 at index
    // 2, giving 1.5. Values outside stop at the first or last index, NaN gives 0, and an empty
    // array gives -1.
    const std::pair<double, double> cases[] = {{0, 0}, {1.5, 0.5}, {2, 1}, {3, 1.5}, {5, 2}, {NAN, 0}};
    for (const auto& [value, index] : cases) EXPECT_EQ(bSearch(values, value), index) << value;
    EXPECT_EQ(bSearch({}, 1), -1);
}

TEST(ChartTime, ConvertsDatesAndUnixTimes) {
    constexpr double kUnixEpoch = 62135596800;
    EXPECT_EQ(chartTime(1970, 1, 1), kUnixEpoch);
    // Half a second before midnight belongs to the day before, so the time must be rounded down.
    EXPECT_EQ(getChartYMD(kUnixEpoch - 0.5), 19691231);
    EXPECT_EQ(chartTime2(-5), chartTime2(0));
    // The tolerance leaves room for the local time zone, which can be up to 14 hours from UTC.
    EXPECT_NEAR(chartTime2(1'000'000), kUnixEpoch + 1e6, 14 * 3600);
}

}  // namespace
}  // namespace qlx
