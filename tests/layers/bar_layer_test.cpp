#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/effects.h"
#include "engine/base/symbol_codes.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/xy/bar_layer.h"
#include "engine/chart/xy/line_layer.h"
#include "engine/chart/xy/plot_area.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/bar/bar_shape.h"
#include "tests/support/small_stack.h"

namespace qlx {
namespace {

using Values = std::vector<double>;

class BarLayerTest : public testing::Test {
protected:
    BarLayerTest() {
        chart_->setPlotArea(50, 20, 200, 200);
        chart_->yAxis()->setLinearScale(0, 100, 10);
    }

    BarLayer& addBars(int combineMethod, std::initializer_list<Values> sets) {
        BarLayer* layer = chart_->addBarLayer(combineMethod, 0);
        for (const Values& values : sets) layer->addDataSet(values);
        return *layer;
    }

    std::string coords(Layer& layer, int dataSet, int point) {
        const char* area = layer.getImageCoor(dataSet, point, 0, 0);
        return area ? area : "";
    }

    std::unique_ptr<XYChart> chart_ = XYChart::create(300, 300);
};

TEST_F(BarLayerTest, HotSpotsExistOnlyForPaintedValues) {
    BarLayer& bars = addBars(kCombineStack, {{10, 20}});
    // Before the chart is drawn there is nothing to outline.
    EXPECT_EQ(coords(bars, 0, 0), "");
    chart_->makeChart();
    EXPECT_NE(coords(bars, 0, 1), "");
    // A set added once the bars are painted has no outline either.
    bars.addDataSet(Values{5, 5});
    EXPECT_EQ(coords(bars, 1, 0), "");
    EXPECT_EQ(coords(bars, 0, 2), "");
}

// An axis scaled to them reaches past values whose range passes the largest double, and the bars stay inside the plot
// area as smaller ones do. The labels, which tell the values apart, are hidden.
TEST(FarBars, DrawAsNearerOnes) {
    const auto chartOf = [](double value, bool indented) {
        auto chart = XYChart::create(300, 250);
        chart->setPlotArea(50, 20, 200, 200);
        chart->yAxis()->setLabelStyle("", 8, kTransparent);
        chart->yAxis()->setIndent(indented);
        chart->addBarLayer(Values{0.5 * value, value, -value}, 0x3366CC);
        chart->makeChart();
        return chart;
    };
    for (const bool indented : {false, true}) {
        const auto far = chartOf(1e308, indented);
        EXPECT_TRUE(far->makeChart()->getPixels().toVector() ==
                    chartOf(1e300, indented)->makeChart()->getPixels().toVector());
        // The scale runs from -1.5e308 at the bottom to 1.5e308 at the top.
        EXPECT_NEAR(far->yCoorToValue(120), 0, 1e296);
        EXPECT_NEAR(far->yCoorToValue(20), 1.5e308, 1e296);
    }
    // A stack that passes the largest double ends there, at the top of the plot area.
    const auto chart = XYChart::create(300, 250);
    chart->setPlotArea(50, 20, 200, 200);
    BarLayer* stack = chart->addBarLayer(kCombineStack);
    stack->addDataSet(Values{1e308});
    stack->addDataSet(Values{1e308});
    chart->makeChart();
    const char* area = stack->getImageCoor(1, 0, 0, 0);
    ASSERT_NE(area, nullptr);
    int left = 0, top = 0, right = 0, bottom = 0;
    std::sscanf(area, R"(shape="rect" coords="%d,%d,%d,%d")", &left, &top, &right, &bottom);
    EXPECT_EQ(top, 20) << area;
}

TEST_F(BarLayerTest, ReplacedShapeLeavesPaintedBarsIntact) {
    // In 3D the outline follows the shape.
    BarLayer& bars = *chart_->addBarLayer(kCombineOverlay, 8);
    bars.addDataSet(Values{10, 20});
    const int triangle[] = {-500, 0, 500, 0, 0, 1000};
    bars.setBarShape(IntArray(triangle), -1, -1);
    chart_->makeChart();
    const std::string before = coords(bars, 0, 1);
    const int square[] = {-500, 0, 500, 0, 500, 1000, -500, 1000};
    bars.setBarShape(IntArray(square), -1, -1);
    bars.setBarShape(kCircleShape, -1, -1);
    // The painted bars keep the shape that they were painted with.
    EXPECT_EQ(coords(bars, 0, 1), before);
    EXPECT_NE(before, "");
}

TEST_F(BarLayerTest, ShortShapeArraysAreShadedCylinders) {
    // The fourth number, where there is one, says whether a cylinder is shaded: 0 shades it.
    const auto shaded = [](std::vector<int> coordinates) { return BarShape(IntArray(coordinates)).isShadedCylinder(); };
    EXPECT_TRUE(shaded({1}));
    EXPECT_TRUE(shaded({1, 2, 3}));
    EXPECT_TRUE(shaded({1, 2, 3, 0}));
    EXPECT_FALSE(shaded({0, 0, 0, 1}));
    EXPECT_FALSE(shaded({0, 0, 0, 0, 0, 0}));
    for (const Values& shape : {Values{1}, Values{1, 2}, Values{1, 2, 3}, Values{0, 0, 0, 1}}) {
        std::unique_ptr<XYChart> chart = XYChart::create(300, 300);
        BarLayer* bars = chart->addBarLayer(Values{10, 20, 30}, 0x3366CC, "bars", 6);
        std::vector<int> coordinates(shape.begin(), shape.end());
        bars->setBarShape(IntArray(coordinates), -1, 1);
        EXPECT_NE(chart->makeChart(), nullptr);
        EXPECT_NE(bars->getImageCoor(0, 1, 0, 0), nullptr);
    }
}

// The legend key of 2D cylinders is lit across its width, like the bars; that of plain bars is flat. The key stands at
// (15, 17) to (24, 26).
TEST_F(BarLayerTest, TheKeyOfFlatCylindersIsLitAcross) {
    constexpr Color kColor = 0x3366CC;
    for (const bool cylinder : {false, true}) {
        std::unique_ptr<XYChart> chart = XYChart::create(300, 300);
        chart->setPlotArea(50, 60, 200, 200);
        chart->addLegend(5, 5);
        BarLayer* bars = chart->addBarLayer(Values{10, 20, 30}, kColor, "bars", 0);
        if (cylinder) bars->setBarShape(kCircleShape);
        DrawArea* area = chart->makeChart();
        EXPECT_EQ(area->getPixel(16, 21) != area->getPixel(20, 21), cylinder);
        EXPECT_EQ(area->getPixel(16, 18), area->getPixel(16, 25)) << cylinder;
        if (!cylinder) {
            EXPECT_EQ(area->getPixel(20, 21), kColor);
        }
    }
}

TEST_F(BarLayerTest, ShapeKeysDoNotAlias) {
    // The outline of group 1's bar at item 1, in 3D, where it follows the bar's shape.
    const auto outlineWithTriangleAt = [this](std::optional<std::pair<int, int>> key) {
        std::unique_ptr<XYChart> chart = XYChart::create(300, 300);
        chart->setPlotArea(50, 20, 200, 200);
        chart->yAxis()->setLinearScale(0, 100, 10);
        BarLayer* bars = chart->addBarLayer(kCombineStack, 8);
        bars->addDataGroup("first");
        bars->addDataSet(Values{10, 10, 10});
        bars->addDataGroup("second");
        bars->addDataSet(Values{20, 20, 20});
        const int triangle[] = {-500, 0, 500, 0, 0, 1000};
        if (key) bars->setBarShape(IntArray(triangle), key->first, key->second);
        chart->makeChart();
        return coords(*bars, 1, 1);
    };
    const std::string plain = outlineWithTriangleAt(std::nullopt);
    EXPECT_NE(outlineWithTriangleAt(std::pair(1, 1)), plain);
    // Keyed as (group << 20) | item, this was also the key of group 1 and item 1.
    EXPECT_EQ(outlineWithTriangleAt(std::pair(0, (1 << 20) + 1)), plain);
}

// A bar 149 pixels wide, 10 deep, from 240 up to 140: its front faces straight ahead, its right side is half as bright
// and its top 0.85 as bright. Its outline is the front chain at the base, then the top face.
TEST_F(BarLayerTest, A3DBarShowsItsFacesInTheirBrightness) {
    chart_->setPlotArea(50, 40, 200, 200);
    BarLayer& bars = *chart_->addBarLayer(kCombineStack, 10);
    bars.addDataSet(Values{50}, 0x808080);
    bars.setBorderColor(kTransparent, 0);
    DrawArea& area = *chart_->makeChart();
    EXPECT_EQ(coords(bars, 0, 0), R"(shape="poly" coords="75,240,224,240,234,230,234,130,85,130,75,140")");
    EXPECT_EQ(area.getPixel(150, 190), 0x808080U);
    EXPECT_EQ(area.getPixel(229, 190), 0x404040U);
    // 0.85 x 128 = 108.8
    const Color top = area.getPixel(150, 135);
    EXPECT_NEAR(top & 0xFF, 108.8, 1);
    EXPECT_EQ(top, (top & 0xFF) * 0x010101U);
}

// Without arguments the end corners take an automatic radius, (t + 4) / 8 = 4 for bars t = 29 wide, and the base
// corners stay square; with two radii the first rounds the end and the second the base.
TEST_F(BarLayerTest, RoundedCornersAtTheEndAndTheBase) {
    constexpr Color kGrey = 0x808080;
    constexpr Color kWhite = 0xFFFFFF;
    for (const bool baseToo : {false, true}) {
        chart_ = XYChart::create(300, 300);
        chart_->setPlotArea(50, 20, 200, 200)->setGridColor(kTransparent, kTransparent);
        chart_->yAxis()->setLinearScale(-100, 100, 10);
        BarLayer& bars = *chart_->addBarLayer(kCombineSide, 0);
        bars.addDataSet(Values{60, -60}, kGrey);
        bars.setBorderColor(kTransparent, 0);
        bars.setBarWidth(30);
        if (baseToo) {
            bars.setRoundedCorners(4, 4);
        } else {
            bars.setRoundedCorners();
        }
        DrawArea& area = *chart_->makeChart();
        for (const int point : {0, 1}) {
            int left = 0, top = 0, right = 0, bottom = 0;
            std::sscanf(coords(bars, 0, point).c_str(), R"(shape="rect" coords="%d,%d,%d,%d")", &left, &top, &right,
                        &bottom);
            ASSERT_EQ(right - left, 29);
            // The value end is at the top of the rising bar and at the bottom of the falling one.
            const int end = point == 0 ? top : bottom;
            const int base = point == 0 ? bottom : top;
            EXPECT_EQ(area.getPixel(left, end), kWhite) << point;
            EXPECT_EQ(area.getPixel(right, end), kWhite) << point;
            EXPECT_NE(area.getPixel(left + 3, end), kGrey) << point;
            EXPECT_EQ(area.getPixel(left + 4, end), kGrey) << point;
            EXPECT_EQ(area.getPixel(left, base) == kGrey, !baseToo) << point;
            EXPECT_EQ(area.getPixel(right, base) == kGrey, !baseToo) << point;
        }
    }
}

// A bar lighting code shades a bar from its start brightness at the bottom to its end brightness at the top, flat or
// with depth.
TEST_F(BarLayerTest, BarLightingRunsUpTheBar) {
    for (const int depth : {0, 10}) {
        chart_ = XYChart::create(300, 300);
        chart_->setPlotArea(50, 40, 200, 200);
        chart_->yAxis()->setLinearScale(0, 100, 10);
        BarLayer& bars = *chart_->addBarLayer(kCombineSide, depth);
        bars.addDataSet(Values{80}, 0x808080);
        bars.setBorderColor(kTransparent, barLighting(0.5, 1.5));
        DrawArea& area = *chart_->makeChart();
        // The bar runs from y = 240 up to 80 around x = 150.
        const auto grey = [&](int y) { return static_cast<int>(area.getPixel(140, y) & 0xFF); };
        EXPECT_GT(grey(90), 0x80) << depth;
        EXPECT_LT(grey(230), 0x80) << depth;
        EXPECT_GT(grey(90), grey(160)) << depth;
        EXPECT_GT(grey(160), grey(230)) << depth;
    }
}

// Where bars lie along x. The x axis has 50 pixels a unit and no indent: x = 0 lies at pixel 75, 1 at 125, and the plot
// area runs from 50 to 250.
class BarGeometryTest : public BarLayerTest {
protected:
    BarGeometryTest() { restart(); }

    /// A chart is drawn only once: each case has a new one.
    void restart(bool reversed = false) {
        chart_ = XYChart::create(300, 300);
        chart_->setPlotArea(50, 20, 200, 200);
        chart_->yAxis()->setLinearScale(0, 100, 10);
        chart_->xAxis()->setIndent(false);
        chart_->xAxis()->setLinearScale(reversed ? 3.5 : -0.5, reversed ? -0.5 : 3.5, 1);
    }

    using Spans = std::vector<std::pair<int, int>>;

    /// The left and right edges of the outlines of some values, once the chart is drawn; the top and bottom ones for a
    /// swapped chart.
    Spans spans(BarLayer& layer, const std::vector<std::pair<int, int>>& values, bool swapped = false) {
        chart_->makeChart();
        Spans result;
        for (const auto& [dataSet, point] : values) {
            const std::string area = coords(layer, dataSet, point);
            int left = -1;
            int top = 0;
            int right = -1;
            int bottom = 0;
            std::sscanf(area.c_str(), R"(shape="rect" coords="%d,%d,%d,%d")", &left, &top, &right, &bottom);
            result.push_back(swapped ? std::pair(top, bottom) : std::pair(left, right));
        }
        return result;
    }

    static constexpr double kTouching = -1.7e-100;
    const Values uneven_{0.1, 1, 2.5, 2.9};
};

// The bar slot of 200 / 4 pixels, of which 75 % make a bar of 37 pixels around x = 1.
TEST_F(BarGeometryTest, BarWidthFollowsTheGapOrIsFixed) {
    BarLayer& plain = addBars(kCombineOverlay, {{10, 20, 30, 40}});
    EXPECT_EQ(spans(plain, {{0, 1}}), (Spans{{107, 143}}));

    // Three sub-bars of 37 / 3.4 pixels, spread 3 pixels apart.
    const std::initializer_list<Values> three{{10, 20, 30, 40}, {10, 20, 30, 40}, {10, 20, 30, 40}};
    restart();
    EXPECT_EQ(spans(addBars(kCombineSide, three), {{0, 1}, {1, 1}, {2, 1}}),
              (Spans{{107, 116}, {120, 129}, {133, 142}}));

    restart();
    BarLayer& fixed = addBars(kCombineSide, three);
    fixed.setBarWidth(30, 8);
    EXPECT_EQ(spans(fixed, {{0, 1}, {1, 1}, {2, 1}}), (Spans{{110, 117}, {121, 128}, {132, 139}}));

    // x from -5 to 1 in 3 steps: 0.75 x 450 / 3 = 112 pixels. A bar left of the plot area, or without x, is not made.
    restart();
    BarLayer& outside = addBars(kCombineOverlay, {{10, 20, 30}});
    const Values x{-5, 1};
    outside.setXData(DoubleArray(x));
    EXPECT_EQ(spans(outside, {{0, 0}, {0, 1}, {0, 2}}), (Spans{{-1, -1}, {69, 180}, {-1, -1}}));

    // 20 pixels that the sub-bars share by the 0.2 gap rule: 9 pixels each, 2 apart.
    restart();
    BarLayer& pair = addBars(kCombineSide, {{10, 20, 30, 40}, {10, 20, 30, 40}});
    pair.setBarWidth(20, -1);
    EXPECT_EQ(spans(pair, {{0, 1}, {1, 1}}), (Spans{{115, 123}, {126, 134}}));
}

// A layer aligned to a data set of a layer of bars moves by the distance of that data set's sub-bar from the middle
// of its bar: k - (m - 1) / 2 pitches (a sub-bar and a gap) for sub-bar k of m, rounded half up. Two sub-bars share the
// 37 pixels of a bar as 37 / 2.2 = 16 pixels, 5 apart, a pitch of 21, so that they lie -10.5 and 10.5 pixels from the
// middle, which round to -10 and 11. Three sub-bars are 37 / 3.4 = 10 pixels wide and (37 - 30) / 2 = 3 apart, so
// that the first and the last lie 13 pixels from the middle.
TEST_F(BarGeometryTest, SubBarsAlignedToTheirOwnLayerOrToEachOtherEnd) {
    const Values values{10, 20, 30, 40};
    // The bar at x = 1, centred on 125 - 10 = 115 or 125 + 11 = 136, starts 37 / 2 = 18 pixels left of it: its
    // sub-bars span 16 pixels from there and from 21 pixels further on.
    for (const auto& [dataSet, expected] :
         {std::pair(0, Spans{{97, 112}, {118, 133}}), std::pair(1, Spans{{118, 133}, {139, 154}})}) {
        restart();
        BarLayer& own = addBars(kCombineSide, {values, values});
        own.alignLayer(&own, dataSet);
        EXPECT_EQ(spans(own, {{0, 1}, {1, 1}}), expected) << dataSet;
    }

    // Each takes its offset from the other's layout, which does not depend on where the other's bars lie; a second
    // alignment replaces the first. The pair is centred on 125 + 13 = 138 and starts at 120; the triple is centred on
    // 125 - 10 = 115, starts at 97, and its sub-bars fill 3 x 10 + 2 x 3 = 36 of its 37 pixels from the left.
    restart();
    BarLayer& pair = addBars(kCombineSide, {values, values});
    BarLayer& triple = addBars(kCombineSide, {values, values, values});
    pair.alignLayer(&pair, 1);
    pair.alignLayer(&triple, 2);
    triple.alignLayer(&pair, 0);
    EXPECT_EQ(spans(pair, {{0, 1}, {1, 1}}), (Spans{{120, 135}, {141, 156}}));
    EXPECT_EQ(spans(triple, {{0, 1}, {1, 1}, {2, 1}}), (Spans{{97, 106}, {110, 119}, {123, 132}}));
}

// Each layer of a chain takes its offset from the layer before, which aligns to the second of two sub-bars: 11 pixels,
// as above, whatever the other layers' offsets. A program makes the chain as long as it likes. Its offsets were found
// by a recursion as deep, which overflowed the stack of a host's thread long before this length.
TEST_F(BarGeometryTest, AChainOfAlignedLayersOfAnyLengthIsAlignedOnTheStackOfAHostThread) {
    constexpr int kLength = 20'000;
    const Values values{10, 20, 30, 40};
    BarLayer* first = &addBars(kCombineSide, {values, values});
    BarLayer* last = first;
    for (int i = 1; i < kLength; ++i) {
        BarLayer& next = addBars(kCombineSide, {values, values});
        next.alignLayer(last, 1);
        last = &next;
    }
    chart_->layout();
    int lastCentre = 0;
    test::runOnStackOf(test::kHostThreadStack, [&] { lastCentre = last->getXCoor(1); });
    EXPECT_EQ(lastCentre, 136);
    EXPECT_EQ(first->getXCoor(1), 125);
}

// An overlap of half a sub-bar: 37 / 2 = 18 pixels each, (37 - 54) / 2 = -8 apart.
TEST_F(BarGeometryTest, OverlappingSubBarsShareTheBarWidth) {
    BarLayer& side = *chart_->addBarLayer(kCombineSide, 0);
    const Color colors[] = {0xFF0000, 0x00FF00, 0x0000FF};
    for (const Color color : colors) side.addDataSet(Values{10, 20, 30, 40}, color);
    side.setBorderColor(kTransparent, 0);
    side.setOverlapRatio(0.5, true);
    EXPECT_EQ(spans(side, {{0, 1}, {1, 1}, {2, 1}}), (Spans{{107, 124}, {117, 134}, {127, 144}}));
    // The first sub-bar is painted last, so it covers the others.
    DrawArea& area = *chart_->peekDrawArea();
    EXPECT_EQ(area.getPixel(120, 200), colors[0]);
    EXPECT_EQ(area.getPixel(130, 200), colors[1]);
    EXPECT_EQ(area.getPixel(140, 200), colors[2]);
}

// The bars meet halfway between the x values; the outer edges lie half the mean step outward, and go on to the plot
// area's edge within a fifth of the bar width (46 / 5 pixels) of it.
TEST_F(BarGeometryTest, TouchingBarsMeetHalfwayAndSnapToThePlotEdges) {
    BarLayer& bars = addBars(kCombineOverlay, {{10, 20, 30, 40}});
    bars.setXData(DoubleArray(uneven_));
    bars.setBarGap(kTouching, NoValue);
    EXPECT_EQ(spans(bars, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}), (Spans{{50, 103}, {103, 163}, {163, 210}, {210, 250}}));

    // On a reversed axis x = 0.1 lies at pixel 220 and 2.9 at 80.
    restart(true);
    BarLayer& reversed = addBars(kCombineOverlay, {{10, 20, 30, 40}});
    reversed.setXData(DoubleArray(uneven_));
    reversed.setBarGap(kTouching, NoValue);
    EXPECT_EQ(spans(reversed, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}), (Spans{{198, 250}, {138, 198}, {90, 138}, {50, 90}}));

    // Swapped, x runs up from pixel 220 to 20 of the layer's frame: the bar of the first x snaps to the bottom.
    restart();
    chart_->swapXY(true);
    BarLayer& swapped = addBars(kCombineOverlay, {{10, 20, 30, 40}});
    swapped.setXData(DoubleArray(uneven_));
    swapped.setBarGap(kTouching, NoValue);
    EXPECT_EQ(spans(swapped, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, true),
              (Spans{{168, 220}, {108, 168}, {60, 108}, {20, 60}}));

    // Less than a pixel for each of 400 bars: they are one pixel wide, and do not touch.
    restart();
    chart_->xAxis()->setLinearScale(-0.5, 399.5, 100);
    BarLayer& crowded = addBars(kCombineOverlay, {Values(400, 10)});
    crowded.setBarGap(kTouching, NoValue);
    EXPECT_EQ(spans(crowded, {{0, 10}}), (Spans{{55, 55}}));
}

// A line aligned to the last of three side-by-side sub-bars lies 13 pixels (a sub-bar and a gap) right of x.
TEST_F(BarGeometryTest, AlignedLayerFollowsTheSubBarAsDrawn) {
    const auto alignedX = [this](bool askEarly, int barWidth, double barGap = 0.25, double subBarGap = 0.2) {
        restart();
        BarLayer& side = addBars(kCombineSide, {{10, 20, 30, 40}, {10, 20, 30, 40}, {10, 20, 30, 40}});
        side.setBarGap(barGap, subBarGap);
        if (barWidth > 0) side.setBarWidth(barWidth, 8);
        LineLayer* line = chart_->addLineLayer(Values{10, 20, 30, 40});
        line->alignLayer(&side, 2);
        if (askEarly) line->getXCoor(1);
        chart_->makeChart();
        return line->getXCoor(1);
    };
    EXPECT_EQ(alignedX(false, 0), 125 + 13);
    // Sub-bars of 8 pixels, 3 apart.
    EXPECT_EQ(alignedX(false, 30), 125 + 11);
    // Touching bars share the slot of 50 pixels, touching sub-bars the bar of 37: a third of either.
    EXPECT_EQ(alignedX(false, 0, kTouching), 125 + 17);
    EXPECT_EQ(alignedX(false, 0, 0.25, kTouching), 125 + 12);
    // Asked before the chart is laid out.
    EXPECT_EQ(alignedX(true, 0), 125 + 13);
}

// Over a y axis of 2 pixels a unit, the segments of one bar along the value axis, as top and bottom pixel.
TEST_F(BarGeometryTest, CombineMethodsBuildTheSegments) {
    struct Case {
        int method;
        double lowest;
        std::vector<Values> sets;
        Spans expected;
    };
    const double none = NoValue;
    // 0 lies at pixel 120 on an axis from -50, at 220 on one from 0.
    const Case cases[] = {
        // The positive and the negative totals grow apart from the base line.
        {kCombineStack, -50, {{30}, {-20}, {10}, {none}}, {{60, 120}, {120, 160}, {40, 60}, {-1, -1}}},
        // Each value reaches out from the next smaller one.
        {kCombineOverlay, -50, {{10}, {30}, {-20}}, {{100, 120}, {60, 100}, {120, 160}}},
        {kCombinePercentage, 0, {{1}, {none}, {3}}, {{170, 220}, {-1, -1}, {20, 170}}},
        // Values whose sum passes the largest double.
        {kCombinePercentage, 0, {{1e308}, {none}, {-1e308}}, {{120, 220}, {-1, -1}, {20, 120}}},
        // Zeros share the bar evenly.
        {kCombinePercentage, 0, {{0}, {0}, {0}, {0}}, {{170, 220}, {120, 170}, {70, 120}, {20, 70}}},
    };
    for (const Case& test : cases) {
        restart();
        chart_->yAxis()->setLinearScale(test.lowest, test.lowest + 100, 10);
        BarLayer* bars = chart_->addBarLayer(test.method, 0);
        std::vector<std::pair<int, int>> values;
        for (const Values& set : test.sets) {
            values.emplace_back(countOf(values), 0);
            bars->addDataSet(set);
        }
        chart_->makeChart();
        Spans tops;
        for (const auto& [dataSet, point] : values) {
            const std::string area = coords(*bars, dataSet, point);
            int left = 0;
            int top = -1;
            int right = 0;
            int bottom = -1;
            std::sscanf(area.c_str(), R"(shape="rect" coords="%d,%d,%d,%d")", &left, &top, &right, &bottom);
            tops.emplace_back(top, bottom);
        }
        EXPECT_EQ(tops, test.expected) << "combine method " << test.method;
    }
}

// The total label of an overlay shows in the colour of the value that it names: the later of two equal largest values,
// the first of two equal smallest negative ones.
TEST_F(BarGeometryTest, OverlayTotalsTakeTheColourOfTheirValue) {
    const auto totalColors = [this](const Values& values) {
        restart();
        chart_->yAxis()->setLinearScale(-50, 50, 10);
        BarLayer* bars = chart_->addBarLayer(kCombineOverlay, 0);
        const Color colors[] = {0xFF0000, 0x00FF00, 0x0000FF};
        for (std::size_t i = 0; i < values.size(); ++i) bars->addDataSet(Values{values[i]}, colors[i]);
        bars->setAggregateLabelStyle(nullptr, 8, kSameAsMainColor, 0);
        chart_->makeChart();
        const MemBlock block = chart_->peekDrawArea()->outAGF();
        const std::string listing(block.begin(), block.end());
        std::vector<std::string> texts;
        for (std::size_t at = listing.find("\nText("); at != std::string::npos; at = listing.find("\nText(", at + 1)) {
            texts.push_back(listing.substr(at + 1, listing.find('\n', at + 1) - at - 1));
        }
        return texts;
    };
    // The totals come before the axis labels.
    const std::vector<std::string> positive = totalColors({20, 20, -30});
    EXPECT_THAT(positive.at(0), testing::AllOf(testing::HasSubstr("\"20\""), testing::EndsWith("0x00ff00)")));
    EXPECT_THAT(positive.at(1), testing::AllOf(testing::HasSubstr("\"-30\""), testing::EndsWith("0x0000ff)")));
    const std::vector<std::string> negative = totalColors({-20, -20, 10});
    EXPECT_THAT(negative.at(0), testing::AllOf(testing::HasSubstr("\"10\""), testing::EndsWith("0x0000ff)")));
    EXPECT_THAT(negative.at(1), testing::AllOf(testing::HasSubstr("\"-20\""), testing::EndsWith("0xff0000)")));
}

}  // namespace
}  // namespace qlx
