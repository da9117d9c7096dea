#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/symbol_codes.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/xy/bar_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/bar/bar_shape.h"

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

TEST_F(BarLayerTest, SubBarsAlignedToTheirOwnLayerOrToEachOtherEnd) {
    BarLayer& first = addBars(kCombineSide, {{10, 20}, {30, 40}});
    BarLayer& second = addBars(kCombineSide, {{50, 60}, {70, 80}});
    first.alignLayer(&first, 1);
    second.alignLayer(&first, 0);
    first.alignLayer(&second, 1);
    ASSERT_NE(chart_->makeChart(), nullptr);
    EXPECT_NE(coords(first, 1, 1), "");
    EXPECT_NE(coords(second, 0, 0), "");
}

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

}  // namespace
}  // namespace qlx
