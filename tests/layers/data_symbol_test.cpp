/*
 * Checks how a data symbol is sized, turned into an image and put on a surface, by reading pixels
 * back. A shape's image is there once prepare or resolveColors has been given a surface. After
 * that, draw copies the image centred on a point, while paint draws the shape itself from its top
 * left corner.
 */
#include "engine/base/data_symbol.h"

#include <gtest/gtest.h>

#include "engine/base/draw_area.h"
#include "engine/base/symbol_codes.h"

namespace qlx {
namespace {

Ref<DrawArea> whiteSurface() {
    Ref<DrawArea> area = DrawArea::create();
    area->setSize(40, 40, 0xFFFFFF);
    return area;
}

TEST(DataSymbol, RoundShapesGrowToAnOddSize) {
    const Ref<DrawArea> area = whiteSurface();
    DataSymbol symbol;
    symbol.setSymbol(kCircleShape, xySize(10, 7), 0, 0, 1);
    symbol.prepare(*area);
    EXPECT_EQ(std::pair(symbol.imageWidth(), symbol.imageHeight()), std::pair(11, 7));
    // A new shape drops the circle's image. The square keeps its even width of 10, where the
    // circle went to 11.
    symbol.setSymbol(kSquareShape, 10, 0, 0, 1);
    EXPECT_EQ(symbol.getImage(), nullptr);
    symbol.resolveColors(*area, 0, 0);
    EXPECT_EQ(symbol.imageWidth(), 10);
}

TEST(DataSymbol, TheCopiedImageMatchesThePaintedShape) {
    for (const int shape :
         {kSquareShape, kDiamondShape, kCircleShape, kCrossShape, kGlassSphereShape, kSolidSphereShape}) {
        const Ref<DrawArea> copied = whiteSurface();
        const Ref<DrawArea> painted = whiteSurface();
        DataSymbol symbol;
        symbol.setSymbol(shape, 15, kDefaultColor, kDefaultColor, 1);
        symbol.resolveColors(*copied, 0x3366CC, 0x000000);
        symbol.draw(*copied, 20, 20, 15, 15);
        painted->setColor(0x123456, kSameAsMainColor);
        // The corner that matches the centre (20, 20): 20 less 15 / 2, cut to 7, is 13.
        symbol.paint(*painted, 13, 13, 15, 15);

        EXPECT_NE(painted->getPixel(20, 20), 0xFFFFFFu) << shape;
        EXPECT_EQ(painted->getARGBColor(kSameAsMainColor), 0x123456u) << shape;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                ASSERT_NEAR(copied->getPixel(x, y) & 0xFF, painted->getPixel(x, y) & 0xFF, 3) << shape;
            }
        }
    }
}

TEST(DataSymbol, KeepsAUserSurfaceAndStretchesIt) {
    DataSymbol symbol;
    {
        const Ref<DrawArea> picture = DrawArea::create();
        picture->setSize(4, 4, 0xFF0000);
        // The symbol must hold the picture itself, as the test's own reference ends with the
        // block.
        symbol.setDrawArea(picture.get());
    }
    const Ref<DrawArea> area = whiteSurface();
    symbol.draw(*area, 20, 20, 20, 10);
    // Unstretched, four pixels about x = 20 would not reach 14.
    EXPECT_EQ(area->getPixel(14, 20), 0xFF0000u);
    EXPECT_EQ(area->getPixel(20, 10), 0xFFFFFFu);
}

}  // namespace
}  // namespace qlx
