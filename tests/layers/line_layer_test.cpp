#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/symbol_codes.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/legend/legend_box.h"
#include "engine/chart/xy/data_set.h"
#include "engine/chart/xy/line_layer.h"
#include "engine/chart/xy/spline_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/line/multi_line.h"

namespace qlx {
namespace {

// Ten million points on 200 columns: the dense line keeps each column's extremes, so a lone spike stays.
TEST(LineLayer, ASpikeInTenMillionPointsSurvivesTheReduction) {
    constexpr int kCount = 10'000'000;
    constexpr int kSpike = 6'543'210;
    std::vector<double> values(kCount, 0);
    values[kSpike] = 100;
    const auto chart = XYChart::create(300, 300);
    chart->setPlotArea(50, 20, 200, 200);
    chart->xAxis()->setLinearScale(0, kCount - 1, 0);
    chart->yAxis()->setLinearScale(0, 100, 10);
    LineLayer* layer = chart->addLineLayer(values);
    values = {};
    chart->layout();

    const auto& line = dynamic_cast<MultiLine&>(*layer->getLine(0));
    const std::span<const LinePoint> points = line.points();
    // The spike's column: 50 + 200 * 6543210 / 9999999 = 180.86 (rounded 181).
    const auto top = std::ranges::min_element(points, {}, [](const LinePoint& point) { return point.at.y; });
    ASSERT_NE(top, points.end());
    EXPECT_DOUBLE_EQ(top->at.y, 20);
    EXPECT_NEAR(top->at.x, 180.86, 0.5);
    // Far fewer points than values are drawn.
    EXPECT_LT(points.size(), 2000U);
}

// Without labels and without x values the x axis spans the items' indexes and shows no ticks; x values give it a
// scale of its own, ticked.
TEST(LineLayer, AnXAxisOfIndexesShowsNoTicks) {
    for (const bool withXData : {false, true}) {
        const auto chart = XYChart::create(300, 260);
        chart->setPlotArea(50, 20, 200, 200);
        LineLayer* layer = chart->addLineLayer(std::vector<double>{3, 5, 4, 6, 2});
        if (withXData) layer->setXData(std::vector<double>{0, 1, 2, 3, 4});
        chart->layout();
        Axis* x = chart->xAxis();
        EXPECT_EQ(x->getMinValue(), 0) << withXData;
        EXPECT_EQ(x->getMaxValue(), 4) << withXData;
        EXPECT_EQ(x->getTicks().size() > 0, withXData);
    }
}

// A depth of 20 over four data sets: each stands 5 pixels to the right of and above the one before. Stacking is
// ignored, and a reversed x axis still gives points from left to right.
TEST(LineLayer, DepthIsSharedOutAndPointsRunLeftToRight) {
    const auto chart = XYChart::create(300, 300);
    chart->setPlotArea(50, 20, 200, 200);
    chart->xAxis()->setLinearScale(2, 0, 1);
    chart->yAxis()->setLinearScale(0, 100, 10);
    LineLayer* layer = chart->addLineLayer(kCombineStack, 20);
    for (int i = 0; i < 4; ++i) layer->addDataSet(std::vector<double>{50, 40, 30});
    chart->layout();
    for (int i = 0; i < 4; ++i) {
        std::vector<std::pair<double, double>> points;
        for (const LinePoint& point : dynamic_cast<MultiLine&>(*layer->getLine(i)).points()) {
            points.emplace_back(point.at.x, point.at.y);
        }
        const double shift = 5.0 * i;
        EXPECT_EQ(points, (std::vector<std::pair<double, double>>{
                              {50 + shift, 160 - shift}, {150 + shift, 140 - shift}, {250 + shift, 120 - shift}}))
            << i;
    }
    EXPECT_EQ(layer->getLine(4), nullptr);
}

// A missing value between two points at y = 120: the pixel above the line at x = 150 shows whether the stretch
// across it is drawn, and in which colour and width.
TEST(LineLayer, TheGapColourBridgesMissingValues) {
    constexpr Color kBlue = 0x0000FF;
    constexpr Color kRed = 0xFF0000;
    const struct {
        bool spline;
        std::optional<std::pair<Color, int>> gapPen;
        Color shown;
    } cases[] = {
        {false, std::nullopt, 0xFFFFFF},
        {false, std::pair(kRed, -1), kRed},
        {false, std::pair(kRed, 1), 0xFFFFFF},
        {true, std::nullopt, kBlue},
    };
    for (const auto& c : cases) {
        const auto chart = XYChart::create(300, 300);
        chart->setPlotArea(50, 20, 200, 200);
        chart->xAxis()->setLinearScale(0, 2, 1);
        chart->yAxis()->setLinearScale(0, 100, 10);
        const std::vector<double> values{50, NoValue, 50};
        LineLayer* layer = c.spline ? static_cast<LineLayer*>(chart->addSplineLayer(values, kBlue))
                                    : chart->addLineLayer(values, kBlue);
        layer->setLineWidth(3);
        if (c.gapPen) layer->setGapColor(c.gapPen->first, c.gapPen->second);
        EXPECT_EQ(chart->makeChart()->getPixel(150, 119), c.shown) << c.spline << " " << c.gapPen.has_value();
    }
}

int countPixels(DrawArea& area, Color color) {
    int count = 0;
    for (int y = 0; y < area.getHeight(); ++y) {
        for (int x = 0; x < area.getWidth(); ++x) count += area.getPixel(x, y) == color ? 1 : 0;
    }
    return count;
}

// The legend is laid out before the plot area, so the layer renders its symbols before it adds its entries: a key
// painted straight after the legend's layout already shows the 9 x 9 square.
TEST(LineLayer, LegendKeyShowsTheDataSymbol) {
    constexpr Color kGreen = 0x00FF00;
    for (const bool wholeChart : {false, true}) {
        const auto chart = XYChart::create(300, 300);
        chart->setPlotArea(50, 60, 200, 200);
        LegendBox* legend = chart->addLegend(10, 10, false);
        chart->addLineLayer()
            ->addDataSet(std::vector<double>{1, 2, 3}, 0xFF0000, "A")
            ->setDataSymbol(kSquareShape, 9, kGreen, kGreen);
        chart->layoutLegend();
        Ref<DrawArea> keys = DrawArea::create();
        keys->setSize(300, 50, 0xFFFFFF);
        if (wholeChart) {
            keys->merge(chart->makeChart(), 0, 0, kTopLeft, 0);
        } else {
            legend->paint(keys.get());
        }
        EXPECT_EQ(countPixels(*keys, kGreen), 81) << wholeChart;
    }
}

}  // namespace
}  // namespace qlx
