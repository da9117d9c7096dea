#include "engine/chart/xy/contour_layer.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/base/draw_area.h"
#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/axis/color_axis.h"
#include "engine/chart/axis/mark.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/text/objects/text_box.h"
#include "engine/threed/geometry/contour_tracer.h"
#include "tests/support/grid_values.h"
#include "tests/support/one_attribute_handler.h"

namespace qlx {
namespace {

using test::OneAttribute;
using test::tabulate;
using testing::HasSubstr;
using Doubles = std::vector<double>;

constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;
constexpr Color kWhite = 0xFFFFFF;

const Doubles kSide{0, 2, 4, 6, 8, 10};

double plane(double x, double y) {
    return 0.6 * x + 0.2 * y + 1;
}

/// A plot area of 200 by 200 pixels at (50, 50) whose axes run from 0 to 10, coloured red below 5 and blue above.
class ContourLayerTest : public testing::Test {
protected:
    ContourLayer& add(const Doubles& x, const Doubles& y, const Doubles& z, bool swapped = false) {
        chart = XYChart::create(300, 300);
        chart->setPlotArea(50, 50, 200, 200, kWhite, -1, kTransparent, kTransparent, kTransparent);
        chart->swapXY(swapped);
        chart->xAxis()->setLinearScale(0, 10, 5);
        chart->yAxis()->setLinearScale(0, 10, 5);
        ContourLayer* layer = chart->addContourLayer(x, y, z);
        layer->colorAxis()->setColorScale(Doubles{0, kRed, 5, kBlue, 10});
        layer->setContourColor(kTransparent);
        return *layer;
    }

    std::unique_ptr<XYChart> chart;
};

TEST_F(ContourLayerTest, EveryFormOfDataReproducesAPlane) {
    const Doubles descending{10, 7, 4, 0};
    Doubles withHole = tabulate(kSide, kSide, plane);
    withHole[14] = NoValue;
    Doubles counted;
    for (int i = 0; i <= 10; ++i) counted.push_back(i);
    struct Case {
        const char* name;
        Doubles x, y, z;
    };
    const Case cases[] = {
        {"grid", kSide, kSide, tabulate(kSide, kSide, plane)},
        {"descending", descending, kSide, tabulate(descending, kSide, plane)},
        {"without x", {}, kSide, tabulate(counted, kSide, plane)},
        {"with a hole", kSide, kSide, withHole},
        {"scattered", {0, 10, 0, 10, 4}, {0, 0, 10, 10, 5}, {1, 7, 3, 9, 4.4}},
        {"three points", {0, 10, 0}, {0, 0, 10}, {1, 7, 3}},
        {"three points the other way", {0, 0, 10}, {0, 10, 0}, {1, 3, 7}},
    };
    for (const Case& c : cases) {
        for (const bool smooth : {false, true}) {
            ContourLayer& layer = add(c.x, c.y, c.z);
            layer.setSmoothInterpolation(smooth);
            DrawArea* area = chart->makeChart();
            EXPECT_NEAR(layer.getZAtValue(3, 2), plane(3, 2), 0.01) << c.name;
            // (3, 2) lies at pixel (110, 210); z is 3.2, so red.
            EXPECT_NEAR(layer.getZAtPixel(110, 210), plane(3, 2), 0.01) << c.name;
            EXPECT_EQ(area->getPixel(110, 210), kRed) << c.name;
            EXPECT_EQ(layer.getZAtPixel(260, 210), NoValue) << c.name;
        }
    }
}

TEST(ContourLayerAxes, ColumnsWithoutXValuesAreAllShown) {
    // Eleven columns of six rows: the x axis must reach 10, although there are only six y values.
    Doubles counted;
    for (int i = 0; i <= 10; ++i) counted.push_back(i);
    const auto chart = XYChart::create(300, 300);
    chart->setPlotArea(50, 50, 200, 200);
    ContourLayer* layer = chart->addContourLayer({}, kSide, tabulate(counted, kSide, plane));
    chart->makeChart();
    EXPECT_GE(chart->xAxis()->getMaxValue(), 10);
    EXPECT_NEAR(layer->getZAtValue(10, 10), plane(10, 10), 1e-9);
}

TEST_F(ContourLayerTest, BoundsClampTheValuesInEitherOrder) {
    const Doubles z = tabulate(kSide, kSide, plane);  // from 1 to 9
    struct Case {
        double lower, upper;
        double lowest, highest;
    };
    const Case cases[] = {
        {3, 6, 3, 6},
        {6, 3, 3, 6},
        {kTouchBar, 4, 1, 4},
        {NoValue, 2, 1, 2},
    };
    for (const Case& c : cases) {
        ContourLayer& layer = add(kSide, kSide, z);
        layer.setZBounds(c.lower, c.upper);
        chart->makeChart();
        EXPECT_NEAR(layer.getZAtPixel(50, 250), c.lowest, 1e-9) << c.lower << " " << c.upper;
        EXPECT_NEAR(layer.getZAtPixel(250, 50), c.highest, 1e-9) << c.lower << " " << c.upper;
    }
}

TEST_F(ContourLayerTest, CrossSectionsSampleEachPixel) {
    ContourLayer& layer = add(kSide, kSide, tabulate(kSide, kSide, plane));
    chart->makeChart();
    const DoubleArray one = layer.getCrossSection(110, 210, 110, 210);
    ASSERT_EQ(one.len, 1);
    EXPECT_NEAR(one[0], plane(3, 2), 1e-9);
    const DoubleArray line = layer.getCrossSection(50, 250, 250, 150);
    ASSERT_EQ(line.len, 201);
    EXPECT_NEAR(line[100], plane(5, 2.5), 1e-9);
    EXPECT_NEAR(line[200], plane(10, 5), 1e-9);
    // A line as long as the farthest reach of a plot is the longest.
    EXPECT_EQ(layer.getCrossSection(-(1 << 24), 0, 1 << 24, 5).len, (1 << 25) + 1);
    const std::pair<std::array<int, 4>, const char*> refusals[] = {
        {{0, -(1 << 24), 5, (1 << 24) + 1}, "A cross section of 33554434 points is refused: the most is 33554433."},
        {{INT_MIN, 0, INT_MAX, 0}, "A cross section of 4294967296 points is refused: the most is 33554433."},
        {{67, -332858666, 32767, 0}, "A cross section of 332858667 points is refused: the most is 33554433."},
    };
    for (const auto& [line, message] : refusals) {
        try {
            layer.getCrossSection(line[0], line[1], line[2], line[3]);
            ADD_FAILURE() << message;
        } catch (const std::bad_alloc& refused) {
            EXPECT_STREQ(refused.what(), message);
        }
    }
}

TEST_F(ContourLayerTest, ColoursFollowTheSwappedAxes) {
    ContourLayer& layer = add(kSide, kSide, tabulate(kSide, kSide, [](double x, double) { return x; }));
    DrawArea* area = chart->makeChart(kBMP).empty() ? nullptr : chart->makeChart();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getPixel(70, 150), kRed);
    EXPECT_EQ(area->getPixel(230, 150), kBlue);
    ContourLayer& swapped = add(kSide, kSide, tabulate(kSide, kSide, [](double x, double) { return x; }), true);
    area = chart->makeChart();
    // The x axis now runs up the left side.
    EXPECT_EQ(area->getPixel(150, 230), kRed);
    EXPECT_EQ(area->getPixel(150, 70), kBlue);
    EXPECT_NEAR(swapped.getZAtValue(8, 5), 8, 1e-9);
    (void)layer;
}

TEST_F(ContourLayerTest, FillsItsDynamicArea) {
    ContourLayer& layer = add(kSide, kSide, tabulate(kSide, kSide, plane));
    chart->makeChart();
    EXPECT_EQ(std::string(chart->getHTMLImageMap("u")), "");  // no z asked for
    const std::string map = chart->getHTMLImageMap("u", "{none}", "title='{z}'");
    EXPECT_THAT(map, testing::AllOf(HasSubstr("50,50,250,250"), HasSubstr("href=\"u\"")));
    const int id = std::stoi(map.substr(map.find("dynamic='") + 9));
    OneAttribute handler("{x|1} {y|1} {z|2} {zz}");
    EXPECT_EQ(chart->lookupLayerAt(id + 1, 110, 210, handler), -1);
    EXPECT_EQ(chart->lookupLayerAt(id, 10, 10, handler), 0);
    EXPECT_EQ(chart->lookupLayerAt(id, 110, 210, handler), 1);
    EXPECT_EQ(handler.text, "3.0 2.0 3.20 {zz}");
    (void)layer;
}

TEST_F(ContourLayerTest, WritesItsGridIntoTheChartModel) {
    add(kSide, kSide, tabulate(kSide, kSide, plane));
    chart->makeChart();
    const std::string model = chart->getChartModel();
    EXPECT_THAT(model, testing::AllOf(HasSubstr("\"zMap\":{\"w\":201,\"h\":201"), HasSubstr("\"n\":1048575"),
                                      HasSubstr("\"map\":\"iVBORw0KGgo")));
    const auto empty = XYChart::create(300, 300);
    empty->addContourLayer({}, {}, {});
    empty->makeChart();
    EXPECT_THAT(std::string(empty->getChartModel()), testing::Not(HasSubstr("zMap")));
}

TEST_F(ContourLayerTest, ACustomContourReplacesTheLevelAtItsValue) {
    // z = x: the levels 0, 5 and 10 of the colour axis are vertical lines; the custom one at 5 is drawn in green.
    ContourLayer& layer = add(kSide, kSide, tabulate(kSide, kSide, [](double x, double) { return x; }));
    layer.setContourColor(0x000000);
    layer.setContourWidth(3);
    // Labels of contours are measured by their ink, so that they sit centred on the line.
    EXPECT_EQ(layer.addCustomContour(5, 0x00FF00, 3, nullptr)->getLayoutMode(), 2);
    DrawArea* area = chart->makeChart();
    EXPECT_EQ(area->getPixel(150, 150), 0x00FF00u);
    EXPECT_EQ(area->getPixel(130, 150), kRed);
    EXPECT_EQ(layer.setContourLabelStyle()->getLayoutMode(), 2);
}

// A colour scale of a million stops traced a million lines, 88 s and 1.7 GB on a small chart. The lines are counted
// before any is traced, the levels with a visible line and the custom contours; hidden lines leave the colours.
TEST(ContourLines, MoreThanTheBoundAreRefusedByTheirCount) {
    const auto chartOf = [](int stops, Color lineColor, Color oddStops = kRed) {
        std::unique_ptr<XYChart> chart = XYChart::create(60, 60);
        chart->setPlotArea(10, 10, 40, 40);
        ContourLayer* layer = chart->addContourLayer(kSide, kSide, tabulate(kSide, kSide, plane));
        Doubles scale;
        for (int i = 0; i < stops; ++i) {
            scale.push_back(2 + 6.0 * i / (stops - 1));  // among the values, from 1 to 9
            scale.push_back(i % 2 ? oddStops : kBlue);
        }
        layer->colorAxis()->setColorScale(scale);
        layer->setContourColor(lineColor);
        return std::pair{std::move(chart), layer};
    };
    const auto [atBound, layer] = chartOf(kMaxContourLines, 0x000000);
    EXPECT_NE(atBound->makeChart(), nullptr);
    layer->addCustomContour(2 + 6.0 / (kMaxContourLines - 1) / 3, 0x00FF00, 1, nullptr);
    const auto [beyond, beyondLayer] = chartOf(kMaxContourLines, 0x000000);
    beyondLayer->addCustomContour(2 + 6.0 / (kMaxContourLines - 1) / 3, 0x00FF00, 1, nullptr);
    try {
        beyond->makeChart();
        ADD_FAILURE() << "drawn";
    } catch (const std::length_error& refusal) {
        EXPECT_STREQ(refusal.what(), "A contour layer of 16385 contour lines is refused: the most is 16384.");
    }
    const auto [hidden, hiddenLayer] = chartOf(4 * kMaxContourLines, kTransparent, kBlue);
    EXPECT_EQ(hidden->makeChart()->getPixel(11, 48), kBlue);
}

// The count is that of the lines traced. Many custom contours or colour-axis marks of one value are each traced, and
// were counted once; stops of a colour scale beyond the values cross no cell and were counted as lines.
TEST(ContourLines, AreCountedAsTheyAreTraced) {
    const auto chartOf = [](int stops, double last) {
        std::unique_ptr<XYChart> chart = XYChart::create(60, 60);
        chart->setPlotArea(10, 10, 40, 40);
        ContourLayer* layer = chart->addContourLayer(kSide, kSide, tabulate(kSide, kSide, plane));
        Doubles scale;
        for (int i = 0; i < stops; ++i) {
            scale.push_back(last * i / (stops - 1));
            scale.push_back(i % 2 ? kRed : kBlue);
        }
        layer->colorAxis()->setColorScale(scale);
        layer->setContourColor(0x000000);
        return std::pair{std::move(chart), layer};
    };
    const auto refusal = [](XYChart& chart) {
        try {
            chart.makeChart();
        } catch (const std::length_error& refused) {
            return std::string(refused.what());
        }
        return std::string("drawn");
    };
    const std::string beyond = "A contour layer of 16386 contour lines is refused: the most is 16384.";
    {
        const auto [chart, layer] = chartOf(3, 10);
        for (int i = 0; i <= kMaxContourLines; ++i) layer->addCustomContour(5.5, 0x00FF00, 1, nullptr);
        EXPECT_EQ(refusal(*chart), beyond) << "custom contours";  // and the level of 0
    }
    {
        const auto [chart, layer] = chartOf(3, 10);
        for (int i = 0; i <= kMaxContourLines; ++i) layer->colorAxis()->addMark(5.5, 0x00FF00);
        EXPECT_EQ(refusal(*chart), beyond) << "marks";
    }
    // Four times the bound of stops, of which some 130 lie among the values from 1 to 9, each with its line.
    const auto [wide, layer] = chartOf(4 * kMaxContourLines, 4000);
    EXPECT_EQ(refusal(*wide), "drawn");
    EXPECT_EQ(wide->makeChart()->getPixel(11, 48) >> 24, 0u);
}

TEST(ContourLabels, KeepClearOfEachOtherAndTheEdgesAndNeverReadUpsideDown) {
    const auto chart = XYChart::create(400, 400);
    DrawArea& area = *chart->makeChart();
    // Concentric circles: one smooth loop each.
    std::vector<Polyline> circles;
    for (const double radius : {40.0, 60.0, 80.0, 150.0}) {
        Polyline& circle = circles.emplace_back();
        for (int i = 0; i <= 360; i += 3) {
            circle.x.push_back(200 + radius * std::cos(i * 3.14159265358979 / 180));
            circle.y.push_back(200 + radius * std::sin(i * 3.14159265358979 / 180));
        }
        circle.x.back() = circle.x.front();
        circle.y.back() = circle.y.front();
    }
    // Short enough that a circle of radius 40 runs straight enough under it.
    TextBox* label = chart->addText(0, 0, "10");
    ContourLabeller labeller;
    const LabelClip clip{20, 20, 380, 300};
    labeller.drawLabeledPaths(area, circles, clip, {.color = 0}, *label, {.spacing = 100});
    const std::vector<LabelBox>& placed = labeller.placed();
    ASSERT_GE(placed.size(), 8u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const LabelBox& box = placed[i];
        EXPECT_FALSE(box.angle > 90 && box.angle < 270) << box.angle;
        EXPECT_TRUE(box.minX >= clip.left && box.maxX <= clip.right && box.minY >= clip.top && box.maxY <= clip.bottom);
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(box.overlaps(placed[j])) << i << " " << j;
    }
}

// Two labels 40 by 10 at 45 degrees, which run down to the right on the screen, whose centres lie 30 apart: along their
// length they overlap, across it they do not, though their bounding boxes overlap either way.
TEST(ContourLabels, TurnedLabelsOverlapOnlyWhereTheyMeet) {
    const double d = 30 / std::sqrt(2.0);
    const LabelBox box(0, 1, 100, 100, 40, 10, 45);
    const LabelBox along(0, 1, 100 + d, 100 + d, 40, 10, 45);
    const LabelBox across(0, 1, 100 + d, 100 - d, 40, 10, 45);
    ASSERT_LT(across.minX, box.maxX);
    ASSERT_LT(across.minY, box.maxY);
    EXPECT_TRUE(box.overlaps(along));
    EXPECT_TRUE(along.overlaps(box));
    EXPECT_FALSE(box.overlaps(across));
    EXPECT_FALSE(across.overlaps(box));
}

TEST(ContourLabels, PlacedLabelsAreFoundWhereverTheyLie) {
    // Labels of many sizes and angles, at or across the squares of the index, some dropped again: a new box overlaps
    // one of them exactly when it overlaps one by the plain test against every label.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> place(-100, 300);
    std::uniform_real_distribution<double> size(1, 90);
    PlacedLabels placed;
    const auto randomBox = [&] {
        const double corner = static_cast<double>(random() % 4) * 32;  // at times on a square's edge
        const double x = random() % 3 ? place(random) : corner, y = random() % 3 ? place(random) : corner;
        return LabelBox(0, 1, x, y, size(random), size(random) / 3, static_cast<double>(random() % 360));
    };
    for (int round = 0; round < 3000; ++round) {
        const LabelBox box = randomBox();
        const bool plain =
            std::ranges::any_of(placed.boxes(), [&](const LabelBox& other) { return box.overlaps(other); });
        ASSERT_EQ(placed.overlapsAny(box), plain) << round;
        if (!plain) placed.add(box);
        if (round % 7 == 0 && placed.size() > 0) placed.dropLast();
    }
    EXPECT_GT(placed.size(), 20u);
}

TEST(ContourLabels, ASwappedRectangleIsSwappedForTheLabelsToo) {
    // z = column: the level is a vertical line in the grid, so a horizontal one on a swapped chart, 60 pixels long,
    // inside the swapped rectangle but outside the rectangle as given.
    Doubles grid;
    for (int i = 0; i < 101 * 61; ++i) grid.push_back(i % 101);
    const auto chart = XYChart::create(400, 400);
    DrawArea& area = *chart->makeChart();
    TextBox* label = chart->addText(0, 0, "5", nullptr, 8);
    for (const bool swapped : {false, true}) {
        ContourTracer tracer(grid, 101);
        tracer.traceLevel(50.5, FlatMode::kAtOrAbove);
        tracer.drawLabeledPaths(area, {10, 200, 100, 60}, {.color = 0, .swapXY = swapped}, *label, {100, 0});
        if (!swapped) {
            EXPECT_EQ(tracer.placedLabels().size(), 1u);  // at (60.5, 230) in a rectangle that is not swapped
            continue;
        }
        ASSERT_EQ(tracer.placedLabels().size(), 1u);
        EXPECT_NEAR(tracer.placedLabels()[0].cx, 230, 1);
        EXPECT_NEAR(tracer.placedLabels()[0].cy, 60.5, 0.1);
    }
}

TEST(ContourLayerInput, AnyDataGivesAChart) {
    const double values[] = {0, 1, 2, 3, 4, 5, -1, 1e-300, NoValue, NAN, INFINITY, 1e308, -1e308};
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        const auto series = [&](unsigned longest) {
            Doubles result(random() % (longest + 1));
            for (double& value : result) value = values[random() % (round % 3 ? 7 : std::size(values))];
            return result;
        };
        const auto chart = XYChart::create(120, 100);
        chart->swapXY(round % 4 == 1);
        const Doubles x = series(6), y = series(6), z = series(30);
        ContourLayer* layer = chart->addContourLayer(x, y, z);
        layer->setContourLabelFormat("{value}");
        layer->setZBounds(values[random() % std::size(values)], values[random() % std::size(values)]);
        layer->addCustomContour(2, kSameAsMainColor, 1, "two");
        layer->setSmoothInterpolation(round % 2 == 0);
        EXPECT_FALSE(chart->makeChart(std::array{kBMP, kSVG}[round / 5 % 2]).empty());
        layer->getZAtPixel(60, 50);
        layer->getCrossSection(0, 0, 119, 99);
        chart->getChartModel();
    }
}

}  // namespace
}  // namespace qlx
