#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/base/draw_area.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/heatmap/discrete_heat_map_layer_impl.h"

namespace qlx {
namespace {

using Values = std::vector<double>;

constexpr Color kWhite = 0xFFFFFF;

class HeatMaps : public testing::Test {
protected:
    DiscreteHeatMapLayerImpl& add(const Values& xs, const Values& ys, const Values& zs) {
        return dynamic_cast<DiscreteHeatMapLayerImpl&>(*chart->addDiscreteHeatMapLayer(xs, ys, zs));
    }

    std::unique_ptr<XYChart> chart = XYChart::create(240, 240, kWhite);
    PlotArea* plot = chart->setPlotArea(20, 20, 200, 200);
};

TEST_F(HeatMaps, CentresOrEdgesFollowFromTheCounts) {
    DiscreteHeatMapLayerImpl& centred = add({0, 1, 2, 3}, {0, 1, 2}, Values(12, 1));
    HeatMapGrid grid = centred.grid();
    EXPECT_TRUE(grid.centred);
    EXPECT_EQ(grid.columns, 4);
    EXPECT_EQ(grid.rows, 3);
    EXPECT_EQ(centred.getMinX(), -0.5);
    EXPECT_EQ(centred.getMaxX(), 3.5);
    EXPECT_EQ(centred.getMaxY(nullptr), 2.5);

    DiscreteHeatMapLayerImpl& edged = add({0, 1, 2, 3}, {0, 1, 2}, Values(6, 1));
    grid = edged.grid();
    EXPECT_FALSE(grid.centred);
    EXPECT_EQ(grid.columns, 3);
    EXPECT_EQ(grid.rows, 2);

    EXPECT_EQ(add({5}, {0, 1}, {1, 2}).grid().xEdges, (Values{4.5, 5.5}));

    // Ten values in three columns make four rows, the last with one cell.
    auto& counted = dynamic_cast<DiscreteHeatMapLayerImpl&>(*chart->addDiscreteHeatMapLayer(Values(10, 1), 3));
    EXPECT_EQ(counted.grid().columns, 3);
    EXPECT_EQ(counted.grid().rows, 4);
}

TEST_F(HeatMaps, CellsGapsColoursAndTheImageMap) {
    chart->xAxis()->setLinearScale(0, 2, 1);
    chart->yAxis()->setLinearScale(0, 2, 1);
    DiscreteHeatMapLayerImpl& layer = add({0, 1, 2}, {0, 1, 2}, {16711680, 255, NoValue, 4278190080.0});
    layer.setDirectColoring(true);
    layer.setCellGap(2);
    EXPECT_EQ(layer.getHTMLImageMap("u", nullptr, nullptr, 0, 0), std::string());  // before the paint
    DrawArea* area = chart->makeChart();
    EXPECT_EQ(area->getPixel(70, 170) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(area->getPixel(170, 170) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(area->getPixel(120, 170) & 0xFFFFFF, kWhite);  // the gap
    EXPECT_EQ(area->getPixel(170, 70) & 0xFFFFFF, kWhite);   // transparent
    EXPECT_EQ(layer.cellRect(0, 0)->right, 118);             // 120 less 2, and 121 on: two pixels between
    EXPECT_EQ(layer.cellRect(1, 0)->left, 121);
    EXPECT_FALSE(layer.cellRect(0, 1));        // NoValue
    EXPECT_FALSE(layer.cellRect(2, 0));        // outside
    EXPECT_FALSE(layer.cellRect(INT_MAX, 0));  // the last column of the integers, whose next is none
    EXPECT_FALSE(layer.cellRect(0, INT_MAX));

    EXPECT_STREQ(layer.getImageCoor(1, 0, 0, 0), "shape=\"rect\" coords=\"121,122,218,219\"");
    EXPECT_EQ(layer.getImageCoor(5, 0, 0, 0), nullptr);
    const std::string map = layer.getHTMLImageMap(
        "u", "x={x}&x2={x2}&xMid={xMid}&k={zIndex}&at={xIndex}|{yIndex}&label={xLabel}|{yLabel}", nullptr, 0, 0);
    EXPECT_NE(map.find("u?x=1&x2=2&xMid=1.5&k=1&at=1|0&label=1|0"), std::string::npos) << map;
}

// The gap is not clamped: one beyond every cell leaves the boundaries at the far ends of the pixel range.
TEST_F(HeatMaps, AnyGapKeepsThePixelsInRange) {
    chart->xAxis()->setLinearScale(0, 2, 1);
    chart->yAxis()->setLinearScale(0, 2, 1);
    DiscreteHeatMapLayerImpl& layer = add({0, 1, 2}, {0, 1, 2}, {1, 2, 3, 4});
    chart->makeChart();
    for (const int gap : {INT_MAX, INT_MAX - 1, INT_MIN}) {
        layer.setCellGap(gap);
        const std::optional<ClipRect> cell = layer.cellRect(0, 0);
        ASSERT_TRUE(cell) << gap;
        const int away = gap > 0 ? 1 : -1;  // a negative gap moves the boundaries outwards
        EXPECT_GT(away * cell->left, 1'000'000) << gap;
        EXPECT_LT(away * cell->right, -1'000'000) << gap;
    }
}

TEST_F(HeatMaps, TheMiddleOfTheLastCentredCellIsMissing) {
    DiscreteHeatMapLayerImpl& layer = add({0, 1}, {0, 1}, {1, 2, 3, 4});
    layer.setDirectColoring(true);
    chart->makeChart();
    const std::string map = layer.getHTMLImageMap("u", "m={xMid}|{yMid}", nullptr, 0, 0);
    EXPECT_EQ(map.find("8.5e"), std::string::npos) << map;
    EXPECT_EQ(map.find("1.7e"), std::string::npos) << map;
    EXPECT_NE(map.find("m=0.5|0.5"), std::string::npos) << map;
}

}  // namespace
}  // namespace qlx
