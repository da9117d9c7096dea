#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/xy/area_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/area/area_run.h"
#include "engine/layers/base/swap_xy_drawer.h"
#include "tests/support/occurrences.h"

namespace qlx {
namespace {

using test::occurrences;
using Values = std::vector<double>;

/// A plot area of 100 x 200 pixels at (50, 20) that shows x from 0 to 10 and y from 0 to 100: point j lies at x pixel
/// 50 + 10 j, and value v at y pixel 220 - 2 v.
class AreaLayerTest : public testing::Test {
protected:
    explicit AreaLayerTest(bool swapXY = false) {
        if (swapXY) chart_->swapXY();
        chart_->setPlotArea(50, 20, swapXY ? 200 : 100, swapXY ? 100 : 200);
        chart_->xAxis()->setLinearScale(0, 10, 1);
        chart_->yAxis()->setLinearScale(0, 100, 10);
    }

    AreaLayer& addLayer(int combineMethod, std::initializer_list<Values> sets) {
        AreaLayer* layer = chart_->addAreaLayer(combineMethod, 0);
        for (const Values& values : sets) layer->addDataSet(values);
        return *layer;
    }

    std::string coords(int dataSet, int point) {
        chart_->makeChart();
        const char* area = chart_->getLayer(0)->getImageCoor(dataSet, point, 0, 0);
        return area ? area : "";
    }

    std::unique_ptr<XYChart> chart_ = XYChart::create(300, 300);
};

TEST_F(AreaLayerTest, HotSpotRunsHalfwayToTheNeighbours) {
    addLayer(kCombineOverlay, {{50, 100, 50}});
    // Left middle (55, 70..220), the point (60, 20..220), right middle (65, 70..220).
    EXPECT_EQ(coords(0, 1), "shape=\"poly\" coords=\"55,70,55,220,60,220,65,220,65,70,60,20\"");
    EXPECT_EQ(coords(0, 0), "shape=\"poly\" coords=\"50,120,50,220,55,220,55,70\"");
    EXPECT_EQ(coords(0, 2), "shape=\"poly\" coords=\"65,70,65,220,70,220,70,120\"");
}

TEST_F(AreaLayerTest, HotSpotOfABandFarAboveThePlotStaysAboveIt) {
    // Values far above the axis lie at the highest layer pixel, -(2^30 - 1); the second of two sets sharing a depth of
    // 2^24 is shifted up by half of it again, so that two of its pixels add up past the range of an int.
    AreaLayer& layer = addLayer(kCombineOverlay, {{1e12, 1e12, 1e12}, {1e12, 1e12, 1e12}});
    layer.set3D(1 << 24);
    const std::string area = coords(1, 1);
    ASSERT_NE(area, "");
    std::istringstream numbers(area.substr(area.find("coords=\"") + 8));
    std::vector<long long> values;
    for (long long value = 0; numbers >> value; numbers.ignore()) values.push_back(value);
    ASSERT_EQ(values.size() % 2, 0U);
    for (std::size_t i = 1; i < values.size(); i += 2) EXPECT_LE(values[i], 220) << area;
}

TEST_F(AreaLayerTest, LonePointBetweenBrokenGapsHasNoHotSpot) {
    AreaLayer& layer = addLayer(kCombineOverlay, {{10, NoValue, 30, NoValue, 50}});
    layer.setGapColor(kTransparent);
    EXPECT_EQ(coords(0, 2), "");
    EXPECT_EQ(coords(0, 9), "");
}

TEST_F(AreaLayerTest, BridgedGapJoinsTheNeighbours) {
    addLayer(kCombineOverlay, {{10, NoValue, 30}});
    // The segment from point 0 to point 2 is one band: point 0 reaches halfway to point 2.
    EXPECT_EQ(coords(0, 0), "shape=\"poly\" coords=\"50,200,50,220,60,220,60,180\"");
}

TEST_F(AreaLayerTest, StackedBandsLieOnEachOther) {
    addLayer(kCombineStack, {{10, 20}, {30, 40}});
    // Set 1 runs from (50, 140) and (60, 100) down to set 0's tops (50, 200) and (60, 180).
    EXPECT_EQ(coords(1, 0), "shape=\"poly\" coords=\"50,140,50,200,55,190,55,120\"");
    EXPECT_EQ(coords(1, 1), "shape=\"poly\" coords=\"55,120,55,190,60,180,60,100\"");
    // The slice of all sets spans both bands.
    EXPECT_EQ(coords(-1, 0), "shape=\"poly\" coords=\"50,140,50,220,55,220,55,120\"");
}

TEST_F(AreaLayerTest, PercentageOfZerosSharesTheWholeEvenly) {
    addLayer(kCombinePercentage, {{0, 0}, {0, 0}});
    // Set 0 tops at 50 %, y pixel 120, set 1 at 100 %, y pixel 20.
    EXPECT_EQ(coords(0, 0), "shape=\"poly\" coords=\"50,120,50,220,55,220,55,120\"");
    EXPECT_EQ(coords(1, 0), "shape=\"poly\" coords=\"50,20,50,120,55,120,55,20\"");
}

// Their sum passes the largest double; their shares are those of any equal values.
TEST_F(AreaLayerTest, PercentagesOfValuesNearTheLargestDouble) {
    addLayer(kCombinePercentage, {{1e308, 1e308}, {-1e308, 1e308}});
    EXPECT_EQ(coords(0, 0), "shape=\"poly\" coords=\"50,120,50,220,55,220,55,120\"");
    EXPECT_EQ(coords(1, 0), "shape=\"poly\" coords=\"50,20,50,120,55,120,55,20\"");
}

TEST_F(AreaLayerTest, ReversedAxisKeepsThePointIndices) {
    chart_->xAxis()->setReverse();
    addLayer(kCombineOverlay, {{50, 100, 50}});
    // Point 0 now lies at x pixel 150, point 1 at 140.
    EXPECT_EQ(coords(0, 0), "shape=\"poly\" coords=\"145,70,145,220,150,220,150,120\"");
}

TEST_F(AreaLayerTest, EmptyAndMissingDataDrawNothing) {
    addLayer(kCombineStack, {{}, {NoValue, NoValue}});
    EXPECT_EQ(coords(0, 0), "");
    EXPECT_EQ(coords(-1, 1), "");
    EXPECT_EQ(chart_->getLayer(0)->getImageCoor(1, 0, 0, 0), nullptr);
}

TEST_F(AreaLayerTest, StackedLabelsNeedRoomInTheirBand) {
    // Three points; the bands are 40 and 4 pixels thick, and the totals have labels of their own.
    // The texts of the chart, the axis labels included.
    const auto textCount = [](std::optional<int> minLabelSize) {
        std::unique_ptr<XYChart> chart = XYChart::create(300, 300);
        chart->setPlotArea(50, 20, 100, 200);
        chart->yAxis()->setLinearScale(0, 100, 10);
        AreaLayer* layer = chart->addAreaLayer(kCombineStack, 0);
        layer->addDataSet(Values{20, 20, 20});
        layer->addDataSet(Values{2, 2, 2});
        if (minLabelSize) {
            layer->setDataLabelStyle(nullptr, 8, kTextColor, 0);
            layer->setAggregateLabelStyle(nullptr, 8, kTextColor, 0);
            layer->setMinLabelSize(*minLabelSize);
        }
        chart->makeChart();
        const MemBlock block = chart->peekDrawArea()->outAGF();
        return occurrences(std::string_view(block.begin(), block.end()), "\nText(");
    };
    const int axisLabels = textCount(std::nullopt);
    const auto labelCount = [&](int minLabelSize) { return textCount(minLabelSize) - axisLabels; };
    EXPECT_EQ(labelCount(0), 9);
    EXPECT_EQ(labelCount(5), 6);
    // An 8-point label does not fit into 4 pixels, but fits into 40.
    EXPECT_EQ(labelCount(-1), 6);
    EXPECT_EQ(labelCount(50), 3);
}

TEST_F(AreaLayerTest, StackedSlabShowsItsEndWallBeforeABreak) {
    chart_->swapXY();
    AreaLayer* layer = chart_->addAreaLayer(kCombineStack, 8);
    layer->addDataSet(Values{12, 18, NoValue, 41}, 0xF59E0B);
    layer->addDataSet(Values{48, 44, NoValue, 31}, 0x0EA5E9);
    layer->setGapColor(kTransparent);
    chart_->makeChart();
    const MemBlock block = chart_->peekDrawArea()->outAGF();
    const std::string listing = "\n" + std::string(block.begin(), block.end());
    // Set 0: the top face from point 0 to point 1, the end walls at points 1 and 3, and the fill up to point 1. The
    // lone point 3 has no fill.
    EXPECT_EQ(occurrences(listing, "\nShape(0xf59e0b"), 4);
}

// Two areas share a depth of 8: set 1 lies 4 pixels right and up of its place, set 0 in front of it.
TEST_F(AreaLayerTest, SeparateAreasStepIntoTheDepth) {
    AreaLayer* layer = chart_->addAreaLayer(kCombineOverlay, 8);
    layer->addDataSet(Values{10, 10}, 0xFF0000);
    layer->addDataSet(Values{50, 50}, 0x0000FF);
    DrawArea& area = *chart_->makeChart();
    const int x0 = chart_->getXCoor(0);
    const int x1 = chart_->getXCoor(1);
    const int top = chart_->getYCoor(50);
    const int base = chart_->getYCoor(0);
    const int middle = (x0 + 4 + x1 + 4) / 2;
    const std::string expected = "shape=\"poly\" coords=\"" + std::to_string(x0 + 4) + "," + std::to_string(top - 4) +
                                 "," + std::to_string(x0 + 4) + "," + std::to_string(base - 4) + "," +
                                 std::to_string(middle) + "," + std::to_string(base - 4) + "," +
                                 std::to_string(middle) + "," + std::to_string(top - 4) + "\"";
    EXPECT_EQ(std::string(layer->getImageCoor(1, 0, 0, 0)), expected);
    EXPECT_EQ(area.getPixel(middle, base - 2), 0xFF0000U);
    EXPECT_EQ(area.getPixel(middle, top), 0x0000FFU);
}

// The segment across a missing value is filled in the gap colour, or left out where that is transparent.
TEST_F(AreaLayerTest, GapColourFillsTheBridge) {
    for (const Color gap : {Color{0x00FF00}, kTransparent, kSameAsMainColor}) {
        std::unique_ptr<XYChart> chart = XYChart::create(300, 300);
        chart->setPlotArea(50, 20, 100, 200);
        chart->xAxis()->setLinearScale(0, 10, 1);
        chart->yAxis()->setLinearScale(0, 100, 10);
        AreaLayer* layer = chart->addAreaLayer(Values{50, 50, NoValue, 50}, 0xFF0000);
        layer->setGapColor(gap);
        DrawArea& area = *chart->makeChart();
        // The segment from point 0 to point 1 spans x pixels 50 to 60, the one from point 1 to point 3 60 to 80.
        const Color background = area.getPixel(70, 30);
        const Color expected = gap == kTransparent ? background : gap == kSameAsMainColor ? 0xFF0000 : gap;
        EXPECT_EQ(area.getPixel(55, 205), 0xFF0000U) << std::hex << gap;
        EXPECT_EQ(area.getPixel(70, 205), expected) << std::hex << gap;
    }
}

TEST_F(AreaLayerTest, AbsurdValuesStillGiveAChart) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const int method : {kCombineOverlay, kCombineStack, kCombinePercentage, kCombineDepth}) {
        std::unique_ptr<XYChart> chart = XYChart::create(200, 200);
        AreaLayer* layer = chart->addAreaLayer(method, 8);
        layer->addDataSet(Values{nan, kInfinity, -kInfinity, 5, 1e300});
        layer->addDataSet(Values{-1e300, 3});
        layer->addDataSet(Values{});
        layer->setDataLabelFormat("{value}");
        layer->setAggregateLabelFormat("{value}");
        EXPECT_NE(chart->makeChart(), nullptr);
        EXPECT_EQ(layer->getImageCoor(0, 0, 0, 0), nullptr);
        chart->getHTMLImageMap("x");
    }
}

class SwappedAreaLayer : public AreaLayerTest {
protected:
    SwappedAreaLayer() : AreaLayerTest(true) {}
};

TEST_F(SwappedAreaLayer, HotSpotIsExchanged) {
    addLayer(kCombineOverlay, {{50, 100, 50}});
    chart_->makeChart();
    const char* area = chart_->getLayer(0)->getImageCoor(0, 1, 0, 0);
    ASSERT_NE(area, nullptr);
    // Point j lies at screen y 120 - 10 j, value v at screen x 50 + 2 v: the slice of point 1 runs from y 115 to 105
    // and from the base at x 50 to the point at (250, 110).
    EXPECT_EQ(std::string(area), "shape=\"poly\" coords=\"50,115,200,115,250,110,200,105,50,105,50,110\"");
}

// ---- The run itself, on a surface whose listing shows what it drew

class AreaRunTest : public testing::Test {
protected:
    /// The records of the listing so far whose name is `name`.
    int count(const std::string& name) {
        const MemBlock block = area_->outAGF();
        const std::string listing = "\n" + std::string(block.begin(), block.end());
        return occurrences(listing, "\n" + name + "(");
    }

    Ref<DrawArea> area_ = [] {
        Ref<DrawArea> area = DrawArea::create();
        area->setSize(200, 200, 0xFFFFFF);
        return area;
    }();
    SwapXYDrawer drawer_{*area_, false};
};

TEST_F(AreaRunTest, ColourChangeSplitsThePolygonAndDrawsOneLeftEdge) {
    AreaRun run(drawer_, 100, 0, 0);
    const BandPoint points[] = {{10, 50, 100}, {20, 40, 100}, {30, 60, 100}};
    run.advance(points[0]);
    ASSERT_TRUE(run.addPoint(points[1], 0xFF0000, 0x000000));
    run.advance(points[1]);
    run.addPoint(points[2], 0x00FF00, 0x000000);
    run.advance(points[2]);
    run.close(0x000000);
    EXPECT_EQ(count("Shape"), 2);
    // The left edge, the right edge and the floor.
    EXPECT_EQ(count("Line"), 3);
}

TEST_F(AreaRunTest, SharedXDrawsOnlyEdges) {
    AreaRun run(drawer_, 100, 0, 0);
    run.advance({10, 50, 100});
    const auto segment = run.addPoint({10, 30, 100}, 0xFF0000, 0x000000);
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->from, (BandPoint{10, 50, 100}));
    run.advance({10, 30, 100});
    run.close(0x000000);
    EXPECT_EQ(count("Shape"), 0);
}

TEST_F(AreaRunTest, FlatRunDrawsNoFaces) {
    AreaRun run(drawer_, 100, 0, 0);
    run.topFace(10, 10, 0xFF0000, 0);
    run.advance({10, 50, 100});
    run.topFace(20, 150, 0xFF0000, 0);
    run.floorFace(20, 150, 0xFF0000, 0);
    run.closeDepth(100, 0xFF0000, 0);
    EXPECT_EQ(count("Shape"), 0);
    EXPECT_EQ(count("Line"), 0);
}

TEST_F(AreaRunTest, BandBelowItsFloorGetsOneFloorFace) {
    // The depth points up the screen, so the floor's face shows where the band hangs below it.
    AreaRun run(drawer_, 100, 5, -5);
    run.floorFace(10, 80, 0xFF0000, 0);
    run.advance({10, 80, 100});
    run.floorFace(20, 120, 0xFF0000, 0);
    run.advance({20, 120, 100});
    const int before = count("Shape");
    run.floorFace(30, 80, 0xFF0000, 0);
    // From the crossing at x 15 to the one at x 25.
    EXPECT_EQ(count("Shape") - before, 1);
}

}  // namespace
}  // namespace qlx
