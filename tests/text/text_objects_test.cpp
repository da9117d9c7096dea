/*
 * Checks text boxes and tables by their outlines, sizes and painted pixels. Most expected numbers
 * come from blocks of a known size, set into the text as shapes, so that they hold whatever font
 * is installed; where a font does matter, heights are only compared with one another. The boxes
 * and tables are made on the fixture's surface, which also holds the shapes, so block() must be
 * called for the same surface that the text is laid out on. Outlines give inclusive pixel corners.
 */
#include <gtest/gtest.h>

#include "engine/base/draw_area.h"
#include "engine/base/effects.h"
#include "engine/base/numeric.h"
#include "engine/base/shape.h"
#include "engine/text/objects/inheriting_text_box.h"
#include "engine/text/objects/markup_table.h"
#include "engine/text/objects/text_box_impl.h"

namespace qlx {
namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0xFF0000;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0x0000FF;
using Outline = std::vector<int>;

class Block final : public Shape {
public:
    Block(int width, int height) : width_(width), height_(height) {}
    int getWidth() const override { return width_; }
    int getHeight() const override { return height_; }
    // The far corner of rect is inclusive, hence the -1: a block 40 wide at 80 fills 80 to 119.
    void paint(DrawArea* area, int x, int y) override { area->rect(x, y, x + width_ - 1, y + height_ - 1, kRed, kRed); }

private:
    int width_;
    int height_;
};

class TextObjects : public testing::Test {
protected:
    TextObjects() {
        area_->setSize(300, 200, kWhite);
        area_->setColors(std::vector{0xFFFFFF, 0x000000, 0x000000}, 0);
    }

    /// A text whose size does not depend on any font.
    std::string block(int width, int height) {
        // The surface takes ownership of the shape and returns the number by which the tag names
        // it.
        return "<*img=@@" + std::to_string(area_->addShape(std::make_unique<Block>(width, height))) + "*>";
    }

    Ref<DrawArea> area_ = DrawArea::create();
};

TEST_F(TextObjects, AnInheritingBoxIsPlacedByItsAlignmentUnlessSized) {
    TextBoxImpl2 box(area_.get());
    box.setText(block(40, 10).c_str());
    box.setPos(100, 50);
    // Margins of 2 at the sides and 1 above make the 40 x 10 block 44 x 11, centred on the
    // position: 100 - 22 = 78 and 50 - 5 = 45. The block itself starts at 80, 46.
    EXPECT_EQ(box.getOutline(), (Outline{78, 45, 121, 55}));
    box.setBackground(kBlue);
    box.paint(area_.get());
    EXPECT_EQ(area_->getPixel(79, 46), kBlue);
    EXPECT_EQ(area_->getPixel(80, 45), kBlue);
    EXPECT_EQ(area_->getPixel(80, 46), kRed);

    // With a size of its own the box runs from its position as the top left corner, 100, 50 to
    // 159, 69; the image map adds its offset of 1, 2.
    box.setSize(60, 20);
    EXPECT_STREQ(box.getImageCoor(1, 2), "shape=\"rect\" coords=\"101,52,160,71\"");
    // The given corner now counts: the right edge is 100 + 5 = 105, and 60 pixels reach back to
    // 46.
    box.setPosOffset(5, 0, kBottomRight);
    EXPECT_EQ(box.getOutline(), (Outline{46, 31, 105, 50}));
}

TEST_F(TextObjects, LayoutModeTwoMeasuresTheInkOfEveryLine) {
    // The font's line height holds room above and below a lower-case x; its ink does not.
    const auto heightOf = [&](const char* text, int layoutMode) {
        TextBoxImpl2 box(area_.get());
        box.setMargin(0);
        box.setLayoutMode(layoutMode);
        box.setText(text);
        // Measured on a copy, so the clone must carry the margin, the layout mode and the text.
        return box.clone()->getHeight();
    };
    EXPECT_LT(heightOf("x", 2), heightOf("x", 0));
    EXPECT_LT(heightOf("x<*br*>x", 2), heightOf("x<*br*>x", 0));
    EXPECT_EQ(heightOf("x", 1), heightOf("x", 2));
    EXPECT_GT(heightOf("xd", 2), heightOf("x", 2));
}

TEST_F(TextObjects, APlainBoxIsPlacedOnceAndItsCopyAgain) {
    TextBoxImpl style;
    style.setText(block(40, 10).c_str());
    style.setPos(100, 50);
    style.setAlignment(kBottomRight);
    TextBoxImpl label(style);
    label.layoutText(*area_);
    // A second layout must not shift the box by its alignment again.
    label.layoutText(*area_);
    EXPECT_EQ(label.getOutline(), (Outline{57, 40, 100, 50}));

    style.setSize(60, 20);
    // Assignment also drops the placement that label already had, so the next layout starts from
    // the position of style. Being sized, the box then ignores the bottom right alignment.
    label = style;
    label.layoutText(*area_);
    EXPECT_EQ(label.getOutline(), (Outline{100, 50, 159, 69}));
}

TEST_F(TextObjects, AutomaticMarginsFollowAngleAndEffect) {
    TextBoxImpl2 box(area_.get());
    box.setFontSize(24);
    // A margin of -1 asks for the automatic one; other values, such as the 9 below, are returned
    // as they are.
    EXPECT_EQ(box.resolveMargin(-1, kBoxTop), 3);
    box.setFontAngle(-270);
    EXPECT_EQ(box.resolveMargin(-1, kBoxTop), 6);
    box.setFontAngle(45);
    // Slanted text takes the mean of the four sides, in whole numbers: 17 / 4 = 4.
    EXPECT_EQ(box.resolveMargin(-1, kBoxTop), (3 + 6 + 2 + 6) / 4);
    box.setFontAngle(0);
    box.setBackground(kBlue, kRed, flatBorder(3));
    EXPECT_EQ(box.resolveMargin(-1, kBoxTop), 3 + 2);
    box.setBackground(kBlue, kRed, 3);
    EXPECT_EQ(box.resolveMargin(-1, kBoxTop), 3 + 4);
    EXPECT_EQ(box.resolveMargin(9, kBoxTop), 9);
}

TEST_F(TextObjects, OnlySlantedTextHasAQuadrilateralOutline) {
    TextBoxImpl2 box(area_.get());
    box.setText("slanted");
    // 5 and 85 degrees are near enough to an axis to give a plain rectangle of 4 numbers; the
    // others give four corner points.
    for (const auto& [angle, count] : {std::pair{5, 4u}, {45, 8u}, {85, 4u}, {200, 8u}}) {
        box.setFontAngle(angle);
        EXPECT_EQ(box.getOutline().size(), count) << angle;
    }

    // Turned by the angle of a 3-4-5 triangle, a block of 100 x 20 fills 92 x 76 pixels.
    box.setText(block(100, 20).c_str());
    box.setFontAngle(36.8699);
    // The top margin of 5 moves the upper edge outwards along the slant by 5 x 0.6 = 3 and 5 x 0.8
    // = 4, so 0, 60 becomes -3, 56 and 80, 0 becomes 77, -4.
    box.setMargin(0, 0, 5, 0);
    box.setPosOffset(0, -5, kTopLeft);
    EXPECT_EQ(box.getOutline(), (Outline{-3, 56, 77, -4, 92, 16, 12, 76}));

    // Comes last, since area_ is null from here on; the box must notice that its surface is gone.
    area_.reset();
    EXPECT_TRUE(box.getOutline().empty());
}

TEST_F(TextObjects, ABoxAlongAnImageEdgeTakesTheFrameRadii) {
    struct RoundFrame final : MetricSource {
        double getMetric(int) const override { return 20; }
    } frame;
    TextBoxImpl2 box(area_.get());
    box.setChart(&frame);
    box.setBackground(kBlue);
    // As wide as the surface but only 60 of its 200 pixels high, so only the two upper corners
    // meet the frame's rounded ones; the lower ones stay square.
    box.setSize(300, 60);
    box.paint(area_.get());
    EXPECT_EQ(area_->getPixel(1, 1), kWhite);
    EXPECT_EQ(area_->getPixel(298, 1), kWhite);
    EXPECT_EQ(area_->getPixel(1, 58), kBlue);
}

TEST_F(TextObjects, ACellInheritsFromTheLaterTrackStyleFirst) {
    const auto table = createQlpMLTable(area_.get(), 2, 2);
    EXPECT_EQ(table->getCell(0, 0)->getFontColor(), kTextColor);
    table->getStyle()->setFontColor(kRed);
    table->getRowStyle(0)->setFontColor(kGreen);
    table->getRowStyle(0)->setFontSize(20);
    table->getColStyle(0)->setFontColor(kBlue);
    EXPECT_EQ(table->getCell(0, 0)->getFontColor(), kBlue);
    // Inheritance goes by property: the column sets no size, so the row's 20 shows through.
    EXPECT_EQ(table->getCell(0, 0)->getFontHeight(), 20);
    EXPECT_EQ(table->getCell(1, 0)->getFontColor(), kGreen);
    EXPECT_EQ(table->getCell(1, 1)->getFontColor(), kRed);
    table->getColStyle(0)->setFontColor(kUnsetColor);
    EXPECT_EQ(table->getCell(0, 0)->getFontColor(), kGreen);
}

TEST_F(TextObjects, SpansReplaceCellsAndGrowWithInsertions) {
    const auto table = createQlpMLTable(area_.get(), 3, 2);
    // The ten columns asked for are cut to the two that remain. The larger span below overlaps
    // this cell and removes it whole, which leaves a new cell at 2, 0.
    TextBox* replaced = table->setCell(1, 0, 10, 1, "two wide");
    EXPECT_EQ(table->getCell(2, 0), replaced);
    TextBox* span = table->setCell(0, 0, 2, 2, "square");
    EXPECT_NE(table->getCell(2, 0), replaced);
    TextBox* last = table->getCell(2, 1);

    // The row falls inside the span, which grows to three rows. INT_MIN counts as the first
    // column, so all cells move one to the right.
    table->insertRow(1);
    table->insertCol(INT_MIN);
    EXPECT_EQ(table->getCell(1, 0), span);
    EXPECT_EQ(table->getCell(2, 1), span);
    EXPECT_EQ(table->getCell(2, 2), span);
    EXPECT_NE(table->getCell(0, 0), span);
    EXPECT_EQ(table->getCell(3, 2), last);
    EXPECT_EQ(table->getCell(4, 0), nullptr);
    EXPECT_EQ(createQlpMLTable(area_.get(), -1, INT_MAX)->getWidth(), 0);
}

TEST_F(TextObjects, ATableFitsItsTracksAndSharesBorders) {
    const auto table = createQlpMLTable(area_.get(), 4, 2);
    table->getStyle()->setMargin(0);
    table->getColStyle(2)->setWidth(15);
    table->setText(0, 0, block(10, 20).c_str());
    table->setText(1, 0, block(30, 10).c_str());
    table->setCell(0, 1, 3, 1, block(95, 12).c_str());
    // The spanning 95 less the fixed 15 leaves 80, shared in the ratio of the contents, 10 to 30:
    // 20 and 60. The empty column gets nothing.
    const int widths[] = {20, 60, 15, 0};
    for (int col = 0; col < 4; ++col) EXPECT_EQ(table->getColWidth(col), widths[col]) << col;
    EXPECT_EQ(table->getHeight(), 32);

    // 95 pixels ending at 104 start at 10, so the first two columns meet at 30, in one border line
    // and not two, and the right border lies at 105.
    table->setPos(104, 10, kTopRight);
    table->paint(area_.get());
    EXPECT_EQ(area_->getPixel(30, 15), 0u);
    EXPECT_EQ(area_->getPixel(31, 15), kWhite);
    EXPECT_EQ(area_->getPixel(105, 15), 0u);
}

}  // namespace
}  // namespace qlx
