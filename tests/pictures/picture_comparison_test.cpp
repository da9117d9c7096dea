#include "tests/pictures/picture_comparison.h"

#include <gtest/gtest.h>

namespace qlx::test {
namespace {

// A comparison that missed a pixel would let every reference picture pass.
TEST(PictureComparison, FindsEachPixelThatDiffers) {
    const Bitmap white(4, 3, 0xFFFFFF);
    Bitmap changed = white;
    changed.at(2, 1) = 0xFFFFFE;
    EXPECT_EQ(differenceBetween(white, white), std::nullopt);
    EXPECT_EQ(differenceBetween(white, changed), "1 pixel differs, by up to 1 in a channel, within x 2..2, y 1..1");

    Bitmap clear = white;
    clear.at(0, 0) = kTransparent;
    clear.at(3, 2) = 0x80FFFFFF;
    EXPECT_EQ(differenceBetween(white, clear), "2 pixels differ, by up to 255 in a channel, within x 0..3, y 0..2");
    EXPECT_EQ(differenceBetween(white, Bitmap(5, 3, 0xFFFFFF)),
              "is 5 x 3, not 4 x 3; 3 pixels differ, by up to 255 in a channel, within x 4..4, y 0..2");
}

// Panels 12 pixels apart and 30 from the top: expected at x 12, actual at 28 and the difference at 44.
TEST(PictureComparison, ShowsTheDifferenceInRedBesideBothPictures) {
    const Bitmap white(4, 3, 0xFFFFFF);
    Bitmap changed = white;
    changed.at(2, 1) = 0x0000FF;
    const std::optional<Bitmap> shown = decodedPng(sideBySide(white, changed));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 60);
    EXPECT_EQ(shown->height(), 45);
    EXPECT_EQ(shown->at(12 + 2, 30 + 1), 0xFFFFFFu);
    EXPECT_EQ(shown->at(28 + 2, 30 + 1), 0x0000FFu);
    EXPECT_EQ(shown->at(44 + 2, 30 + 1), 0xFF0000u);
    EXPECT_EQ(shown->at(44 + 1, 30 + 1), 0xFFFFFFu);
}

}  // namespace
}  // namespace qlx::test
