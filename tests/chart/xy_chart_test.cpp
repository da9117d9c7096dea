/*
 * Lays out and renders small XY charts, then compares axis positions, coordinates and single
 * pixels with values worked out by hand. The fixture gives both main axes a fixed scale, so that a
 * test can turn a value into a pixel by simple arithmetic. Geometry tests call layoutAxes() or
 * packPlotArea() before they read positions that depend on the layout, while colour tests go
 * through makeChart(). The last test leaves the fixture aside and feeds extreme integers to the
 * setters, asking just for some output.
 */
#include "engine/chart/xy/xy_chart.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/xy/plot_area.h"
#include "tests/support/occurrences.h"

namespace qlx {
namespace {

constexpr Color kRed = 0xFF0000;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0x0000FF;
constexpr Color kYellow = 0xFFFF00;
constexpr Color kWhite = 0xFFFFFF;

/// A plot area from (50, 20) to (250, 220) in which both axes run from -10 to 30: five pixels to the unit.
class XYChartTest : public testing::Test {
protected:
    XYChartTest() {
        chart->xAxis()->setLinearScale(-10, 30, 10);
        chart->yAxis()->setLinearScale(-10, 30, 10);
    }

    // Goes through makeChart() itself, so a test needs no layout call before it reads a pixel.
    Color pixel(int x, int y) { return chart->makeChart()->getPixel(x, y); }
    std::vector<int> sides() const {
        return {chart->xAxis()->getSide(), chart->xAxis2()->getSide(), chart->yAxis()->getSide(),
                chart->yAxis2()->getSide()};
    }

    std::unique_ptr<XYChart> chart = XYChart::create(300, 260);
    // Must be declared after the chart, which its initialiser uses. The tests that replace or
    // reset the chart do not use this pointer afterwards.
    PlotArea* plot = chart->setPlotArea(50, 20, 200, 200);
};

TEST_F(XYChartTest, MainAxesShareTheFourSides) {
    EXPECT_EQ(sides(), (std::vector<int>{kBottom, kTop, kLeft, kRight}));
    chart->swapXY();
    EXPECT_EQ(sides(), (std::vector<int>{kLeft, kRight, kBottom, kTop}));
    // On swapped axes "top" means the second side of the pair: the x-axis moves from left to
    // right, and its partner takes the left. The choice survives swapping back, where it means the
    // top again.
    chart->setXAxisOnTop();
    EXPECT_EQ(sides(), (std::vector<int>{kRight, kLeft, kBottom, kTop}));
    chart->swapXY(false);
    chart->setYAxisOnRight();
    EXPECT_EQ(sides(), (std::vector<int>{kTop, kBottom, kRight, kLeft}));
}

TEST_F(XYChartTest, AddedAxesStandOutsideTheirSide) {
    EXPECT_EQ(chart->addAxis(kCenter, 10), nullptr);
    Axis* left = chart->addAxis(kLeft, 10);
    Axis* bottom = chart->addAxis(kBottom, 15);
    chart->layoutAxes();
    // The offsets count outwards from the plot area: 50 - 10 = 40, and 20 + 200 + 15 = 235.
    EXPECT_EQ(left->getX(), 40);
    EXPECT_EQ(bottom->getY(), 235);
    EXPECT_EQ(bottom->getMaxValue(), 30);
    // The four main axes come first, so the second added axis has index 5. No axis at all gives
    // index 2, and an axis of another chart -1.
    EXPECT_EQ(plot->getAxisIndex(bottom), 5);
    EXPECT_EQ(plot->getAxisIndex(nullptr), 2);
    EXPECT_EQ(plot->getAxisIndex(XYChart::create(1, 1)->xAxis()), -1);
}

TEST_F(XYChartTest, ConvertsBetweenValuesAndPixels) {
    chart->layoutAxes();
    // 50 + 12.5 x 5 = 112.5 is rounded up to 113.
    EXPECT_EQ(chart->getXCoor(2.5), 113);
    EXPECT_EQ(chart->getYCoor(0), 170);
    EXPECT_EQ(chart->getXCoor(NoValue), kUnset);
    EXPECT_EQ(chart->getXCoor(1e300), INT_MAX);
    // Pixel 0 lies above the plot area, and the scale is carried on beyond its end: 220 / 5 - 10 =
    // 34.
    EXPECT_DOUBLE_EQ(chart->getYValue(0), 34);

    chart->swapXY();
    chart->setPlotArea(50, 20, 400, 200);
    // The x-axis now runs up the 200 pixels of height at five pixels to the unit, the y-axis along
    // the 400 of width at ten.
    EXPECT_EQ(chart->getXCoor(0), 170);
    EXPECT_EQ(chart->getYCoor(0), 150);
    EXPECT_DOUBLE_EQ(chart->getXValue(70), 20);

    chart->yAxis2()->setLogScale(1, 10000, 10);
    // Pixel 250 is halfway along the axis, which on a log scale from 1 to 10000 is 10 to the power
    // of 2.
    EXPECT_NEAR(chart->getYValue(250, chart->yAxis2()), 100, 1e-9);

    chart->setPlotArea(50, 20, 0, 0);
    // On an area of no size the one pixel it stands on gives the middle of the scale, (-10 + 30) /
    // 2, and any other pixel has no value.
    EXPECT_EQ(chart->getXValue(20), 10);
    EXPECT_EQ(chart->getXValue(21), NoValue);
}

TEST_F(XYChartTest, AxesAtTheOriginStayOnThePlotArea) {
    chart->yAxis()->setLinearScale(-20, -5, 5);
    chart->setAxisAtOrigin();
    chart->layoutAxes();
    // The y-axis stands where x is 0. The y scale ends at -5, so its zero lies above the plot
    // area, and the x-axis stops at the top edge and counts as a top axis.
    EXPECT_EQ(chart->yAxis()->getX(), 100);
    EXPECT_EQ(chart->xAxis()->getY(), 20);
    EXPECT_EQ(chart->xAxis()->getSide(), kTop);
    EXPECT_EQ(pixel(250, 100), kWhite) << "no border";
}

TEST_F(XYChartTest, PackingLeavesRoomForTheAxes) {
    chart->yAxis()->setTitle("Title");
    chart->packPlotArea(10, 0, 290, 0);
    EXPECT_GT(chart->yAxis()->getThickness(), 20);
    // The outer limits 10 and 290 include the axes, so each side of the plot area moves in by the
    // thickness of its axis. The zeros for top and bottom leave the height as it was.
    EXPECT_EQ(plot->getLeftX(), 10 + chart->yAxis()->getThickness());
    EXPECT_EQ(plot->getRightX(), 290 - chart->yAxis2()->getThickness());
    EXPECT_EQ(plot->getHeight(), 200);
    EXPECT_EQ(chart->getXCoor(30), plot->getRightX());
}

TEST_F(XYChartTest, BandsStartAtTheMinimumOfTheirAxis) {
    plot->setAltBgColor(true, kRed, kBlue);
    // Reversed, the axis has its minimum at the top. Bands of 10 units are 50 pixels high, and the
    // probes hit their middles; counted from the bottom edge, the colours would come out the other
    // way round.
    chart->yAxis()->setReverse();
    const std::vector<Color> downward{pixel(60, 45), pixel(60, 95), pixel(60, 145), pixel(60, 195)};
    EXPECT_EQ(downward, (std::vector{kRed, kBlue, kRed, kBlue}));
}

TEST_F(XYChartTest, QuadrantsMeetAtZero) {
    plot->set4QBgColor(kRed, kGreen, kBlue, kYellow);
    // Both zeros meet at (100, 170). Probes three pixels off stay clear of the lines there and run
    // from the upper right anticlockwise.
    const std::vector<Color> quadrants{pixel(103, 167), pixel(97, 167), pixel(97, 173), pixel(103, 173)};
    EXPECT_EQ(quadrants, (std::vector{kRed, kGreen, kBlue, kYellow}));
}

TEST_F(XYChartTest, GridLinesInheritTheirStyleAndMayFollowAnotherAxis) {
    Axis* fine = chart->addAxis(kRight, 20);
    fine->setLinearScale(0, 10, 2, 1);
    plot->setGridAxis(nullptr, fine);
    // An axis of another chart must change nothing: the vertical line at x = 100 is still drawn
    // from the chart's own x-axis.
    plot->setGridAxis(XYChart::create(1, 1)->xAxis(), nullptr);
    plot->setGridColor(kRed, kDefaultColor, kGreen);
    // The added axis has 20 pixels to the unit: its major tick 2 is at 180 and its minor tick 1 at
    // 200. At 170, where the main y-axis has its zero, no line may remain.
    EXPECT_EQ(pixel(60, 180), kRed);
    EXPECT_EQ(pixel(60, 200), kGreen);
    EXPECT_EQ(pixel(60, 170), kWhite);
    EXPECT_EQ(pixel(100, 30), kRed);
}

TEST_F(XYChartTest, BackgroundImageIsTiledWithinThePlotArea) {
    for (const int tileSize : {2, 30}) {
        chart = XYChart::create(300, 260);
        const Ref<DrawArea> tile = DrawArea::create();
        tile->setSize(tileSize, tileSize, kBlue);
        tile->rect(0, 0, tileSize / 2 - 1, tileSize - 1, kRed, kRed);
        chart->setResource("tile", tile.get());
        chart->setPlotArea(51, 20, 200, 200)->setBackground("@/tile", 0);
        // 111 - 51 = 60 is a multiple of both tile sizes, so a copy starts there with its red
        // half, and 110 is the blue end of the copy before. Tiles counted from the chart's edge
        // would give other colours. 255 is outside the plot area.
        const std::vector<Color> seen{pixel(110, 100), pixel(111, 100), pixel(255, 100)};
        EXPECT_EQ(seen, (std::vector{kBlue, kRed, kWhite})) << tileSize;
    }
}

// A plot area merges a copy of its background image at each step of the image over the plot area; past 4096 copies it
// paints one pattern of the image instead, which shows the same pixels, so that no ordinary texture is refused.
TEST_F(XYChartTest, BackgroundImageIsTiledByMergesOrAsOnePattern) {
    struct Tiled {
        std::string listing;
        Ref<DrawArea> picture;
    };
    // The chart ends with this function, so the listing and the pixels are copied out of it first.
    const auto tiled = [](int side, int tileWidth, int tileHeight) {
        auto chart = XYChart::create(side + 20, side + 20);
        const Ref<DrawArea> tile = DrawArea::create();
        tile->setSize(tileWidth, tileHeight, kBlue);
        tile->pixel(0, tileHeight - 1, kRed);
        chart->setResource("tile", tile.get());
        chart->setPlotArea(10, 10, side, side)->setBackground("@/tile", 0);
        DrawArea* picture = chart->makeChart();
        const MemBlock listing = picture->outAGF();
        const Ref<DrawArea> copy = DrawArea::create();
        copy->setSize(side + 20, side + 20, kTransparent);
        copy->drawBitmap(picture->getPixels(), side + 20, 0, 0);
        return Tiled{std::string(listing.begin(), listing.end()), copy};
    };
    EXPECT_EQ(test::occurrences(tiled(60, 2, 2).listing, "MergeWithScaling("), 30 * 30);
    // Copies cut off at the edge count too: 200 / 3 rounds up to 67 and 200 / 7 to 29.
    EXPECT_EQ(test::occurrences(tiled(200, 3, 7).listing, "MergeWithScaling("), 67 * 29);
    EXPECT_EQ(test::occurrences(tiled(5000, 1, 1).listing, "MergeWithScaling("), 0);
    // 1125000 and 250000 copies: one pattern, and the pixels of the copies.
    for (const auto& [side, width, height] : {std::tuple{1500, 1, 2}, std::tuple{2000, 4, 4}}) {
        const Tiled big = tiled(side, width, height);
        EXPECT_EQ(test::occurrences(big.listing, "MergeWithScaling("), 0);
        // The tile's red pixel is at its bottom-left; the plot area's border covers its edge pixels.
        const auto expected = [&](int x, int y) {
            return (x - 10) % width == 0 && (y - 10) % height == height - 1 ? kRed : kBlue;
        };
        // The probes lie in the first copies, in the middle and next to the far edge, where a
        // pattern that drifts by a pixel would show.
        for (const int y : {11, 12, 13, 17, 10 + side / 2, 8 + side}) {
            for (const int x : {11, 14, 18, 11 + side / 2, 8 + side}) {
                EXPECT_EQ(big.picture->getPixel(x, y), expected(x, y)) << side << " " << x << " " << y;
            }
        }
    }
}

TEST_F(XYChartTest, ShortScalesArePlainColours) {
    EXPECT_EQ(chart->xScaleColor({}), kTransparent);
    EXPECT_EQ(chart->xScaleColor(std::vector<double>{0, 0x80FF0000}), 0x80FF0000u);
}

TEST_F(XYChartTest, TrimmingCutsToWhatThereIs) {
    const std::vector<double> values(12);
    chart->setTrimData(5, 10);
    // The result points into the caller's array rather than at a copy; of the ten values asked
    // for, seven are left from index 5.
    EXPECT_EQ(chart->trimData(values).data, &values[5]);
    EXPECT_EQ(chart->trimData(values).len, 7);
    chart->setTrimData(20, 10);
    EXPECT_TRUE(chart->trimData(values).empty());
}

TEST_F(XYChartTest, SurfaceWithZoneColoursOutlivesTheChart) {
    plot->set4QBgColor(kRed, kGreen, kBlue, kYellow);
    // The reference is taken while the chart still exists; encoding the picture after reset() must
    // then not need the chart or its axes.
    const Ref<DrawArea> surface(chart->makeChart());
    chart.reset();
    EXPECT_FALSE(surface->outPNG().empty());
}

TEST(XYChart, AbsurdGeometryGivesSomeChart) {
    // Adding to or negating these ends overflows an int, which is undefined behaviour in C++, so
    // the geometry has to be limited before it is used in sums.
    for (const int extreme : {INT_MIN, -1, 0, INT_MAX}) {
        const auto chart = XYChart::create(60, 40);
        chart->setPlotArea(extreme, extreme, extreme, extreme, kRed, kBlue)->setGridWidth(extreme);
        chart->yAxis()->setLinearScale(-1e308, std::numeric_limits<double>::infinity());
        chart->xAxis()->setLinearScale(0, 10, 1);
        chart->addAxis(kTop, extreme);
        chart->setAxisAtOrigin(extreme, extreme);
        chart->setClipping(extreme);
        chart->setThickFrame(extreme);
        chart->setRoundedFrame(kWhite, extreme);
        chart->addTitle(extreme, "Title");
        chart->packPlotArea(INT_MIN, 0, extreme, extreme, extreme, extreme);
        EXPECT_FALSE(chart->makeChart(kPNG).empty()) << extreme;
    }
}

}  // namespace
}  // namespace qlx
