/*
 * Checks the brushes of a renderer, mostly by asking `getColorAt` for the colour at chosen points
 * instead of drawing. A test defines a brush under a dynamic colour number, samples it, and often
 * defines the same number again, which replaces the old brush. Drawing is used where the outcome
 * depends on it: for dashes, which follow the pen, and for brushes that refer to themselves.
 */
#include "tests/raster/renderer.h"

namespace qlx::test {
namespace {

constexpr Color kFirst = kDynamicColor;
constexpr Color kSecond = kDynamicColor + 1;

class Brushes : public testing::Test {
protected:
    // The points need not lie on the canvas, which is 16 by 1: a brush is asked for its colour
    // there, and no pixel is read.
    Colors along(Color color, const Ints& xs, int y = 0) {
        Colors colors;
        for (const int x : xs) colors.push_back(r->getColorAt(color, x, y));
        return colors;
    }

    const std::unique_ptr<DrawBMP> r = makeRenderer(16, 1);
    const Ints blackToBlue{0, kBlack, 256, kBlue};
};

TEST_F(Brushes, ResolveThroughChainsAndParents) {
    r->zoneColor(kFirst, false, 10, kSecond, kRed);
    // Up to 10 the zone is red; beyond it comes the second brush, which is not defined yet and so
    // shows nothing.
    EXPECT_EQ(along(kFirst, {10, 11}), (Colors{kRed, kTransparent}));
    // The corners are given in reverse and 11.5 counts as column 12, leaving a single blue column.
    // The first brush shows it without being defined again, so references are followed when a
    // colour is asked for.
    r->rectColor(kSecond, 12, 5, 11.5, -5, kBlue);
    EXPECT_EQ(along(kFirst, {11, 12, 13}), (Colors{kTransparent, kBlue, kTransparent}));
    EXPECT_EQ(r->getColorAt(kPalette, 0, 0), kTransparent);

    auto parent = makeRenderer(1, 1);
    const Color inherited = parent->brightnessColor(kDynamicColor + 7, 0x808080, 0.5);
    r->setParent(parent.get());
    // Having a parent is not enough: its brushes are found only after `enableSubDraw`. Once the
    // parent is destroyed they are simply absent again.
    EXPECT_EQ(r->getColorAt(inherited, 0, 0), kTransparent);
    r->enableSubDraw();
    EXPECT_EQ(r->getColorAt(inherited, 0, 0), 0x404040U);
    parent.reset();
    EXPECT_EQ(r->getColorAt(inherited, 0, 0), kTransparent);
}

TEST_F(Brushes, CircularDefinitionsDrawNothing) {
    r->zoneColor(kFirst, false, 0, kFirst, kFirst);
    r->blendPixel(0, 0, kFirst);
    r->preciseTransformColor(kFirst, kFirst, 4096, 0, 0, 0, 4096, 0);
    r->blendPixel(1, 0, kFirst);
    r->brightnessColor(kFirst, kFirst, 2);
    r->blendPixel(2, 0, kFirst);
    // Three references to itself would triple the work at each level if nothing stopped the
    // descent.
    r->multiLayerColor(kFirst, Ints(3, static_cast<int>(kFirst)));
    r->blendPixel(3, 0, kFirst);
    EXPECT_EQ(sketchOf(*r), Rows{"................"});
}

TEST_F(Brushes, DashesFollowThePen) {
    r->dashLineColor(kFirst, kBlack, 0x03020102);
    // The dashes run 3 on, 2 off, 1 on, 2 off. The second line starts where the first ended and
    // carries the pattern on; the third starts elsewhere and begins afresh at 15, so its gap falls
    // on 12.
    r->line(0, 0, 5, 0, kFirst, 1);
    r->line(5, 0, 10, 0, kFirst, 1);
    r->line(15, 0, 12, 0, kFirst, 1);
    EXPECT_EQ(sketchOf(*r), Rows{"###..#..###..###"});
}

TEST_F(Brushes, PatternsWrapAndInterpolate) {
    r->patternColor(kFirst, Ints{0, 40, 80, 1, 1, 1}, 3, 2, 1, 2);
    // With the offset of 1, x = 0 reads column (0 - 1) mod 3 = 2, which is 80; negative positions
    // wrap the same way.
    EXPECT_EQ(along(kFirst, {-3, 0, 1, 2}), (Colors{80, 80, 0, 40}));
    r->preciseTransformColor(kSecond, kFirst, 1024, 0, 4096, 0, 0, 0);
    // 4096 stands for 1, so x maps to x / 4 + 1. At x = 1 that is 1.25, a quarter of the way from
    // 0 to 40, hence 10. The plain transform below takes the nearest column instead.
    EXPECT_EQ(along(kSecond, {-2, 0, 1, 6}), (Colors{40, 0, 10, 60}));
    r->transformedColor(kSecond, kFirst, 1024, 0, 4096, 0, 0, 0);
    EXPECT_EQ(along(kSecond, {0, 1, 2, 6}), (Colors{0, 0, 40, 80}));

    r->patternColor(kFirst, Ints{1, 2, 3, 4, 5}, 3, 2, 0, 0);
    EXPECT_EQ(r->getColorAt(kFirst, 0, 0), kTransparent) << "the block is too short";
}

TEST_F(Brushes, LayersBlendFromTheBottom) {
    r->multiLayerColor(kFirst, Ints{kRed, kWhite, static_cast<int>(0x80000000)});
    // White hides the red, and the half transparent black on top turns it into mid grey.
    EXPECT_EQ(r->getColorAt(kFirst, 0, 0), 0x808080U);
}

TEST_F(Brushes, MetalStreaksDoNotDependOnTheOrderOfPixels) {
    r->metalTextureColor(kFirst, 0x808080, 48);
    // Worked out in Python from the hash, each as a sum of a hundred.
    EXPECT_EQ(along(kFirst, {0, 30, 10, 500, 499}, 3), (Colors{0x7E7E7E, 0x808080, 0x7E7E7E, 0x828282, 0x828282}));
}

TEST_F(Brushes, LinearGradients) {
    r->gradientColor(kFirst, 10, 0, 265, 0, blackToBlue, false);
    EXPECT_EQ(along(kFirst, {0, 10, 74, 265, 999}), (Colors{0, 0, 64, 254, 254}));
    r->gradientColor(kFirst, 10, 0, 265, 0, blackToBlue, true);
    // The cycle is 256 pixels, from 10 to 265, so 9 reads as 265, 266 as 10 and 330 as 74.
    EXPECT_EQ(along(kFirst, {9, 266, 330}), (Colors{254, 0, 64}));
    r->gradientColor(kFirst, 0, 0, 255, 0, Ints{0, static_cast<int>(kTransparent), 256, kRed}, false);
    EXPECT_EQ(along(kFirst, {0, 128}), (Colors{kTransparent, 0x80FF0000}));

    // Long tables put a hard step on its pixel.
    r->gradientColor(kFirst, 0, 0, 100, 0, Ints{0, kRed, 370, kRed, 370, kGreen, 1000, kGreen, 1000, kBlue}, false);
    // Position 370 of 1000 on a length of 100 is pixel 37, the first green one. The second entry
    // at 1000 shows only past the end.
    EXPECT_EQ(along(kFirst, {-5, 36, 37, 99, 101}), (Colors{kRed, kRed, kGreen, kGreen, kBlue}));
}

TEST_F(Brushes, RadialAndAngleGradients) {
    r->radialGradientColor(kFirst, 0, 0, 255, 51, blackToBlue, false);
    // At x = 0 the distance is 8 / 51 of the radius, and 256 times that is 40.
    EXPECT_EQ(along(kFirst, {0, 30, INT_MAX}, 8), (Colors{40, 50, 254}));
    r->radialGradientColor(kFirst, 0, 0, 50, 50, Ints{0, kRed, 500, kRed, 500, kBlue, 1000, kBlue}, true);
    EXPECT_EQ(along(kFirst, {24, 25, 50}), (Colors{kRed, kBlue, kRed}));

    r->angleGradientColor(kFirst, 0, 0, 0, 90, 0, 0, blackToBlue);
    EXPECT_EQ(along(kFirst, {-10, 0, 10}, -10), (Colors{0, 0, 128}));
    // Outside the 90 degrees the nearer end is shown; the change lies opposite their middle, at
    // 225 degrees, between x = -9 and x = -11.
    EXPECT_EQ(along(kFirst, {10, -9, -11}, 10), (Colors{255, 255, 0}));
    r->angleGradientColor(kFirst, 0, 0, 90, 0, 0, 0, blackToBlue);
    EXPECT_EQ(r->getColorAt(kFirst, 0, -10), kBlue);
}

TEST_F(Brushes, LightingScalesItsBase) {
    const Ints stops{0, 512, 100, 1024, 200, 2048, 256, 2048};
    // A factor of 1024 leaves the base as it is and 512 halves it, 100 to 50. Above 1024 the
    // colour moves towards white: at 2048 the distance of 155 is halved, giving 178.
    const Colors expected{0x323232, 0x4B4B4B, 0x646464, 0xB2B2B2};
    r->linearLightingColor(kFirst, stops, 0x646464, 0, 0, 255, 0, false);
    EXPECT_EQ(along(kFirst, {-9, 50, 100, 300}), expected);
    r->lightingColor(kFirst, stops, 0x646464, 90, 2, 0, 0, false);
    EXPECT_EQ(along(kFirst, {0, 100, 200, 400}), expected);
    r->radialLightingColor(kFirst, stops, 0x646464, 0, 0, 51, 51);
    EXPECT_EQ(along(kFirst, {0, -10, 20, 60}), expected);
}

// With no length to divide by, the linear and lighting brushes keep to their first stop and the
// radial one to its last.
TEST_F(Brushes, GradientsWithoutExtentShowOneStop) {
    r->gradientColor(kFirst, 5, 5, 5, 5, blackToBlue, true);
    EXPECT_EQ(along(kFirst, {0, 5, 9}), Colors(3, 0));
    r->radialGradientColor(kFirst, 5, 0, 0, 0, blackToBlue, true);
    EXPECT_EQ(along(kFirst, {0, 5, 9}), Colors(3, 254));
    r->lightingColor(kFirst, Ints{0, 512, 256, 1024}, 100, 90, 0, 5, 0, false);
    EXPECT_EQ(along(kFirst, {0, 5, 9}), Colors(3, 50));
}

}  // namespace
}  // namespace qlx::test
