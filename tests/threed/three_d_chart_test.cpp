/*
 * Draws small 3D scatter charts and checks where points land, which colours reach the picture and
 * what the HTML image maps list. The tests work through one fixture chart: they change settings,
 * add groups, let a helper lay out or paint the chart, and then read a position, a pixel or a map.
 * A position reads 0 until the layout has run, so settings come first and readings last. Tests
 * that loop over cases call reset() at the start of each, because settings and groups would
 * otherwise pile up in the shared chart.
 */
#include <gmock/gmock.h>

#include <climits>
#include <limits>
#include <string>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/chart/axis/axis_painter.h"
#include "engine/chart/axis/color_axis.h"
#include "engine/chart/axis/label_map.h"
#include "engine/chart/axis/label_placement.h"
#include "engine/chart/axis/mark.h"
#include "engine/chart/legend/legend_box.h"
#include "engine/threed/scatter/three_d_scatter_chart.h"

namespace qlx {
namespace {

using testing::HasSubstr;
using testing::Not;
using Doubles = std::vector<double>;

constexpr Color kRed = 0xFF0000;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0x0000FF;
constexpr Color kWhite = 0xFFFFFF;
constexpr int kSquare = 1;

/// A box of 200 by 200 by 100 pixels around (200, 200), in parallel projection, whose axes run from 0 to 10.
class ThreeDChartTest : public testing::Test {
protected:
    ThreeDChartTest() { reset(); }

    // Replaces the chart instead of undoing its settings, so nothing from an earlier case
    // survives. Pointers to axes, groups and marks must be fetched again afterwards, since the
    // chart they came from is gone.
    void reset() {
        chart = createThreeDScatterChart(400, 400);
        chart->setPlotRegion(200, 200, 200, 200, 100);
        chart->setPerspective(0);
        for (Axis* axis : {chart->xAxis(), chart->yAxis(), chart->zAxis()}) axis->setLinearScale(0, 10, 5);
    }

    // Runs the layout on each call, so a view angle or perspective set just before is already in
    // the result.
    std::pair<int, int> position(double x, double y, double z) {
        chart->layout();
        return {chart->getXCoor(x, y, z), chart->getYCoor(x, y, z)};
    }

    // Projects the data point first and then paints, so a test can name a spot in axis values.
    // Values a little outside 0 to 10 reach the rims of the walls.
    Color colorAt(double x, double y, double z) {
        const auto [column, row] = position(x, y, z);
        return chart->makeChart()->getPixel(column, row);
    }

    ThreeDScatterGroup* addPoint(double x, double y, double z, Color color, const char* name = nullptr) {
        return chart->addScatterGroup(Doubles{x}, Doubles{y}, Doubles{z}, name, kSquare, 7, color, color);
    }

    // Paints before asking for the map, so that the areas match the current settings.
    std::string imageMap(const char* query) {
        chart->makeChart();
        return chart->getHTMLImageMap("u", query);
    }

    std::unique_ptr<ThreeDScatterChart> chart;
};

TEST_F(ThreeDChartTest, ProjectsDataPoints) {
    EXPECT_EQ(chart->getXCoor(10, 0, 0), 0) << "before the layout";
    // Half the diagonal is 141.4; it is foreshortened by sin 30, and half the height by cos 30.
    EXPECT_EQ(position(0, 0, 0), std::pair(59, 243));
    // Down the screen this is 200 + 141.4 x 0.5 + 50 x 0.866 = 314; the opposite corner below
    // mirrors it at 200 - 114 = 86.
    EXPECT_EQ(position(10, 0, 0), std::pair(200, 314));
    EXPECT_EQ(position(0, 10, 10), std::pair(200, 86));

    // The eye is 141.4 x 2 / 1 = 282.8 away, so the front face, 100 nearer, grows by 1.547.
    reset();
    chart->setViewAngle(0, 0);
    chart->setPerspective(100);
    // The corner is 100 right of the centre and 50 above it: 200 + 154.7 gives 355, and 200 - 77.4
    // gives 123.
    EXPECT_EQ(position(10, 0, 10), std::pair(355, 123));
}

TEST_F(ThreeDChartTest, PaintsTheFarWallsWithTheirRims) {
    chart->setWallColor(kRed, kGreen, kBlue);
    EXPECT_EQ(colorAt(7.5, 2.5, 0), kRed);
    EXPECT_EQ(colorAt(0, 2.5, 7.5), kGreen);
    EXPECT_EQ(colorAt(7.5, 10, 7.5), kBlue);
    // On the z axis 0.5 is 5 pixels, which lies inside the wall's thickness of 10. The shift
    // leaves the red channel, the one channel the floor's colour has; the rim is a darker shade of
    // it.
    EXPECT_NEAR(colorAt(2.5, 0, -0.5) >> 16, 0.45 * 255, 1);
    EXPECT_NEAR(colorAt(10, 2.5, -0.5) >> 16, 0.55 * 255, 1);
    // On the y axis 0.25 is 5 pixels, again inside the rim. Blue is the lowest byte, so without a
    // shift the comparison also demands that red and green are 0.
    EXPECT_NEAR(colorAt(7.5, 10.25, 10), 0.75 * 255, 1);

    reset();
    // A negative elevation looks from below. The far horizontal wall is then the one at z = 10,
    // and it takes the first colour.
    chart->setViewAngle(-30, 45);
    chart->setWallColor(kRed, kGreen, kBlue);
    chart->setWallVisibility(true, false, true);
    EXPECT_EQ(colorAt(7.5, 2.5, 10), kRed);
    // The second wall is switched off, so the white background shows through.
    EXPECT_EQ(colorAt(0, 2.5, 2.5), kWhite);
}

TEST_F(ThreeDChartTest, StandsTheZAxisOnAFreeEdge) {
    struct Case {
        int position;
        bool hasBackWall;
        int x;
        int side;
    };
    // The last two cases differ in the back wall alone: without it, an axis asked for on the right
    // stands where the left one does. The x here is not a screen column, as the box covers columns
    // 59 to 341 and 0 lies outside them.
    for (const Case& c : {Case{kTop, true, 0, 2}, {kLeft, true, 0, 2}, {kRight, true, 200, 3}, {kRight, false, 0, 2}}) {
        reset();
        chart->setZAxisPos(c.position);
        chart->setWallVisibility(true, true, c.hasBackWall);
        chart->makeChart();
        EXPECT_EQ(chart->zAxis()->getX(), c.x) << c.position;
        EXPECT_EQ(chart->zAxis()->getSide(), c.side) << c.position;
    }
}

TEST_F(ThreeDChartTest, LabelsGiveWayToMarksAndTheTitleClearsThem) {
    addPoint(1, 1, 1, kRed);
    // Without rotation the x axis runs level across the screen, so the heights below hold along
    // its whole length.
    chart->setViewAngle(30, 0);
    const Mark* mark = chart->xAxis()->addMark(5, kRed, "limit");
    const TextBox* title = chart->xAxis()->setTitle("title");
    chart->makeChart();
    const std::string labels = chart->xAxis()->getHTMLImageMap("u", "v={value}");
    EXPECT_THAT(labels, HasSubstr("v=10"));
    // The scale has ticks at 0, 5 and 10. The label at 5 would share its place with the mark and
    // is left out, while 10 stays.
    EXPECT_THAT(labels, Not(HasSubstr("v=5")));
    // The line lies at 293.3; the wall adds 10 x cos 30, and the gap 3.
    EXPECT_EQ(mark->getTopY(), 305);
    // The title keeps the same gap of 3 below the mark as the mark keeps from the wall; one pixel
    // is allowed for rounding.
    EXPECT_NEAR(title->getTopY(), mark->getTopY() + mark->getHeight() + 3, 1);
}

TEST_F(ThreeDChartTest, AlignsSlantedLabelsByTheSideOfTheirAxis) {
    // Seen from above, the x axis has its labels on the positive side and the y axis on the other.
    struct Case {
        double angle;
        int xAlignment;
        int yAlignment;
    };
    // The two axes have their labels on opposite sides, so their alignments are opposite in each
    // case: top right for one means bottom left for the other.
    for (const Case& c : {Case{0, kTop, kBottom}, {45, kTopRight, kBottomLeft}, {135, kTopLeft, kBottomRight}}) {
        reset();
        for (Axis* axis : {chart->xAxis(), chart->yAxis()}) axis->setLabelStyle()->setFontAngle(c.angle);
        chart->makeChart();
        EXPECT_EQ(chart->xAxis()->getSide(), -1);
        EXPECT_EQ(chart->yAxis()->getSide(), 4);
        // Painted labels are let go; their alignment is the one that their side and slant give.
        const auto alignmentOf = [](Axis* axis) {
            const AxisPainter& painter = axis->painter();
            return defaultLabelAlignment(painter.labelStyle, painter.labelsOnPositiveSide(), true);
        };
        EXPECT_TRUE(chart->xAxis()->labelOutline(5));
        EXPECT_EQ(alignmentOf(chart->xAxis()), c.xAlignment) << c.angle;
        EXPECT_EQ(alignmentOf(chart->yAxis()), c.yAlignment) << c.angle;
    }
}

TEST_F(ThreeDChartTest, NearerSymbolsCoverFartherOnesAndLeadTheImageMap) {
    chart->setViewAngle(0, 0);
    addPoint(5, 1, 5, kRed, "near & red");
    // Both points project to (200, 200). The blue one is painted 2 pixels to the right, which
    // leaves the centre pixel inside both squares and still tells their areas apart.
    addPoint(5, 9, 5, kBlue)->setSymbolOffset(2, 0);
    EXPECT_EQ(colorAt(5, 5, 5), kRed);
    const std::string map = imageMap("{name}{dataSet}");
    // A square of 7 pixels around 200 runs from 197 to 204. The nearer area has to come first
    // because a browser takes the first area that contains the pointer. A missing red area would
    // give npos, the largest number, and fail here.
    EXPECT_LT(map.find("coords=\"197,197,204,204\" href=\"u?near"),
              map.find("coords=\"199,197,206,204\" href=\"u?1\""));
    EXPECT_THAT(map, HasSubstr("href=\"u?1\""));
    EXPECT_THAT(imageMap("{none}"), HasSubstr("href=\"u\""));
    // Asked of the chart directly, because the result is a null pointer and imageMap() builds a
    // std::string from what it gets.
    EXPECT_EQ(chart->getHTMLImageMap("{disable}"), nullptr);
}

TEST_F(ThreeDChartTest, ReadsGridsAndListsAndLeavesOutWhatIsBeyondTheScales) {
    // Seven z values over two y values make a grid of 7 / 2 = 3 columns, and the seventh is left
    // over. The missing x values count from 0. Item 5 is thus row 1, column 2: x = 2, y = 8, z =
    // 6.
    chart->addScatterGroup({}, Doubles{4, 8}, Doubles{1, 2, 3, 4, 5, 6, 7});
    // Of these three points one remains: 10.0005 is close enough to the end of the scale, 11 lies
    // beyond it, and the last has no z. With the six of the grid that makes seven areas.
    chart->addScatterGroup(Doubles{10.0005, 11, 3}, Doubles{1, 1, 1}, Doubles{1, 1, NAN});
    const std::string map = imageMap("{dataSet}_{dataItem}_{x}_{y}_{z}");
    EXPECT_EQ(std::ranges::count(map, '<'), 7);
    EXPECT_THAT(map, HasSubstr("?0_5_2_8_6\""));
    EXPECT_THAT(map, HasSubstr("?1_0_"));
}

TEST_F(ThreeDChartTest, DropLinesNeedNoSymbolAndTakeThePointsColour) {
    chart->setViewAngle(0, 0);
    // The list alternates bounds and colours: red from 0 to 5, blue from 5 to 10. The points at z
    // = 4 and z = 9 therefore differ in colour.
    chart->colorAxis()->setColorScale(Doubles{0, kRed, 5, kBlue, 10});
    ThreeDScatterGroup* group =
        chart->addScatterGroup(Doubles{2, 8}, Doubles{5, 5}, Doubles{4, 9}, "", 0, 5, kSameAsMainColor);
    group->setDropLine(kSameAsMainColor, 3);
    // Read at z = 2, below both points, where nothing but the drop line can have painted.
    EXPECT_EQ(colorAt(2, 5, 2), kRed);
    EXPECT_EQ(colorAt(8, 5, 2), kBlue);
    EXPECT_EQ(imageMap(""), "");
}

TEST_F(ThreeDChartTest, ListsNamedGroupsInTheLegend) {
    LegendBox* legend = chart->addLegend(0, 0);
    addPoint(1, 1, 1, kRed, "first");
    addPoint(2, 2, 2, kRed);
    // An icon of height 0 keeps a named group out of the legend.
    addPoint(3, 3, 3, kRed, "hidden")->setLegendIcon(12, 0);
    addPoint(4, 4, 4, kRed, "large")->setLegendIcon(20);
    chart->makeChart();
    const std::string map = legend->getHTMLImageMap("u", "{dataSet}{name}");
    EXPECT_EQ(std::ranges::count(map, '<'), 2);
    // Groups keep their own numbers: the last is 3 although it is the second entry listed.
    EXPECT_THAT(map, testing::AllOf(HasSubstr("0first"), HasSubstr("3large")));
}

TEST_F(ThreeDChartTest, SurvivesAbsurdSettings) {
    for (const int size : {INT_MIN, -1, 0, INT_MAX}) {
        // 90 looks along an axis, 1e308 is finite but overflows when multiplied, and a NaN makes
        // every comparison false.
        for (const double angle : {90.0, 1e308, std::numeric_limits<double>::quiet_NaN()}) {
            reset();
            chart->setPlotRegion(size, size, size, size, size);
            chart->setWallThickness(size);
            chart->setViewAngle(angle, angle, angle);
            chart->setPerspective(angle);
            // Title, mark, drop line and symbol offset are there so that their own arithmetic
            // meets the extreme sizes too.
            chart->xAxis()->setTitle("x");
            chart->zAxis()->addMark(1, kRed, "mark");
            ThreeDScatterGroup* group = addPoint(1, 2, 3, kRed);
            group->setDropLine();
            group->setSymbolOffset(size, size);
            EXPECT_FALSE(chart->makeChart(kBMP).empty());
            // The result does not matter; building the areas has to come to an end as well.
            imageMap("");
        }
    }
}

}  // namespace
}  // namespace qlx
