/*
 * Checks drawing calls in two ways: through the lines they add to the listing, which show
 * coordinates after they were swapped, clipped or scaled, and through strips of pixels read back
 * as letters. A bare newRecords() throws away the lines of preparatory calls, so that the next
 * check sees the call under test; setBgColor(kWhite) wipes the surface between cases.
 */
#include <cmath>
#include <functional>

#include "engine/base/effects.h"
#include "engine/base/line_obj.h"
#include "engine/base/numeric.h"
#include "tests/draw/surface_fixture.h"

namespace qlx::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class SurfaceShapes : public SurfaceTest {
protected:
    /// The pixels from a point onward, each as the initial of its colour or "?" for a blend.
    std::string pixelsFrom(int x, int y, int dx, int dy, int count) {
        std::string initials;
        for (int i = 0; i < count; ++i) {
            const Color color = area->getPixel(x + i * dx, y + i * dy);
            initials += color == kWhite ? 'w' : color == kRed ? 'r' : color == kBlue ? 'b' : '?';
        }
        return initials;
    }
};

TEST_F(SurfaceShapes, InvisibleShapesRecordNothing) {
    // The reasons differ. The wide line has both ends left of the surface, and its width is not
    // counted; the circle's right edge is at -11 + 10 = -1; the polygon has 3 x and 2 y values;
    // the matrix has the determinant 1 * 4 - 2 * 2 = 0; 10 pixels do not fill a bitmap row of 20;
    // and 255 makes the merged picture fully transparent.
    area->hline(0, 9, -1, kRed);
    area->line(-5, 0, -1, 50, kRed, 40);
    area->lineTo(0, 0, 9, 9, kRed, 0);
    area->rect(100, 0, 120, 9, kRed, kRed);
    area->rect(0, 0, 9, 9, kTransparent, kDefaultColor);
    area->frameRect(0, 0, 99, 99, {}, 0, kRed, kRed, kRed);
    area->polygon(Doubles{1, 2, 3}, Doubles{1, 2}, kRed, kRed);
    area->circle(-11, 50, 10, 10, kRed, kRed);
    area->arc(50, 50, 0, 10, 0, 90, kRed);
    area->sector(50, 50, 10, 10, NAN, 90, kRed, kRed);
    area->thickSector(50, 50, 10, 0, 90, kTransparent, kRed, 0);
    area->setBgRoundedClip({-4, 0, 0, 0}, kRed);
    area->affineTransform(1, 2, 0, 2, 4, 0);
    area->drawBitmap(Ints(10), 20, 0, 0);
    area->merge(makeSurface(5, 5).get(), 0, 0, kTopLeft, 255);
    EXPECT_THAT(newRecords(), IsEmpty());
}

TEST_F(SurfaceShapes, LinesAndArcsAreNormalised) {
    // The clip is cut to the surface, the horizontal line's ends are swapped and its start moved
    // from 2 to the clip's left edge 4, and a width of 500 is held at 100. Angles come back within
    // one turn: -90 as 270, 450 as 90.
    area->setClipRect(4, -3, 1000, 1000);
    area->hline(10, 2, 5, 1);
    area->line(0, 0, 9, 9, 1, 500);
    area->arc(50, 50, 20, 10, -90, 450, 1);
    EXPECT_THAT(newRecords(), ElementsAre("SetClipRect(4, 0, 99, 99)", "Line(4, 5, 10, 5, 0x000001, 1)",
                                          "Line(0, 0, 9, 9, 0x000001, 100)",
                                          HasSubstr("Arc2, 50, 50, 20, 10, 270, 90, 30, 50, 70, 50, 0x000001, false")));
}

TEST_F(SurfaceShapes, CornerRadiiShareTheirSides) {
    // A corner beside square ones may use a whole side: 100 becomes 30, the shorter one. Beside
    // rounded ones it gets half: in the next call the first corner is held to 15 by the side of 30
    // it shares with the 5, the second to 20 by the side of 40 it shares with the first.
    area->rectWithEffect(40, 30, 0, 0, {100, 0, 0, 0}, 1, 2, 0);
    area->rectWithEffect(0, 0, 40, 30, {100, 100, 0, 5}, 1, 2, 0);
    EXPECT_THAT(newRecords(),
                ElementsAre(HasSubstr("(0, 0, 40, 30, 30, 0, 0, 0,"), HasSubstr("(0, 0, 40, 30, 15, 20, 0, 5,")));
}

TEST_F(SurfaceShapes, BevelsAndGlareLieInsideTheBox) {
    area->rect(0, 0, 40, 30, kTransparent, kTransparent, -2);
    EXPECT_THAT(newRecords(), ElementsAre(HasSubstr("(1, 1, 39, 29, 0, 0, 0, 0, 0x60000000, 0x60000000, 0x60ffffff,"),
                                          HasSubstr("(2, 2, 38, 28,")));

    area->rect(0, 0, 200, 40, 0, kWhite, glassEffect(3, 8, 3));
    EXPECT_THAT(newRecords(),
                ElementsAre(StartsWith("LinearGradientColor(0xfffe0000, 0, 40, 0, -0.83"),
                            StartsWith("RoundedRect(0, 0,"), HasSubstr("[0x000000, 0x20ffffff, 0x000100, 0x80ffffff]"),
                            StartsWith("RoundedRect(2, 2, 198, 19, 0,"),
                            HasSubstr("0xb8000000, Chart.Transparent, 0xb8000000, 0xb8000000"), HasSubstr("0xe4000000"),
                            HasSubstr("0xfa000000")));
}

TEST_F(SurfaceShapes, BevelRingsThatMissTheSurfaceRecordNothing) {
    // On the surface of 100 by 100, the rings of the first box cross the surface from its bottom at 19 up to -1, a
    // line beside the surface being kept; those of the second run around it until they come within a pixel of it,
    // at 2998, and meet at 3049.
    const struct {
        int left, top, right, bottom;
        size_t rings;
    } cases[] = {{-5000, -5000, 5050, 20, 21}, {-3000, -3000, 3100, 3100, 3049 - 2998}};
    for (const auto& box : cases) {
        area->rect(box.left, box.top, box.right, box.bottom, kTransparent, kTransparent, -4095);
        EXPECT_EQ(newRecords().size(), box.rings) << box.left;
    }

    // A ring whose radius the shrinking leaves larger than its box reaches past its sides: the left corners of the
    // second and third rings of this box above the surface end on its first row, black as a sunken bevel's left side.
    area->setBgColor(kWhite);
    area->rectWithEffect(10, -40, 90, 0, {40, 40, 0, 0}, kTransparent, kTransparent, -3);
    for (const int x : {12, 13}) EXPECT_NE(area->getPixel(x, 0), kWhite) << x;
}

TEST_F(SurfaceShapes, FlatBordersHaveTheirThickness) {
    const std::pair<int, const char*> cases[] = {
        {0, "wwwwwbbbbb"}, {1, "wwwwrbbbbb"}, {4, "wwwwrrrrbb"}, {-4, "wrrrrbbbbb"}, {99, "wwwwrrrrrr"}};
    for (const auto& [thickness, row] : cases) {
        area->setBgColor(kWhite);
        area->rect(20, 20, 80, 80, kRed, kBlue, flatBorder(thickness));
        // Offset 4 of both strips is the box's edge, x = 20 and y = 80. A positive thickness runs
        // inward from it, a negative one outward: -4 colours x = 17 to 20.
        EXPECT_EQ(pixelsFrom(16, 50, 1, 0, 10), row) << thickness;
        EXPECT_EQ(pixelsFrom(50, 84, 0, -1, 10), row) << thickness;
    }
}

TEST_F(SurfaceShapes, FrameFillsTheCornersOutsideItsBorder) {
    area->frameRect(0, 0, 99, 99, {20, 20, 20, 20}, 5, kBlue, kRed, kRed);
    EXPECT_EQ(pixelsFrom(0, 50, 1, 0, 6), "rbbbrw");
    EXPECT_EQ(area->getPixel(2, 2), kBlue);
}

TEST_F(SurfaceShapes, WideBordersFollowEveryEdge) {
    area->ringBody(50, 50, 10, 10, 20, 20, kRed, kBlue, 3, kBlue);
    EXPECT_EQ(pixelsFrom(29, 50, 1, 0, 13), "wrrrrbbbrrrrw");

    area->setBgColor(kWhite);
    area->ringSectorBody(10, 90, 80, 80, 0, 0, 0, 90, 0, 0, kRed, 0, 4, kBlue);
    EXPECT_EQ(pixelsFrom(9, 60, 1, 0, 7), "wrrrrrb");
    EXPECT_EQ(pixelsFrom(40, 91, 0, -1, 7), "wrrrrrb");

    for (const auto& [width, column] : {std::pair{4, "wwwwrrrrb"}, {-4, "wrrrrbbbb"}}) {
        area->setBgColor(kWhite);
        area->thickSector(50, 50, 30, -90, 90, kBlue, kRed, width);
        // Offset 4 is an edge in both strips: the flat side at y = 50, and the top of the arc at
        // 50 - 30 = 20.
        EXPECT_EQ(pixelsFrom(50, 54, 0, -1, 9), column);
        EXPECT_EQ(pixelsFrom(50, 16, 0, 1, 9), column);
    }
}

TEST_F(SurfaceShapes, OnlyAWholeTurnMakesADisc) {
    // Equal angles give an empty sector, 400 included. The probe (50, 70) lies straight below the
    // centre, away from radii at 30, -30 and 40 degrees, so a disc is needed to colour it.
    for (const double angle : {30.0, -30.0, 400.0}) area->sector(50, 50, 40, 40, angle, angle, kRed, kRed);
    EXPECT_EQ(area->getPixel(50, 70), kWhite);
    area->sector(50, 50, 40, 40, -30, 330, kRed, kRed);
    EXPECT_EQ(area->getPixel(50, 70), kRed);
}

TEST_F(SurfaceShapes, RingsWhoseHoleHoldsTheSurfaceRecordNothing) {
    // The farthest corner lies 71 pixels from (50, 50) and 3,662 from (-2000, 3000); the holes reach more than eight
    // surfaces (800 pixels) and 2 beyond it, and every pixel stays white.
    area->circle(50, 50, 2500, 2400, kRed, kTransparent);
    area->circle(-2000, 3000, 400000, 400000, kRed, kTransparent);
    area->ring(50, 50, 9000, 9000, 4000, 3000, kRed, kBlue);
    area->sector(50, 50, 5000, 5000, 0, 360, kRed, kTransparent);
    EXPECT_THAT(newRecords(), IsEmpty());
    for (int y = 0; y < 100; ++y) EXPECT_EQ(pixelsFrom(0, y, 1, 0, 100), std::string(100, 'w')) << y;

    // A filled disc covers the surface, and a hole that reaches less far is kept.
    const std::vector<std::function<void()>> kept{
        [&] { area->circle(50, 50, 2500, 2500, kRed, kBlue); },
        [&] { area->circle(50, 50, 870, 870, kRed, kTransparent); },
        [&] { area->ring(50, 50, 9000, 9000, 860, 860, kRed, kBlue); },
    };
    // From (50, 50) a hole must reach past 71 + 802 = 873 to be left out, so those of 870 and 860
    // are recorded.
    for (const auto& draw : kept) {
        draw();
        EXPECT_THAT(newRecords(), ElementsAre(StartsWith("Shape(")));
    }
    EXPECT_EQ(pixelsFrom(0, 0, 1, 1, 100), std::string(100, 'b'));
}

TEST_F(SurfaceShapes, PolyShapeReadsRunsAndSnapsCorners) {
    area->polyShape(Ints{0, 0, 99, 0, 99, 99, 0, 99, 7, kNewShape, kNewShape - 1, 1, 2, kNewShape, 50, 50, 8, 4}, kRed,
                    kRed);
    EXPECT_EQ(pixelsFrom(50, 41, 0, 1, 3), "rrw");
    newRecords();
    // Points become 0.01 * x and 10 - 0.01 * y: (3.05, 10), (2.92, 9) and (3.5, 8). Values close
    // to a whole number snap to it, so the first two get x = 3, while 3.5 stays.
    area->polyShapeBody(Ints{305, 0, 292, 100, 350, 200}, 0, 10, 0, 0.01, 0.01, 1, 2);
    EXPECT_THAT(newRecords(), ElementsAre(HasSubstr("Line, 3.5, 8, 3, 10, 0x000001, false, Line, 3, 10, 3, 9,")));
}

TEST_F(SurfaceShapes, FaceShearsItsBrush) {
    const Color stripes = area->patternColor(Ints{kRed, kBlue}, 1);
    newRecords();
    // The listed matrix is in units of 1/4096 and reads x + 0.5 * y - 25. The 0.5 is 10 / 20, the
    // face's slant. The base at y = 50 keeps its columns, and (10, 30), the end of the slanted
    // side, reads column 10 + 15 - 25 = 0, like (0, 50).
    area->surfaceBody(0, 50, 90, 50, 10, 20, kTransparent, stripes, true);
    EXPECT_THAT(newRecords(),
                ElementsAre(HasSubstr("4096, 2048, -102400, 0, 4096, 0)"), HasSubstr("Line, 0, 50, 10, 30,")));
}

TEST_F(SurfaceShapes, SplineRunsBetweenItsInnerPoints) {
    EXPECT_TRUE(area->splinePoints(Doubles{0, 0, 1, 1, 2, 2}, true).empty());
    const Doubles straight{0, 0, 10, 0, 20, 0, 30, 0};
    EXPECT_THAT(area->splinePoints(straight, true).toVector(), ElementsAre(10, 0, 20, 0));

    const Doubles arch = area->splinePoints(Doubles{0, 100, 0, 0, 100, 0, 100, 100}, false).toVector();
    ASSERT_GT(arch.size(), 12u);
    const size_t middle = (4 + arch.size()) / 2 - 1;
    EXPECT_EQ(arch[middle], 50);
    // Halfway, a Catmull-Rom curve weighs its four points by -1, 9, 9 and -1 sixteenths: y = (-100
    // + 0 + 0 - 100) / 16 = -12.5.
    EXPECT_EQ(arch[middle + 1], -12.5);
    EXPECT_EQ(arch[arch.size() - 2], 100);
}

class Curve : public LineObj {
public:
    explicit Curve(std::function<double(double)> y, bool gap = false) : y_(std::move(y)) { setLastGap(gap); }
    double getY(double x) override { return y_(x); }

private:
    std::function<double(double)> y_;
};

TEST_F(SurfaceShapes, BandsEndAtGapsAndCrossings) {
    const auto bandTo = [&](Curve line2, bool swapXY = false) {
        Curve level([](double) { return 20; });
        area->polyline(swapXY, &level, &line2, 1, 2, 3, 4, 0, 0, 10, 100);
        return newRecords();
    };
    // Columns 0 to 9 span -0.5 to 9.5. The set gap picks colour 3 where the next case gets 1, and
    // 1e9 is cut to the surface's border at 99.5.
    EXPECT_THAT(bandTo(Curve([](double) { return 1e9; }, true), true),
                ElementsAre(HasSubstr("0x000003, [20, 20, 99.5, 99.5], [-0.5, 9.5, 9.5, -0.5]")));
    // 37 - 4 * x meets the level 20 at x = 4.25, where the colour changes.
    EXPECT_THAT(bandTo(Curve([](double x) { return 37 - 4 * x; })),
                ElementsAre(HasSubstr("0x000001, [-0.5, 4.25, 4.25, -0.5], [20, 20, 20, 39]"),
                            HasSubstr("0x000002, [4.25, 9.5, 9.5, 9, 4.25], [20, 20, 0.5, 1, 20]")));
    // A jump between columns 4 and 5 becomes a step at 4.5, not a slope.
    EXPECT_THAT(bandTo(Curve([](double x) { return x < 5 ? 30 : 10; })),
                ElementsAre(HasSubstr("[-0.5, 4.5, 4.5, -0.5], [20, 20, 30, 30]"), HasSubstr("[4.5, 9.5, 9.5, 4.5]")));
    EXPECT_THAT(bandTo(Curve([](double x) { return x == 5 ? NAN : 30; })),
                ElementsAre(HasSubstr("[-0.5, 4.5, 4.5, -0.5]"), HasSubstr("[5.5, 9.5, 9.5, 5.5]")));
    EXPECT_THAT(bandTo(Curve([](double) { return NoValue; })), IsEmpty());
}

TEST_F(SurfaceShapes, TransformsRecordTheirMatrix) {
    area->setSize(101, 51);
    area->setColor(kRed, kBackgroundColor);
    newRecords();
    // Listed matrices lead from a target pixel back to its source. With 101 by 51 pixels the
    // centre (50, 25) stays put: 25 + 25 = 50 and -50 + 75 = 25. Moving by 4 adds 4 to the source
    // row, so the picture goes up.
    area->rotate(90, kBackgroundColor);
    area->move(3, 4, kDefaultColor);
    // Given from source to target, so the listing shows the inverse: the determinant is 2 * 2 - 1
    // * 2 = 2, the first row 2 / 2 and -1 / 2, and its offset -(1 * 10 - 0.5 * 4) = -8.
    area->rAffineTransform(2, 1, 10, 2, 2, 4);
    area->rAffineTransform(2, 0, 10, 0, 2, 20);
    area->shearTransform(0.5, 0);
    EXPECT_THAT(newRecords(),
                ElementsAre(HasSubstr("(0, 1, 25, -1, 0, 75, 0xff0000,"),
                            HasSubstr("(1, 0, -3, 0, 1, 4, Chart.Transparent,"), HasSubstr("(1, -0.5, -8, -1, 1, 6,"),
                            HasSubstr("(0.5, 0, -5, 0, 0.5, -10,"), HasSubstr("(1, 0.5, 0, 0, 1, 0,")));
}

TEST_F(SurfaceShapes, PicturesArePlacedByTheirAlignment) {
    const auto placements = [&] {
        std::vector<std::string> records = newRecords();
        std::erase_if(records, [](const std::string& record) { return !record.starts_with("Merge"); });
        return records;
    };
    const Ref<DrawArea> sub = area->createSubDrawArea(30, 40);
    // The given point is the picture's last pixel: 100 - 30 + 1 = 71 and 100 - 40 + 1 = 61. The
    // centred one below starts at 50 - 15 and 50 - 5, with -1 keeping the width of 30.
    area->merge(sub.get(), 100, 100, kBottomRight, 7);
    sub->clone(area.get(), 50, 50, kCenter, -1, 10);
    // Turned, the picture keeps the top left corner of its new outline at (10, 20), so the listed
    // point shifts: by 30 down at 90, by 30 and 40 at 180, by 40 right at 270.
    for (const double angle : {0, 90, 180, -90}) sub->commitToParent(10, 20, angle);
    EXPECT_THAT(placements(), ElementsAre(HasSubstr(" 71, 61, 30, 40, 7)"), HasSubstr(" 35, 45, 30, 10, 0)"),
                                          HasSubstr(" 10, 20, 0)"), HasSubstr(" 10, 50, 90)"),
                                          HasSubstr(" 40, 60, 180)"), HasSubstr(" 50, 20, 270)")));

    area->tile(sub.get(), 0);
    // Tiles of 30 by 40 need 4 columns and 3 rows to cover 100 by 100.
    EXPECT_EQ(placements().size(), 12u);
    area->tile(makeSurface(1, 1, kRed).get(), 128);
    EXPECT_THAT(area->getPixels().toVector(), Each(kRed));

    // 1500 by 1500 pixels of a 1 by 2 texture: 1125000 copies, as many as an ordinary program may tile.
    const Ref<DrawArea> large = makeSurface(1500, 1500, kBlue);
    large->tile(makeSurface(1, 2, kRed).get(), 0);
    EXPECT_EQ(large->getPixel(1499, 1499), kRed);

    // 2^24 columns of one tile each are twice the most tiles.
    const Ref<DrawArea> wide = makeSurface(1 << 24, 1, kRed);
    try {
        wide->tile(makeSurface(1, 2, kRed).get(), 0);
        ADD_FAILURE() << "16777216 tiles were placed";
    } catch (const std::bad_alloc& refused) {
        EXPECT_STREQ(refused.what(), "A tiling of 16777216 tiles is refused: the most is 8388608.");
    }
}

}  // namespace
}  // namespace qlx::test
