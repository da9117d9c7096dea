#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/alignment.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/xy/data_set.h"
#include "engine/chart/xy/line_layer.h"
#include "engine/chart/xy/spline_layer.h"
#include "engine/chart/xy/step_line_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/line/cardinal_spline.h"
#include "engine/layers/line/line_outlines.h"
#include "engine/layers/line/multi_line.h"
#include "engine/layers/line/step_line.h"

namespace qlx {
namespace {

using Values = std::vector<double>;
using Points = std::vector<std::pair<double, double>>;

Points pointsOf(const MultiLine& line) {
    Points points;
    for (const LinePoint& point : line.points()) points.emplace_back(point.at.x, point.at.y);
    return points;
}

template <class Line>
Line lineThrough(const Points& points) {
    Line line;
    for (int i = 0; i < countOf(points); ++i) line.addPoint({points[i].first, points[i].second}, i);
    return line;
}

TEST(StepLine, TheAlignmentPlacesTheSteps) {
    const Points data{{0, 10}, {10.4, 19.6}, {20, 15}};
    const struct {
        int alignment;
        Points staircase;
    } cases[] = {
        {kLeft, {{0, 10}, {10, 10}, {10, 20}, {20, 20}, {20, 15}}},
        {kRight, {{0, 10}, {0, 20}, {10, 20}, {10, 15}, {20, 15}}},
        {kCenter, {{0, 10}, {5, 10}, {5, 20}, {15, 20}, {15, 15}, {20, 15}}},
        {0, {{0, 10}, {0, 20}, {10, 20}, {10, 15}, {20, 15}}},
    };
    for (const auto& c : cases) {
        auto line = lineThrough<StepLine>(data);
        line.setAlignment(c.alignment);
        line.finish({});
        EXPECT_EQ(pointsOf(line), c.staircase) << c.alignment;
    }
    // A line steps at the next point until it is told otherwise.
    auto unset = lineThrough<StepLine>(data);
    unset.finish({});
    EXPECT_EQ(pointsOf(unset), cases[0].staircase);
    auto single = lineThrough<StepLine>({{3, 4}});
    single.finish({});
    EXPECT_EQ(pointsOf(single), (Points{{3, 4}}));
}

TEST(MultiLine, GetYInterpolatesInEitherDirection) {
    for (const bool descending : {false, true}) {
        MultiLine line;
        line.addGap();
        EXPECT_TRUE(line.points().empty());
        const Points points = descending ? Points{{60, 50}, {40, 30}, {20, 10}} : Points{{20, 10}, {40, 30}, {60, 50}};
        for (const auto& [x, y] : points) {
            line.addPoint({x, y}, 0);
            if (line.points().size() == 1) line.addGap();
        }
        line.finish({10, 5});
        // Measured from (10, 5); the segment's first point tells whether it bridges a gap.
        EXPECT_EQ(line.getY(20), 15) << descending;
        EXPECT_EQ(line.lastGap(), !descending);
        EXPECT_EQ(line.getY(descending ? 50 : 10), descending ? 45 : 5);
        EXPECT_TRUE(line.lastGap());
        EXPECT_EQ(line.getY(9), NoValue) << descending;
        EXPECT_EQ(line.getY(51), NoValue) << descending;
    }
}

TEST(CardinalSpline, PassesThroughItsPointsWithCatmullRomTangents) {
    auto straight = lineThrough<CardinalSpline>({{0, 0}, {10, 10}});
    straight.finish({});
    EXPECT_EQ(pointsOf(straight), (Points{{0, 0}, {10, 10}}));

    auto curve = lineThrough<CardinalSpline>({{0, 100}, {100, 0}, {200, 100}, {300, 0}});
    curve.setSettings({.visibleCorner = {400, 400}});
    curve.finish({});
    const Points points = pointsOf(curve);
    ASSERT_GT(points.size(), 8U);
    EXPECT_EQ(points.front(), (std::pair(0.0, 100.0)));
    EXPECT_EQ(points.back(), (std::pair(300.0, 0.0)));
    // The middle segment has tangents (100, 0) at both ends, so its midpoint is (150, 50) exactly.
    EXPECT_TRUE(std::ranges::find(points, std::pair(150.0, 50.0)) != points.end());
    // The points lie on the chord where it is straight enough: no point leaves the box by more than the overshoot.
    for (const auto& [x, y] : points) EXPECT_TRUE(y >= -20 && y <= 120) << x << " " << y;
}

double distanceToSegment(LinePos at, LinePos start, LinePos end) {
    const LinePos along = end - start;
    const double t = std::clamp((at - start).dot(along) / along.dot(along), 0.0, 1.0);
    return (at - (start + along * t)).length();
}

bool encloses(const LineOutline& outline, LinePos at) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const LinePos a = outline[i];
        const LinePos b = outline[j];
        if ((a.y > at.y) != (b.y > at.y) && at.x < a.x + (at.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

// A turn sharper than about 91 degrees is bevelled: the outline stays within the half width of the line and still
// covers the point. A right angle is mitred, its corner the half width from both edges.
TEST(LineOutlines, SharpTurnsAreBevelledWithinTheHalfWidth) {
    constexpr double kHalfWidth = 5;
    for (const double degrees : {100.0, 130.0, 150.0, 170.0, 178.0}) {
        const double turn = degrees * std::numbers::pi / 180;
        const LineJoint joint{{-50, 0}, {0, 0}, {50 * std::cos(turn), 50 * std::sin(turn)}};
        const LineOutline outline = jointOutline(joint, kHalfWidth);
        ASSERT_FALSE(outline.empty()) << degrees;
        for (const LinePos corner : outline) {
            const double distance = std::min(distanceToSegment(corner, joint.before, joint.at),
                                             distanceToSegment(corner, joint.at, joint.after));
            EXPECT_LE(distance, kHalfWidth + 1e-9) << degrees;
        }
        EXPECT_TRUE(encloses(outline, {0.01, 0.01})) << degrees;
    }
    const LineOutline mitred = jointOutline({{-50, 0}, {0, 0}, {0, 50}}, kHalfWidth);
    EXPECT_TRUE(std::ranges::any_of(mitred, [](LinePos corner) { return (corner - LinePos{5, -5}).length() < 1e-9; }));
}

// A joint whose second half turns back across the depth covers what both halves sweep, and nothing beyond.
TEST(LineOutlines, AJointThatTurnsBackAcrossTheDepthCoversBothSweeps) {
    const LinePos depth{10, -10};
    const LineJoint joint{{0, 0}, {40, -20}, {20, -40}};
    const LineOutline outline = sweptOutline(joint, depth);
    for (const auto& [from, to] : {std::pair(joint.before, joint.at), std::pair(joint.at, joint.after)}) {
        for (const double t : {0.25, 0.5, 0.75}) {
            EXPECT_TRUE(encloses(outline, from + (to - from) * 0.5 + depth * t)) << t;
            EXPECT_TRUE(encloses(outline, from + (to - from) * t + depth * 0.5)) << t;
        }
    }
    // Both halves sweep over (42, -25), which an outline that ran round the joint once would leave out.
    EXPECT_TRUE(encloses(outline, {42, -25}));
    EXPECT_FALSE(encloses(outline, joint.at + depth * 1.5));
    EXPECT_FALSE(encloses(outline, joint.before - depth * 0.5));
}

/// Three points at x = 0, 1, 2 on a plot 200 wide from x = 50: their pixels are 50, 150 and 250.
class LineHotSpots : public testing::Test {
protected:
    LineHotSpots() {
        chart_->setPlotArea(50, 20, 200, 200);
        chart_->xAxis()->setLinearScale(0, 2, 1);
        chart_->yAxis()->setLinearScale(0, 100, 10);
    }

    std::string coords(Layer& layer, int dataSet, int point) {
        chart_->layout();
        const char* area = layer.getImageCoor(dataSet, point, 0, 0);
        return area ? area : "";
    }

    std::unique_ptr<XYChart> chart_ = XYChart::create(300, 300);
};

TEST_F(LineHotSpots, AStraightLineGivesABandBetweenTheMidpoints) {
    for (const int width : {10, 9}) {
        chart_ = XYChart::create(300, 300);
        chart_->setPlotArea(50, 20, 200, 200);
        chart_->xAxis()->setLinearScale(0, 2, 1);
        chart_->yAxis()->setLinearScale(0, 100, 10);
        LineLayer* layer = chart_->addLineLayer(Values{50, 50, 50});
        layer->setImageMapWidth(width);
        EXPECT_EQ(coords(*layer, 0, 1), R"(shape="poly" coords="100,115,150,115,200,115,200,125,150,125,100,125")")
            << width;
    }
}

// Swapped, x runs up from 220 to 20 and y right from 50: the same band, exchanged.
TEST_F(LineHotSpots, ASwappedBandIsExchanged) {
    chart_->swapXY();
    LineLayer* layer = chart_->addLineLayer(Values{50, 50, 50});
    EXPECT_EQ(coords(*layer, 0, 1), R"(shape="poly" coords="155,170,155,120,155,70,145,70,145,120,145,170")");
}

TEST_F(LineHotSpots, AGapBreaksTheHotSpotUnlessItIsBridged) {
    LineLayer* layer = chart_->addLineLayer(Values{50, NoValue, 50});
    layer->getDataSet(0)->setDataSymbol(1, 7);
    // Without a neighbour the point has its symbol's rectangle.
    EXPECT_EQ(coords(*layer, 0, 0), R"(shape="rect" coords="47,117,54,124")");
    chart_ = XYChart::create(300, 300);
    chart_->setPlotArea(50, 20, 200, 200);
    chart_->xAxis()->setLinearScale(0, 2, 1);
    chart_->yAxis()->setLinearScale(0, 100, 10);
    layer = chart_->addLineLayer(Values{50, NoValue, 50});
    layer->setGapColor(0xFF0000);
    EXPECT_EQ(coords(*layer, 0, 2), R"(shape="poly" coords="255,125,255,115,150,115,150,125")");
}

// Worked through by hand: the curve over the middle point lies at most 2.2 pixels from the chord between the ends of
// its hot spot, at 115.2 pixels high, so the tolerance of 2.5 for the default half width of 5 keeps only the ends.
TEST_F(LineHotSpots, ASplineBandDropsWhatLiesWithinHalfOfItsHalfWidth) {
    SplineLayer* layer = chart_->addSplineLayer(Values{50, 53.5, 50});
    EXPECT_EQ(coords(*layer, 0, 1), R"(shape="poly" coords="100,110,200,110,200,120,100,120")");
}

TEST_F(LineHotSpots, AStepCoversItsLevelPart) {
    StepLineLayer* layer = chart_->addStepLineLayer(Values{50, 50, 50});
    EXPECT_EQ(coords(*layer, 0, 0), R"(shape="rect" coords="50,115,150,125")");
    // The last point has no step to the right: two pixels around it.
    EXPECT_EQ(coords(*layer, 0, 2), R"(shape="rect" coords="249,115,251,125")");
}

}  // namespace
}  // namespace qlx
