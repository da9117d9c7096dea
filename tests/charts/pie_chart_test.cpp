#include "engine/charts/pie/pie_chart.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/charts/pie/pie_geometry.h"
#include "engine/charts/pie/pie_labels.h"
#include "engine/charts/pie/sector_surfaces.h"
#include "engine/text/objects/text_box.h"

namespace qlx {
namespace {

constexpr double kThird = 2.0943951023931953;

std::vector<SectorGeometry> layout(const PieShape& shape, std::vector<double> fractions,
                                   std::vector<ExplodeRequest> requests = {}) {
    std::vector<SectorInput> inputs;
    for (const double fraction : fractions) inputs.push_back({fraction, 0});
    return layoutSectors(shape, inputs, requests);
}

/// The rectangles of the areas of an image map, as left, top, right, bottom.
std::vector<std::vector<int>> rectangles(const std::string& map) {
    std::vector<std::vector<int>> result;
    const std::regex rect(R"(shape="rect" coords="(-?\d+),(-?\d+),(-?\d+),(-?\d+)\")");
    for (auto it = std::sregex_iterator(map.begin(), map.end(), rect); it != std::sregex_iterator(); ++it) {
        result.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4])});
    }
    return result;
}

TEST(PieGeometry, SpansFollowTheOrder) {
    PieShape shape;
    const auto clockwise = layout(shape, {1.0 / 3, 1.0 / 3, 1.0 / 3});
    EXPECT_NEAR(clockwise[0].startAngle, 0, 1e-9);
    EXPECT_NEAR(clockwise[1].startAngle, kThird, 1e-9);
    EXPECT_NEAR(clockwise[2].endAngle, 2 * kThird * 1.5, 1e-6);
    EXPECT_NEAR(clockwise[0].midAngle, 1.0472, 1e-4);
    EXPECT_NEAR(clockwise[1].midAngle, 3.1416, 1e-4);
    EXPECT_NEAR(clockwise[2].midAngle, 5.2360, 1e-4);

    shape.startAngle = -360;  // anticlockwise from 12 o'clock
    const auto anticlockwise = layout(shape, {1.0 / 3, 1.0 / 3, 1.0 / 3});
    EXPECT_NEAR(anticlockwise[0].startAngle, 2 * kThird, 1e-6);
    EXPECT_NEAR(anticlockwise[0].endAngle, 0, 1e-9);
    EXPECT_NEAR(anticlockwise[0].midAngle, 5.2360, 1e-4);
    EXPECT_NEAR(anticlockwise[2].startAngle, 0, 1e-9);

    // A sector of nothing still takes 1e-9 radians.
    const auto full = layout(PieShape{}, {1, 0});
    EXPECT_DOUBLE_EQ(full[0].endAngle, 6.28318530617958);
    EXPECT_DOUBLE_EQ(full[1].startAngle, 6.28318530617958);
    EXPECT_DOUBLE_EQ(full[1].midAngle, 6.28318530667958);
    EXPECT_NEAR(pieMidAngle(5.9, 0.4), 0.0084, 1e-4);
}

TEST(PieGeometry, ExplosionFollowsTheFlattenedEllipse) {
    PieShape shape;
    shape.radius = 100;
    shape.angle3D = 60;
    std::vector<SectorInput> inputs{{0.375, 0}, {0.25, 20}, {0.375, 0}};
    const auto sectors = layoutSectors(shape, inputs, {});
    EXPECT_EQ(sectors[1].ry, 50);
    EXPECT_EQ(sectors[1].centerX, 150);
    EXPECT_EQ(sectors[1].centerY, 110);  // mid angle pi, moved down by 20 x 50 / 100
}

TEST(PieGeometry, ExplodeRequestsMoveGroupsTogether) {
    const PieShape shape;
    const std::vector<double> fifths(5, 0.2);
    const auto group = layout(shape, fifths, {{3, 1, 10}});
    // Sectors 3, 4, 0, 1 span 216 degrees round to 144 degrees, and move together towards 12 o'clock.
    for (const int i : {3, 4, 0, 1}) EXPECT_EQ(std::pair(group[i].centerX, group[i].centerY), std::pair(150, 90));
    EXPECT_EQ(std::pair(group[2].centerX, group[2].centerY), std::pair(150, 100));

    const auto whole = layout(shape, fifths, {{2, 1, 10}, {0, 4, 10}});
    for (const auto& sector : whole) EXPECT_EQ(std::pair(sector.centerX, sector.centerY), std::pair(150, 100));
    EXPECT_EQ(layout(shape, {1}, {{-1, -1, 10}})[0].centerX, 150);
    EXPECT_EQ(layout(shape, {0.5, 0.5}, {{0, 0, 0}})[0].centerX, 150);
    EXPECT_TRUE(layout(shape, {}, {{0, 0, 10}, {-1, -1, -1}}).empty());
}

TEST(PieLabels, PackingSpreadsOverlapsBothWays) {
    const auto pack = [](std::vector<int> tops, int height, int top, int bottom) {
        std::vector<PackedLabel> labels;
        for (const int y : tops) labels.push_back({y, height, 0});
        packLabelColumn(labels, top, bottom);
        std::vector<int> result;
        for (const auto& label : labels) result.push_back(label.y);
        return result;
    };
    EXPECT_EQ(pack({50, 55, 60, 65, 70}, 20, 0, 300), (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_EQ(pack({280, 290}, 20, 0, 300), (std::vector<int>{260, 280}));
    EXPECT_EQ(pack({-10, 0}, 20, 0, 300), (std::vector<int>{0, 20}));
    EXPECT_EQ(pack({0, 10, 20, 30}, 30, 0, 100), (std::vector<int>{0, 30, 60, 90}));

    // A long column packs in a loop, however deep the pushes go.
    std::vector<PackedLabel> many(2000, {1000, 10, 0});
    packLabelColumn(many, 0, 1000000);
    for (std::size_t i = 1; i < many.size(); ++i) ASSERT_GE(many[i].y, many[i - 1].y + 10);
    // Far more labels than fit: those packed against the top bound are not pushed again and again.
    std::vector<PackedLabel> crowd(200000, {50, 10, 0});
    packLabelColumn(crowd, 0, 100);
    EXPECT_EQ(crowd[0].y, 0);
    EXPECT_EQ(crowd[9].y, 90);
    EXPECT_EQ(crowd.back().y, 10 * (200000 - 1));
}

TEST(PieSurfaces, TiesWithinToleranceKeepPriorityOrder) {
    std::vector<SectorSurface> surfaces;
    surfaces.push_back({SectorSurface::kTop, 1.0, TopFace{}});
    surfaces.push_back({SectorSurface::kSide, 1.0 + 5e-11, SideFace{}});
    surfaces.push_back({SectorSurface::kRim, 0.5, RimFace{}});
    surfaces.push_back({SectorSurface::kRim, 1.0 - 5e-11, RimFace{}});
    sortSurfaces(surfaces);
    std::vector<int> order;
    for (const auto& surface : surfaces) order.push_back(surface.priority);
    EXPECT_EQ(order,
              (std::vector<int>{SectorSurface::kRim, SectorSurface::kTop, SectorSurface::kRim, SectorSurface::kSide}));
}

class PieChartTest : public testing::Test {
protected:
    std::unique_ptr<PieChart> chart = PieChart::create(400, 300, 0xFFFFFF);
};

TEST_F(PieChartTest, SettingsAndFractions) {
    const std::vector<double> values{4, NoValue, 4};
    chart->setData(DoubleArray(values));
    chart->makeChart();
    EXPECT_DOUBLE_EQ(chart->getSector(0)->getPercentage(), 50);
    EXPECT_DOUBLE_EQ(chart->getSector(1)->getPercentage(), 0);
    EXPECT_EQ(chart->getSector(-1), nullptr);
    EXPECT_EQ(chart->getSector(3), nullptr);
    EXPECT_EQ(chart->getSector(1)->getImageCoor(0, 0), nullptr);

    for (const auto& [data, expected] :
         std::vector<std::pair<std::vector<double>, double>>{{{0, 0, 0}, 100.0 / 3},
                                                             {{5, -5}, 50},
                                                             {{NAN, NAN}, 50},
                                                             {{1e308, 1e308, 1e308}, 100.0 / 3},
                                                             {{DBL_MAX, -DBL_MAX, DBL_MAX, DBL_MAX}, 25}}) {
        auto pie = PieChart::create(200, 200);
        pie->setData(DoubleArray(data));
        pie->makeChart();
        EXPECT_DOUBLE_EQ(pie->getSector(0)->getPercentage(), expected);
    }
}

// Shares are those of the values, whose sum passes the largest double: the pie draws as it does for smaller ones.
TEST_F(PieChartTest, ValuesNearTheLargestDoubleDrawAsSmallerOnes) {
    const auto pixels = [](double value) {
        auto pie = PieChart::create(200, 200);
        pie->setData(DoubleArray(std::vector<double>{value, value, 2 * value}));
        return pie->makeChart()->getPixels().toVector();
    };
    EXPECT_EQ(pixels(0.5e308), pixels(0.5e300));
}

TEST_F(PieChartTest, OnlyASizeGivesASectorALabelStyleOfItsOwn) {
    const std::vector<double> values{1, 1};
    chart->setData(DoubleArray(values));
    chart->setLabelStyle("", 9, 0x000000);
    // Size -1: the sector keeps the chart's style, in which its label shows; size 8 with a transparent colour hides it.
    chart->sector(0)->setLabelStyle("", -1, kTransparent);
    chart->sector(1)->setLabelStyle("", 8, kTransparent);
    chart->makeChart();
    EXPECT_NE(chart->getSector(0)->getLabelCoor(0, 0), nullptr);
    EXPECT_EQ(chart->getSector(1)->getLabelCoor(0, 0), nullptr);
}

TEST_F(PieChartTest, ImageMapCarriesTheSectorFields) {
    const std::vector<double> values{10, 30, 20, 20};
    const std::vector<const char*> labels{"Pork", "Lamb", "Fish", "Beef"};
    chart->setData(DoubleArray(values), StringArray(labels));
    chart->makeChart();
    const std::string map = chart->getHTMLImageMap("detail.html", nullptr, nullptr, 0, 0);
    EXPECT_NE(map.find("detail.html?sector=3&label=Beef&value=20&percent=25.00"), std::string::npos) << map;
    EXPECT_EQ(chart->getHTMLImageMap("{disable}", nullptr, nullptr, 0, 0), nullptr);
}

// Only sectors with a value and a label have a legend entry.
TEST_F(PieChartTest, LabelledSectorsWithAValueHaveLegendEntries) {
    const std::vector<double> values{1, 2, NoValue};
    const std::vector<const char*> labels{"Pork", "", "Fish"};
    chart->setData(DoubleArray(values), StringArray(labels));
    chart->setLabelStyle("", 8, kTransparent);
    chart->addLegend(5, 5);
    chart->makeChart();
    const MemBlock block = chart->peekDrawArea()->outAGF();
    const std::string listing(block.begin(), block.end());
    EXPECT_NE(listing.find("Text(\"Pork\""), std::string::npos) << listing;
    EXPECT_EQ(listing.find("Fish"), std::string::npos);
}

TEST_F(PieChartTest, SideLabelsDoNotOverlapWhereThereIsRoom) {
    std::vector<double> values{40, 30};
    for (int i = 0; i < 14; ++i) values.push_back(1);
    chart->setData(DoubleArray(values));
    chart->setPieSize(200, 150, 70);
    chart->setLabelLayout(kSideLayout);
    chart->set3D(15);
    chart->makeChart();
    std::vector<std::vector<int>> boxes;
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        const auto found = rectangles(std::string("shape=\"rect\" ") + chart->getSector(i)->getLabelCoor(0, 0));
        ASSERT_EQ(found.size(), 1u);
        boxes.push_back(found[0]);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_GE(boxes[i][1], 0);
        EXPECT_LE(boxes[i][3], 300);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const bool apart = boxes[i][2] < boxes[j][0] || boxes[j][2] < boxes[i][0] || boxes[i][3] < boxes[j][1] ||
                               boxes[j][3] < boxes[i][1];
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

// A half on the right, round (200, 85): its label is anchored at (266, 85) by the middle of its left side, so that the
// middle of its text, below a top margin of 1, lies there. Lines of the default font are 13 pixels high, and a label of
// fixed width wraps within it, less margins of 2.
TEST_F(PieChartTest, LabelsAreAnchoredByTheMiddleOfTheirText) {
    const std::vector<double> values{1, 1};
    struct Case {
        const char* format;
        int fixedWidth;
        int fixedHeight;
        std::vector<int> box;
    };
    const Case cases[] = {{"Two\nlines", 0, 0, {266, 71, 97}},
                          {"One line", 0, 0, {266, 78, 91}},
                          {"Two\nlines", 0, 40, {266, 71, 110}},
                          {"Two words", 40, 0, {266, 71, 305, 97}}};
    for (const auto& [format, fixedWidth, fixedHeight, box] : cases) {
        auto pie = PieChart::create(400, 200);
        pie->setData(DoubleArray(values));
        pie->setPieSize(200, 85, 60);
        pie->setLabelFormat(format);
        if (fixedWidth > 0 || fixedHeight > 0) pie->sector(0)->setLabelStyle()->setSize(fixedWidth, fixedHeight);
        pie->makeChart();
        std::vector<int> found =
            rectangles(std::string("shape=\"rect\" ") + pie->getSector(0)->getLabelCoor(0, 0)).at(0);
        if (fixedWidth == 0) found.erase(found.begin() + 2);
        EXPECT_EQ(found, box) << format << " " << fixedWidth << " " << fixedHeight;
    }
}

// Quarters at the top right and bottom right, a half on the left, round (200, 150) with radius 80. In the side layout a
// label's left edge stands at the centre x + radius + label position.
TEST_F(PieChartTest, ASectorsOwnSettingsOverrideTheCharts) {
    constexpr Color kRed = 0xFF0000;
    constexpr Color kBlue = 0x0000FF;
    constexpr Color kGreen = 0x00FF00;
    const std::vector<double> values{1, 1, 2};
    chart->setData(DoubleArray(values));
    chart->setPieSize(200, 150, 80);
    chart->setLabelStyle("", 8, 0x000000);
    chart->sector(0)->setLabelPos(kSideLabelPosFlag | 30, kRed);
    chart->sector(1)->setLabelLayout(kSideLayout, 20);
    chart->sector(1)->setJoinLine(kBlue, 2);
    chart->sector(2)->setStyle(-1, kGreen, 3);
    DrawArea* area = chart->makeChart();
    EXPECT_EQ(rectangles(std::string("shape=\"rect\" ") + chart->getSector(0)->getLabelCoor(0, 0)).at(0).at(0), 310);
    EXPECT_EQ(rectangles(std::string("shape=\"rect\" ") + chart->getSector(1)->getLabelCoor(0, 0)).at(0).at(0), 300);
    const auto count = [area](Color color, int fromX, int toX) {
        int found = 0;
        for (int y = 0; y < 300; ++y) {
            for (int x = fromX; x < toX; ++x) found += area->getPixel(x, y) == color ? 1 : 0;
        }
        return found;
    };
    EXPECT_GT(count(kRed, 200, 400), 0) << "the join line of sector 0";
    EXPECT_GT(count(kBlue, 200, 400), 0) << "the join line of sector 1";
    EXPECT_GT(count(kGreen, 0, 200), 0) << "the edge of sector 2";
    EXPECT_EQ(count(kGreen, 201, 400), 0);
}

// A grey quarter at the top right and three grey quarters round (200, 150), radius 100 and a hole of `hole`; the
// pixels are read along the diagonal at 45 degrees, r pixels out.
class PieShading : public testing::Test {
protected:
    DrawArea& draw(int shading, int hole = 0) {
        chart_ = PieChart::create(400, 300, 0xFFFFFF);
        const std::vector<double> values{1, 3};
        chart_->setData(DoubleArray(values));
        chart_->setDonutSize(200, 150, 100, hole);
        chart_->setLabelStyle("", 8, kTransparent);
        chart_->setSectorStyle(shading, kTransparent);
        for (const int i : {0, 1}) chart_->sector(i)->setColor(0x808080);
        return *chart_->makeChart();
    }
    static int greyAt(DrawArea& area, double r, bool left = false) {
        const int d = static_cast<int>(r / std::sqrt(2.0));
        return static_cast<int>(area.getPixel(left ? 200 - d : 200 + d, 150 - d) & 0xFF);
    }

    std::unique_ptr<PieChart> chart_;
};

// The global gradient spans the whole pie, so sectors of any height show the same colour at one height; the local
// one spans each sector's own height.
TEST_F(PieShading, TheGlobalGradientIsSharedByTheSectors) {
    DrawArea& global = draw(kGlobalGradientShading);
    EXPECT_EQ(greyAt(global, 40), greyAt(global, 40, true));
    EXPECT_LT(greyAt(global, 90), greyAt(global, 40)) << "darker towards the top";
    DrawArea& local = draw(kLocalGradientShading);
    EXPECT_NE(greyAt(local, 40), greyAt(local, 40, true));
}

// Radial lighting is brightest in the middle of the pie, ring lighting in the middle of the ring (75 pixels out from
// a hole of 50), and both fall off towards the rim.
TEST_F(PieShading, RadialAndRingLightingPeakWhereTheirProfilesDo) {
    DrawArea& radial = draw(kRadialShading);
    EXPECT_GT(greyAt(radial, 15), 0x80);
    EXPECT_LT(greyAt(radial, 95), 0x80);
    DrawArea& ring = draw(kRingShading, 50);
    EXPECT_GT(greyAt(ring, 75), greyAt(ring, 55));
    EXPECT_GT(greyAt(ring, 75), greyAt(ring, 95));
    EXPECT_GT(greyAt(ring, 75), 0x80);
}

TEST_F(PieChartTest, SectorsOfEarlierDataStayUsable) {
    const std::vector<double> values{1, 2, 3};
    chart->setData(DoubleArray(values));
    Sector* old = chart->sector(2);
    chart->addLegend(300, 10);
    chart->layout();
    // The legend still names sector 2 of the first data, which no longer exists.
    chart->setData(DoubleArray(std::vector<double>{5}));
    old->setColor(0xFF0000);
    old->setLabelFormat("{value}");
    // The new sector came after the layout: it is neither painted nor mapped.
    DrawArea* area = chart->makeChart();
    EXPECT_EQ(area->getPixel(200, 150) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(chart->getSector(0)->getImageCoor(0, 0), nullptr);
    EXPECT_NE(chart->getHTMLImageMap("u", nullptr, nullptr, 0, 0), nullptr);
}

TEST_F(PieChartTest, BadInputEndsQuicklyWithSomeChart) {
    const std::vector<std::vector<double>> cases{
        {}, {0, 0}, {-3, -1}, {NAN, 1}, {HUGE_VAL, 1}, {-HUGE_VAL, HUGE_VAL}, {1e308, 1e308}, {NoValue}};
    for (const auto& data : cases) {
        for (const int layout : {kSideLayout, kCircleLayout}) {
            auto pie = PieChart::create(300, 200);
            pie->setData(DoubleArray(data));
            pie->setDonutSize(150, 100, 0, 0);
            pie->setLabelLayout(layout);
            pie->setExplode(-1, 20);
            pie->setExplodeGroup(0, 5, -1);
            pie->set3D(10, 30, layout == kSideLayout);
            pie->setSectorStyle(kConcaveShading, 0, 3);
            ASSERT_NE(pie->makeChart(), nullptr);
            pie->getHTMLImageMap("u", nullptr, nullptr, 0, 0);
        }
    }
    auto crowded = PieChart::create(300, 200);
    crowded->setData(DoubleArray(std::vector<double>(20000, 1)));
    crowded->setLabelLayout(kSideLayout);
    ASSERT_NE(crowded->makeChart(), nullptr);
    auto huge = PieChart::create(300, 200);
    huge->setDonutSize(INT_MAX, INT_MIN, INT_MAX, INT_MIN);
    huge->set3D(INT_MAX, NAN, false);
    huge->setStartAngle(NAN);
    huge->setData(DoubleArray(std::vector<double>{1, 2}));
    ASSERT_NE(huge->makeChart(), nullptr);
    // Depths of each sector at the ends of the doubles, in a 3D pie and a shadow.
    for (const bool shadow : {false, true}) {
        auto deep = PieChart::create(300, 200);
        deep->setData(DoubleArray(std::vector<double>{1, 2, 3}));
        deep->set3D(DoubleArray(std::vector<double>{DBL_MAX, -DBL_MAX, NAN}), 30, shadow);
        ASSERT_NE(deep->makeChart(), nullptr);
    }
    // A radius near the farthest coordinate with a glare, and sectors exploded to the ends of the ints, one each way
    // and the front one see-through so that the rims behind it are drawn too.
    auto glaring = PieChart::create(300, 200);
    glaring->setPieSize(150, 100, 10'000'000);
    glaring->setSectorStyle(kRoundedEdgeShading);
    glaring->setData(DoubleArray(std::vector<double>{1, 2}));
    ASSERT_NE(glaring->makeChart(), nullptr);
    for (const int distance : {INT_MAX, INT_MIN + 1}) {
        auto exploded = PieChart::create(300, 200);
        exploded->setPieSize(150, 100, 160);
        exploded->setData(DoubleArray(std::vector<double>{1, 1}));
        exploded->set3D();
        exploded->getSector(1)->setExplode(distance);
        exploded->getSector(0)->setExplode(INT_MAX);
        exploded->getSector(0)->setColor(0x80FF0000);
        exploded->setExplodeGroup(0, 0, distance);
        exploded->setExplode(1, INT_MAX);
        ASSERT_NE(exploded->makeChart(), nullptr);
    }
    // Label distances, bounds of the side columns and join lines at the ends of the ints.
    for (const int far : {INT_MAX, INT_MIN}) {
        for (const int layout : {kSideLayout, kCircleLayout}) {
            auto pie = PieChart::create(300, 200);
            pie->setData(DoubleArray(std::vector<double>{1, 2, 3}));
            pie->setLabelLayout(layout, far, far, far == INT_MIN ? INT_MAX : INT_MIN);
            pie->setLabelPos(far, 0xFF0000);
            pie->setJoinLine(0xFF0000, far);
            pie->getSector(1)->setLabelPos(far, 0xFF0000);
            pie->getSector(2)->setLabelLayout(layout, far);
            ASSERT_NE(pie->makeChart(), nullptr);
            pie->getHTMLImageMap("u", nullptr, nullptr, 0, 0);
        }
    }
}

}  // namespace
}  // namespace qlx
