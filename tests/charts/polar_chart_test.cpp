#include "engine/charts/polar/polar_chart.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/chart/axis/angular_axis.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/axis/mark.h"
#include "engine/charts/polar/polar_line_layers.h"
#include "engine/text/objects/text_box.h"

namespace qlx {
namespace {

using Values = std::vector<double>;

/// A plot circle of radius 100 around (200, 150) whose radial axis runs from 0 to 10: ten pixels to the unit.
class PolarChartTest : public testing::Test {
protected:
    PolarChartTest() {
        chart->setPlotArea(200, 150, 100);
        chart->radialAxis()->setLinearScale(0, 10, 2);
    }

    std::unique_ptr<PolarChart> chart = PolarChart::create(400, 300);
};

TEST_F(PolarChartTest, PointsLieAtTheirAnglesAndRadii) {
    PolarLineLayer* layer = chart->addLineLayer(Values{5, 5, 5, 5, 5});
    layer->setAngles(Values{0, 90, 180});
    chart->makeChart();
    EXPECT_EQ(std::pair(chart->getXCoor(5, 90), chart->getYCoor(5, 90)), std::pair(250, 150));
    EXPECT_EQ(std::pair(chart->getXCoor(5, 180), chart->getYCoor(5, 180)), std::pair(200, 200));
    EXPECT_EQ(std::pair(chart->getXCoor(0, 33), chart->getYCoor(0, 33)), std::pair(200, 150));
    // Five radius values and three angles are three items.
    EXPECT_NE(layer->getImageCoor(2), nullptr);
    EXPECT_EQ(layer->getImageCoor(3), nullptr);
    EXPECT_STREQ(layer->getImageCoor(1), R"(shape="rect" coords="245,145,255,155")");

    // Rounding half up, and no undefined conversion for points that have no pixel.
    EXPECT_EQ(chart->getXCoor(0.05, 90), 201);
    EXPECT_EQ(chart->getXCoor(-0.05, 90), 200);
    EXPECT_EQ(chart->getXCoor(1e300, 90), INT_MAX);
    EXPECT_EQ(chart->getYCoor(1e300, 0), INT_MIN);
    EXPECT_EQ(chart->getXCoor(NAN, 90), 0);

    chart->setStartAngle(-90, true);
    EXPECT_EQ(chart->radialAxis()->getThickness(), 0);
}

// A label aligned by the middle of its left side puts the middle of its text, below a top margin of 1, on the height of
// its point (250, 150). Lines of the default font are 13 pixels high.
TEST_F(PolarChartTest, LabelsAreAnchoredByTheMiddleOfTheirText) {
    constexpr Color kLabelBackground = 0x12AB34;
    for (const auto& [format, top] : {std::pair{"Two\nlines", 136}, {"One line", 143}}) {
        auto polar = PolarChart::create(400, 300);
        polar->setPlotArea(200, 150, 100);
        polar->radialAxis()->setLinearScale(0, 10, 2);
        PolarLineLayer* layer = polar->addLineLayer(Values{5});
        layer->setAngles(Values{90});
        layer->setDataLabelFormat(format);
        TextBox* style = layer->setDataLabelStyle();
        style->setAlignment(kLeft);
        style->setBackground(kLabelBackground);
        DrawArea* area = polar->makeChart();
        int found = -1;
        for (int y = 0; y < 300 && found < 0; ++y) {
            for (int x = 0; x < 400; ++x) {
                if (area->getPixel(x, y) == kLabelBackground) {
                    found = y;
                    break;
                }
            }
        }
        EXPECT_EQ(found, top) << format;
    }
}

TEST_F(PolarChartTest, AngularSymbolSizesAreDegreesOfTheTurn) {
    PolarLayer* layer = chart->addLineLayer(Values{5, 5});
    layer->setAngles(Values{0, 350});
    layer->setSymbolScale(Values{20, 30}, kAngularSymbolScale);
    chart->makeChart();
    // 20 degrees around 0, which would be 340 if both ends were reduced to 0..360 first.
    EXPECT_STREQ(layer->getImageCoor(0), R"(shape="rect" coords="190,90,210,110")");
    chart->angularAxis()->setLinearScale(0, 720);
    // 30 degrees of a scale of two turns are 15 pixels; the item at 350 now lies at 175 degrees.
    EXPECT_STREQ(layer->getImageCoor(1), R"(shape="rect" coords="197,193,212,208")");
    // Ends farther apart than the largest double: a ninth of the largest is 20 degrees, and the item at 0 lies at 180.
    chart->angularAxis()->setLinearScale(-DBL_MAX, DBL_MAX);
    layer->setSymbolScale(Values{DBL_MAX / 9, 30}, kAngularSymbolScale);
    EXPECT_STREQ(layer->getImageCoor(0), R"(shape="rect" coords="190,190,210,210")");
}

TEST(PolarSpline, GapsCyclicEndsAndLimits) {
    const std::vector<PolarVertex> points{{0, 0, 0}, {10, 0, 1}, {10, 10, 3}, {0, 10, 4}};
    const std::vector<SplinePoint> open = polarSpline(points, 0, false, false);
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(open.front().x, 0);
    EXPECT_EQ(open.back().x, 0);
    EXPECT_EQ(open.back().y, 10);
    int gaps = 0;
    for (const SplinePoint& point : open) gaps += point.gap && point.x == 10 && point.y < 10 ? 1 : 0;
    EXPECT_GT(gaps, 0) << "the piece from item 1 to item 3 bridges a gap";
    // With tension 1 the pieces are straight.
    for (const SplinePoint& point : polarSpline(points, 1, true, true)) {
        const bool onSquare = point.x == 0 || point.x == 10 || point.y == 0 || point.y == 10;
        EXPECT_TRUE(onSquare) << point.x << ", " << point.y;
    }
    EXPECT_TRUE(polarSpline(std::vector<PolarVertex>(points.begin(), points.begin() + 2), 0, true, false).empty());

    const std::vector<PolarVertex> far{{0, 0, 0}, {1e12, 0, 1}, {0, 1e12, 2}};
    EXPECT_LE(polarSpline(far, 0, true, false).size(), 4u * (kMaxSplinePointsPerPiece + 1));
}

TEST_F(PolarChartTest, GapsDrawInTheGapStyle) {
    const auto redPixels = [](DrawArea* area) {
        int count = 0;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; ++x) count += (area->getPixel(x, y) & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
        }
        return count;
    };
    // Items 0 and 2 at 5 units, straight up and straight down: the gap between them runs through the centre.
    for (const int width : {-1, 3}) {
        auto polar = PolarChart::create(400, 300);
        polar->setPlotArea(200, 150, 100, kTransparent, kTransparent, 0);
        polar->setGridColor(kTransparent, 0, kTransparent, 0);
        polar->radialAxis()->setLinearScale(0, 10, 2);
        polar->radialAxis()->setColors(kTransparent, kTransparent);
        polar->angularAxis()->setLinearScale(0, 4, 1);
        polar->angularAxis()->setLabelStyle("", 8, kTransparent, 0);
        PolarLineLayer* layer = polar->addLineLayer(Values{5, NoValue, 5}, 0x0000FF);
        layer->setCloseLoop(false);
        layer->setGapColor(0xFF0000, width);
        const int red = redPixels(polar->makeChart());
        if (width < 0) {
            EXPECT_EQ(red, 0) << "a gap width of -1 draws nothing";
        } else {
            EXPECT_GT(red, 100);
        }
    }
}

// Four spokes. At 45 degrees a square of "radius" r passes at r cos 45: the zone from 25 to 35 pixels covers 17.7 to
// 24.7 there on the polygon grid, and misses 21 pixels on the round one.
TEST(PolarRadialAxis, ZonesAndMarksFollowTheGrid) {
    constexpr Color kRed = 0xFF0000;
    constexpr Color kBlue = 0x0000FF;
    for (const bool polygon : {false, true}) {
        auto polar = PolarChart::create(400, 300);
        polar->setPlotArea(200, 150, 100, kTransparent, kTransparent, 0);
        polar->setGridColor(kTransparent, 0, kTransparent, 0);
        polar->setGridStyle(polygon);
        polar->radialAxis()->setLinearScale(0, 10, 2);
        polar->radialAxis()->setColors(kTransparent, kTransparent);
        polar->angularAxis()->setLinearScale(0, 4, 1);
        polar->angularAxis()->setLabelStyle("", 8, kTransparent, 0);
        polar->radialAxis()->addZone(2.5, 3.5, kRed);
        polar->radialAxis()->addMark(5, kBlue)->setLineWidth(3);
        DrawArea* area = polar->makeChart();
        EXPECT_EQ(area->getPixel(230, 150), kRed) << polygon;
        EXPECT_EQ(area->getPixel(214, 135) == kRed, polygon) << "21 pixels out at 45 degrees";
        EXPECT_EQ(area->getPixel(250, 150), kBlue) << polygon;
        EXPECT_EQ(area->getPixel(240, 150), 0xFFFFFF) << polygon;
    }
}

TEST_F(PolarChartTest, ImageMapsFollowTheTemplates) {
    PolarLayer* layer = chart->addAreaLayer(Values{2, NoValue, 4}, 0xFF0000, "Wind");
    chart->angularAxis()->setLabels(StringArray(std::vector<const char*>{"N", "E", "S"}));
    chart->makeChart();
    const std::string map = chart->getHTMLImageMap("u", nullptr, nullptr, 0, 0);
    EXPECT_NE(map.find("u?x=2&label=S&name=Wind&value=4"), std::string::npos) << map;
    EXPECT_EQ(map.find("x=1&"), std::string::npos) << "a missing item has no area";
    layer->setHTMLImageMap("{disable}");
    EXPECT_EQ(chart->getHTMLImageMap("u", nullptr, nullptr, 0, 0), nullptr);
}

TEST_F(PolarChartTest, VectorsRunInTheirModes) {
    // From (200, 100): 30 pixels to the right; NaN lengths and directions are missing values.
    const Values lengths{30, NAN, 30, -30, 3};
    const Values directions{90, 90, NAN, 90, 90};
    PolarVectorLayer* arrows = chart->addVectorLayer(Values{5, 5, 5, 5, 5}, Values{}, lengths, directions);
    arrows->setVectorMargin(2);
    PolarVectorLayer* course =
        chart->addVectorLayer(Values{5, 5, NoValue}, Values{0, 90, 180}, {}, {}, kEndPointVectors, 0xFF0000, "c");
    chart->addLegend(10, 10);
    chart->makeChart();
    EXPECT_NE(arrows->getImageCoor(0), nullptr);
    EXPECT_EQ(arrows->getImageCoor(1), nullptr);
    EXPECT_EQ(arrows->getImageCoor(2), nullptr);
    EXPECT_EQ(arrows->getImageCoor(4), nullptr) << "shorter than its margins";
    // An item before the first has no position, with angles or without.
    EXPECT_EQ(arrows->getImageCoor(-1), nullptr);
    EXPECT_EQ(course->getImageCoor(-1), nullptr);
    // A negative length turns the arrow round.
    const std::string right = arrows->getImageCoor(0);
    EXPECT_STRNE(arrows->getImageCoor(3), right.c_str());

    // Item 0 runs to item 1; item 1 would run to a missing one.
    EXPECT_NE(course->getImageCoor(0), nullptr);
    EXPECT_EQ(course->getImageCoor(1), nullptr);
    const std::string map = course->getHTMLImageMap("u");
    EXPECT_NE(map.find("u?(0,5)->(5,90)"), std::string::npos) << map;

    // A named vector layer has a legend entry.
    const MemBlock block = chart->peekDrawArea()->outAGF();
    const std::string listing(block.begin(), block.end());
    EXPECT_NE(listing.find("Text(\"c\""), std::string::npos);
}

TEST(PolarChart, BadInputEndsQuicklyWithSomeChart) {
    const std::vector<Values> cases{{}, {0, 0, 0}, {-3, -1, -2}, {NAN, 1, 2}, {HUGE_VAL, 1, 2}, {1e308, -1e308, 3}};
    for (const Values& data : cases) {
        for (const bool fixed : {false, true}) {
            auto polar = PolarChart::create(300, 300);
            polar->setPlotArea(150, 150, 0);
            polar->setPlotAreaBg(0xEEEEEE, 0xDDDDDD, fixed);
            if (fixed) polar->radialAxis()->setLinearScale(0, 1, 0.5);
            polar->addSplineLineLayer(data)->setGapColor(0xFF0000);
            polar->addSplineAreaLayer(data)->setTension(-5);
            PolarLayer* symbols = polar->addLineLayer(data);
            symbols->setDataSymbol(1, 7);
            symbols->setSymbolScale(Values{NAN, 1e300, -1e300}, fixed ? kRadialSymbolScale : kAngularSymbolScale);
            symbols->setDataLabelFormat("{value}");
            for (const int mode : {kPixelVectors, kRadialVectors, kEndPointVectors}) {
                polar->addVectorLayer(data, data, Values{NAN, 1e300, -1e300}, Values{HUGE_VAL, NAN, 1e300}, mode);
            }
            polar->angularAxis()->setLinearScale(0, fixed ? 0 : 360, 45);
            ASSERT_NE(polar->makeChart(), nullptr);
            polar->getHTMLImageMap("u", nullptr, nullptr, 0, 0);
        }
    }
    EXPECT_EQ(PolarChart::create(100, 100)->getHTMLImageMap("u", nullptr, nullptr, 0, 0), nullptr);

    // Infinite scale ends on both axes, with zones and image maps across them.
    for (const double end : {HUGE_VAL, -HUGE_VAL, double{NAN}, 1e308}) {
        auto polar = PolarChart::create(300, 300);
        polar->addLineLayer(Values{1, 2, 3})->setDataSymbol(1, 7);
        polar->radialAxis()->setLinearScale(0, end, 1);
        polar->angularAxis()->setLinearScale(0, end, 1, 0.5);
        polar->angularAxis()->addZone(-end, end, 0x80FF0000, -1);
        polar->angularAxis()->addZone(0, 90, NAN, end, 0x8000FF00, -1);
        polar->setGridStyle(true, false);
        ASSERT_NE(polar->makeChart(), nullptr);
        polar->angularAxis()->getAxisImageMap(1000, 10, "u", nullptr, nullptr, 0, 0);
        polar->angularAxis()->getHTMLImageMap("u", nullptr, nullptr, 0, 0);
    }
}

}  // namespace
}  // namespace qlx
