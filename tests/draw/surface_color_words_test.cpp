/*
 * Checks how a surface resolves its colour words: palette entries, dynamic ids, and the brushes
 * derived from other colours. The tests draw on the fixture's `area` and look at the resolved
 * colour, at pixels, or at newRecords, which lists what was recorded since it was last called. Ids
 * are handed out in order from kDynamicColor, so several expectations depend on how many a test
 * has used before, and an added brush shifts them.
 */
#include <numeric>

#include "engine/base/shading.h"
#include "tests/draw/surface_fixture.h"

namespace qlx::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using SurfaceColorWords = SurfaceTest;

TEST_F(SurfaceColorWords, PaletteRepeatsItsDataColors) {
    Ints colors(40);
    std::iota(colors.begin(), colors.end(), 100);
    area->setColorTable(colors.data(), 5, kPalette);
    // Five colours, 100 to 104, repeat: 7 mod 5 is 2, hence 102.
    EXPECT_EQ(area->getARGBColor(kPalette + 7), 102u);
    area->setColors(colors, 0);
    // The first 8 of the 40 entries are not data colours and do not repeat. Entry 45 is data
    // colour 37, which wraps at 32 to 5 and so reads entry 13, or 113.
    EXPECT_EQ(area->getARGBColor(kPalette + 45), 113u);
    EXPECT_EQ(area->getARGBColor(kDefaultColor), kTransparent);

    // An entry may hold another palette word: the line colour leads to the background colour, and
    // that to red.
    area->setColors(Ints{kRed, static_cast<int>(kBackgroundColor)}, 0);
    EXPECT_EQ(area->getARGBColor(kLineColor), kRed);
    area->setColors(colors, 0x7FFC);
    // Colours are laid from 0x7FFC on, so 0x7FFF gets the fourth, 103. Entry 45 now lies inside
    // the table and was not set, so it reads as transparent instead of repeating.
    EXPECT_EQ(area->getARGBColor(kPalette + 0x7FFF), 103u);
    EXPECT_EQ(area->getARGBColor(kPalette + 45), kTransparent);
}

TEST_F(SurfaceColorWords, IdsAreFreedFromTheTopAndReusedOnRequest) {
    const Color first = area->allocDynamicColor();
    const Color second = area->allocDynamicColor();
    // Not the topmost id, so freeing it gives nothing back yet. Freeing the second lowers the top
    // by one, and the next id is the second again.
    area->freeDynamicColor(first);
    area->freeDynamicColor(second);
    EXPECT_EQ(area->allocDynamicColor(), second);
    area->reuseDynamicColor(first);
    // Not a dynamic colour, so it is ignored: the next two ids are the first one and then a new
    // one.
    area->reuseDynamicColor(kTransparent);
    EXPECT_EQ(area->allocDynamicColor(), first);
    EXPECT_EQ(area->allocDynamicColor(), kDynamicColor + 2);
}

TEST_F(SurfaceColorWords, DrawingGoesOnWhenTheIdsRunOut) {
    const Color early = area->patternColor(Ints{kRed}, 1);
    // Dynamic words run from 0xFFFE0000 to the end of 32 bits, 131,072 at most, so 140,000
    // requests use them up.
    for (int i = 0; i < 140'000; ++i) area->allocDynamicColor();
    const Color late = area->patternColor(Ints{kBlue}, 1);
    EXPECT_EQ(area->getColorAt(early, 0, 0), kRed);
    EXPECT_EQ(area->getColorAt(late, 0, 0), kBlue);
}

TEST_F(SurfaceColorWords, DerivedColorsAreSharedWhileTheirIdStands) {
    const Color base = area->patternColor(Ints{0xFF8040}, 1);
    const Color half = area->halfColor(base);
    EXPECT_EQ(area->halfColor(base), half);
    EXPECT_EQ(area->adjustBrightness(base, 1.0004), base);
    EXPECT_EQ(area->halfColor(kDynamicColor + 99), kTransparent);

    area->freeDynamicColor(half);
    // Takes the id that was just freed. The remembered half of `base` must then not be found under
    // it, or the next line would read blue. Halving 0xFF8040 gives 7F, 40 and 20.
    area->patternColor(Ints{kBlue}, 1);
    EXPECT_EQ(area->getColorAt(area->halfColor(base), 0, 0), 0x7F4020u);
}

TEST_F(SurfaceColorWords, BrightnessFollowsTheCurrentDataColor) {
    // Defined once, before the data colour is set; the loop shows that it is worked out from the
    // colour current at each rectangle.
    const Color half = area->halfColor(kSameAsMainColor);
    for (const Color main : {kRed, kBlue}) {
        area->setColor(main, kSameAsMainColor);
        area->rect(0, 0, 9, 9, half, half);
        EXPECT_EQ(area->getPixel(5, 5), main & 0x7F7F7F);
    }
}

TEST_F(SurfaceColorWords, MetalShinesAcrossTheSurface) {
    area->setBgColor(metalColor(0x880000));
    // The metal's own colour has no green, so the green channel measures the shine alone: almost
    // none at the left edge, about 0xBF in the middle, and the same from top to bottom.
    const auto green = [&](int x, int y) { return area->getPixel(x, y) >> 8 & 0xFF; };
    EXPECT_LT(green(0, 50), 10u);
    EXPECT_NEAR(green(50, 50), 0xBF, 3);
    EXPECT_EQ(green(30, 0), green(30, 99));
    EXPECT_EQ(area->getARGBColor(metalColor(0x880000)), kDynamicColor);

    // Drops the records made so far, so that the next call returns those of the brushed colour
    // alone.
    newRecords();
    area->getARGBColor(brushedGoldColor(2));
    EXPECT_THAT(newRecords(), ElementsAre("BrushedTextureColor(0xfffe0002, 0xfffe0001, 36)"));
}

TEST_F(SurfaceColorWords, UnusableArgumentsDefineNothing) {
    const Ints stops{0, kRed, 256, kBlue};
    // Each call answers with a plain colour in place of a brush: the one colour left to it, or
    // transparent. A single stop is treated differently by gradientColor, which gives transparent,
    // and radialGradientColor, which gives its colour. In 32 bits 65536 x 65537 would wrap to
    // 65536, yet the tile is refused.
    const std::pair<Color, Color> cases[] = {
        {area->dashLineColor(kRed, 0), kRed},
        {area->dashLineColor(kDefaultColor), kTransparent},
        {area->gradientColor(0, 0, 9, 9, kRed, kRed), kRed},
        {area->gradientColor(Ints{0, kRed}), kTransparent},
        {area->gradientColorPtr(nullptr), kTransparent},
        {area->patternColor(stops, 0), kTransparent},
        {area->patternColorPtr(stops.data(), 65536, 65537), kTransparent},
        {area->radialGradientColor(0, 0, 0, 9, stops), kTransparent},
        {area->radialGradientColor(0, 0, 9, 9, Ints{7, kRed}), kRed},
        {area->angleGradientColor(0, 0, 5, 5, 0, 9, stops), kRed},
        {area->angleGradientColor(0, 0, 0, 90, 0, 9, Ints{0}), kTransparent},
        {area->linearLightingColor({}, kBlue, 0, 0, 9, 9), kBlue},
        {area->preciseTransformColor(kBlue, 1, 0, 0, 0, 1, 0), kBlue},
    };
    for (const auto& [color, expected] : cases) EXPECT_EQ(color, expected);
    // Still the first id, so none of the calls above kept one.
    EXPECT_EQ(area->allocDynamicColor(), kDynamicColor);
    EXPECT_THAT(newRecords(), IsEmpty());
}

// A tile that one output refuses, every output refuses: each shows the ground under it.
TEST_F(SurfaceColorWords, EveryOutputTakesThePatternTilesThatTheBitmapTakes) {
    const struct {
        int width, height;
        bool kept;
    } cases[] = {{65535, 1, true}, {1, 65535, true}, {65536, 1, false}, {1, 65536, false}};
    for (const auto& c : cases) {
        const Ints tile(size_t(c.width) * c.height, int(kRed));
        const Ref<DrawArea> surface = makeSurface(4, 4);
        surface->rect(0, 0, 3, 3, kTransparent, surface->patternColorPtr(tile.data(), c.width, c.height, 0, 0));
        EXPECT_EQ(surface->getPixel(1, 1), c.kept ? kRed : kWhite) << c.width << " by " << c.height;
        EXPECT_EQ(textOf(surface->outSVG()).find("<pattern") != std::string::npos, c.kept) << c.width;
        EXPECT_EQ(textOf(surface->outPDF()).find("/PatternType") != std::string::npos, c.kept) << c.width;
    }
}

TEST_F(SurfaceColorWords, ConstructorsCompleteTheirArguments) {
    // The list ends at position 256, so the pair 300, 3 is not read. With angle 90 and scale 1 the
    // end lies 255 to the left, 10 - 255 = -245; scale -1 below puts it at 265.
    const int terminated[] = {0, 1, 256, 2, 300, 3};
    area->gradientColorPtr(terminated, 90, 1, 10, 20);
    // Brightness 1024 leaves 0x40 as it is and 512 halves it to 0x20.
    area->lightingColor(Ints{0, 1024, 256, 512}, 0x40, 90, -1, 10, 20);
    area->radialGradientColor(1, 2, 3, 0, Ints{64, 1, 192, 2});
    // The last position has no colour, which makes the list one of steps: colour 1 holds from 0 to
    // 128 and colour 2 from 128 to 256, with 128 written twice.
    area->angleGradientColor(0, 0, 0, 90, 0, 9, Ints{0, 1, 128, 2, 256});
    area->patternColor(Ints{1, 2, 3}, 4);
    EXPECT_THAT(
        newRecords(),
        ElementsAre(HasSubstr("10, 20, -245, 20, true, [0x000000, 0x000001, 0x000100, 0x000002])"),
                    HasSubstr("10, 20, 265, 20, false, [0x000000, 0x000040, 0x000100, 0x000020])"),
                    HasSubstr("1, 2, 3, 3, false, [0x000000, 0x000001, 0x000040, 0x000001, 0x0000c0,"),
                    HasSubstr("[0x000000, 0x000001, 0x000080, 0x000001, 0x000080, 0x000002, 0x000100, 0x000002]"),
                    HasSubstr("0, 0, 1, 3, [")));
}

TEST_F(SurfaceColorWords, PixelAndFillTakeColorsThatNoRecordHasUsed) {
    area->setColor(kRed, kSameAsMainColor);
    area->pixel(3, 3, area->halfColor(kSameAsMainColor));
    // Half of half the table is not meant here: the pattern is halved once, 0xFF to 0x7F, and the
    // fill spreads over the white ground to the far corner.
    area->fill(50, 50, area->halfColor(area->patternColor(Ints{kBlue}, 1)));
    EXPECT_EQ(area->getPixel(3, 3), 0x7F0000u);
    EXPECT_EQ(area->getPixel(99, 99), 0x7Fu);
}

TEST_F(SurfaceColorWords, ReducingToTwoGreysMergesAtTheRootWhenNothingDeeperIsQueued) {
    // 8939 white, 961 black and 100 grey pixels: the grey comes after the root has been queued by the second black
    // one, and no deeper node is queued then, so all end in one colour, (8939 x 255 + 100 x 64 + 5000) / 10000.
    area->rect(10, 10, 40, 40, 0, 0);
    area->hline(0, 99, 60, 0x404040);
    // 2279445 + 6400 + 5000 is 2290845, which divides down to 229, or 0xE5. The result 1 is the
    // number of colours left.
    EXPECT_EQ(area->reduceColors(2, true), 1);
    EXPECT_EQ(area->getPixel(50, 50), 0xE5E5E5u);
    EXPECT_EQ(area->getPixel(20, 20), 0xE5E5E5u);
}

TEST_F(SurfaceColorWords, SubAreaPaintsWithTheColorsOfItsRoot) {
    area->setColor(kGreen, kLineColor);
    const Color brush = area->patternColor(Ints{kBlue}, 1);
    const Ref<DrawArea> sub = area->createSubDrawArea(50, 50);
    const Ref<DrawArea> subSub = sub->createSubDrawArea(50, 50);
    subSub->surface(0, 40, 30, 40, 10, 20, brush, brush);
    subSub->hline(0, 9, 0, kLineColor);
    // The inner area is committed first, so that its drawing is in `sub` when that goes to the
    // root.
    subSub->commitToParent(0, 0, 0);
    sub->commitToParent(0, 0, 0);
    EXPECT_EQ(area->getPixel(20, 30), kBlue);
    EXPECT_EQ(area->getPixel(5, 0), kGreen);
    // The next id follows the brush directly, so the sub-areas used none of the root's ids.
    EXPECT_EQ(area->allocDynamicColor(), brush + 1);
}

}  // namespace
}  // namespace qlx::test
