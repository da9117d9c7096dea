/*
 * Tests the axis that maps values to colours: stepped, smooth and automatic scales, the layout of
 * its colour bar, and its behaviour with unusable input. A scale is a flat list that alternates
 * values and colours, and whether it ends with a value or a colour decides between steps and a
 * smooth blend. Tests set the scale, let the axis scale itself where stops or layout matter, and
 * then read colours or box sizes. The fixture holds one axis, which the last test replaces for
 * each of its cases.
 */
#include "engine/chart/axis/color_axis.h"

#include <cmath>
#include <limits>

#include "engine/text/objects/text_box.h"
#include "tests/chart/axis_fixture.h"

namespace qlx::test {
namespace {

using Colors = std::vector<Color>;

class ColorAxisTest : public AxisFixture {
protected:
    // Looks up several values at once, so that a whole scale can be compared in a single check.
    Colors colorsAt(const Values& values) const {
        Colors colors;
        for (const double value : values) colors.push_back(axis->getColor(value));
        return colors;
    }

    std::unique_ptr<ColorAxis> axis = createColorAxis(nullptr, area.get(), &formatter);
};

TEST_F(ColorAxisTest, SteppedScaleTakesAutomaticColorsFromTheGradient) {
    EXPECT_EQ(axis->getColor(1), kTransparent);
    // The list ends with a value, so each colour fills a step, and -1 asks for one from the
    // gradient. A value on a border belongs to the step above it: 1 gets the second colour.
    // Without a colour for values above the scale, the last step's colour goes on.
    axis->setColorScale(Values{0, -1, 1, -1, 2, -1, 3}, 0x111111);
    EXPECT_EQ(colorsAt({-1, 0, 1, 2.5, 3, 4}), (Colors{0x111111, 0x0000C0, 0x48FFA8, 0xFF0000, 0xFF0000, 0xFF0000}));
    EXPECT_FALSE(axis->isContinuousScale());
}

TEST_F(ColorAxisTest, SmoothScaleOwnsItsTopValueEvenWhenNegative) {
    // Both orders of the stops must give the same scale. -15 is halfway, so 0xFF0080 is halved to
    // 0x800040. The top value -10 keeps its own colour, and the colour for values above begins
    // only after it.
    for (const Values& stops : {Values{-20, 0x000000, -10, 0xFF0080}, Values{-10, 0xFF0080, -20, 0x000000}}) {
        axis->setColorScale(stops, 1, 2);
        EXPECT_EQ(colorsAt({-21, -20, -15, -10, -9.9}), (Colors{1, 0x000000, 0x800040, 0xFF0080, 2}));
        EXPECT_TRUE(axis->isContinuousScale());
    }
}

TEST_F(ColorAxisTest, ExplicitScaleFixesTheAxisAndReadsBack) {
    axis->setColorScale(Values{0, 10, 30, 20, 100}, 1, 2);
    // Explicit stops win over the data, so this wide range changes nothing.
    axis->scaleFromData(-1000, 1000);
    EXPECT_EQ(axis->getTicks().toVector(), (Values{0, 30, 100}));
    // Reading back gives a smooth form of the steps: a value that appears twice marks a jump of
    // colour. The outer colours 1 and 2 are included at the ends.
    EXPECT_EQ(axis->getColorScale().toVector(), (Values{0, 1, 0, 10, 30, 20, 100, 20, 100, 2, 100}));
}

TEST_F(ColorAxisTest, GradientIsSpreadOverAtMostTheGivenLevels) {
    axis->setSide(kSideRight);
    axis->setLevels(5);
    axis->setCompactAxis();
    axis->setColorGradient(false, std::vector{0x000000, -16});
    axis->scaleFromData(0, 100);
    EXPECT_EQ(axis->getScaleStops().toVector(), (Values{0, 20, 40, 60, 80, 100}));
    // Five levels at 20 pixels each when the axis is compact.
    EXPECT_EQ(axis->getLength(), 5 * 20);
    EXPECT_EQ(colorsAt({10, 50, 100, 200}), (Colors{0, 0x008078, 0x00FFF0, 0x00FFF0}));

    Colors grid(4, 7);
    // The values come in rows of two and are written transposed: the second value, 50, lands at
    // index 2. NoValue leaves the 7 that was there.
    axis->getColors(grid, Values{10, 50, NoValue, 100}, 2, true);
    EXPECT_EQ(grid, (Colors{0, 7, 0x008078, 0x00FFF0}));
}

TEST_F(ColorAxisTest, BoxSurroundsTheLabelsAndIsAligned) {
    axis->setSide(kSideRight);
    axis->setLength(100);
    axis->setLabelStyle(nullptr, 10)->setSize(30, 10);
    axis->scaleFromData(0, 10);
    // The bar is 15 wide, the gap 3 and the label 30.
    EXPECT_EQ(std::pair(axis->getBoxWidth(), axis->getBoxHeight()), std::pair(15 + 3 + 30, 100));

    axis->setBoundingBox(0xEEEEEE);
    // Labels 10 high stand out by 5 at both ends of the bar, which makes the content 110 high
    // before the padding.
    EXPECT_EQ(std::pair(axis->getBoxWidth(), axis->getBoxHeight()), std::pair(15 + 48 + 10, 10 + 110 + 10));
    axis->paintAxis();
    EXPECT_STREQ(axis->getHTMLImageMap("u"), "") << "not positioned yet";
    axis->setAxisPos(200, 40, 9);
    axis->paintAxis();
    // The box of 73 ends at 200 and so begins at 128; the axis starts 15 further in. Its y is the
    // lower end of the bar: 10 of padding, 5 for half a label and 100 of length below 40.
    EXPECT_EQ(std::pair(axis->getX(), axis->getY()), std::pair(200 - 72 + 15, 40 + 10 + 105));
}

TEST_F(ColorAxisTest, AnyScaleEndsQuicklyWithSomeBar) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::vector<Values> scales{{},
                                     {5},
                                     {5, 0xFF},
                                     {NAN, 1, NAN, 2},
                                     {-kInfinity, 1, kInfinity, 2},
                                     {1e308, 0xFF, -1e308, 0xFF00},
                                     {3, 0xFF, 3, 0xFF00},
                                     {0, 1, 1e-300, 2, 2e-300, 3}};
    const std::vector<std::pair<double, double>> ranges{{0, 0}, {NAN, NAN}, {-1e308, 1e308}, {5, -5}, {0, 1e-300}};
    for (const Values& stops : scales) {
        for (const auto& [min, max] : ranges) {
            // More than a million levels on a bar of 200 pixels must not mean a million steps of
            // work.
            for (const int levels : {0, 1, 1 << 20}) {
                // A new axis per case, 8 scales by 5 ranges by 3 level counts, so that no scale is
                // left over from the case before.
                axis = createColorAxis(nullptr, area.get(), &formatter);
                axis->setAxisPos(400, 50, kLeft);
                axis->setLength(200);
                axis->setLevels(levels);
                axis->setColorScale(stops);
                axis->scaleFromData(min, max);
                axis->paintAxis();
                for (const double z : {min, max, 0.0, std::nan(""), kInfinity}) axis->getColor(z);
                std::vector<Color> out(8);
                const double values[] = {min, max, NAN, 1e308};
                axis->getColors(out, values, 2, false);
                EXPECT_GE(axis->getBoxWidth(), 0);
            }
        }
    }
}

}  // namespace
}  // namespace qlx::test
