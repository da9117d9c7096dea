#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/chart/axis/axis.h"
#include "engine/chart/xy/line_layer.h"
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

}  // namespace
}  // namespace qlx
