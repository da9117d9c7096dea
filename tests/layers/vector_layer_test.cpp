#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/draw_area.h"
#include "engine/base/draw_types.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/arrows/vector_layer_impl.h"

namespace qlx {
namespace {

using Values = std::vector<double>;

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0xFF0000;

TEST(ArrowStyle, BoundsSizesAndTheLegendArrow) {
    ArrowStyle style;
    EXPECT_EQ(style.hotSpot(100, 100, 20, 0, 1), (std::array<int, 8>{96, 100, 96, 80, 104, 80, 104, 100}));
    const auto icon = style.createShape(1, {kRed, kRed, kRed, kRed});
    EXPECT_EQ(icon->getWidth(), 21);
    EXPECT_EQ(icon->getHeight(), 9);

    style.setArrowHead(12, -1);
    EXPECT_EQ(style.headHeight(), 12);
    style.setArrowHeadPolygon(IntArray(std::vector<int>{-10, 0, 0, 10, 10, 0}));
    EXPECT_EQ(style.headWidth(), 1);
    EXPECT_EQ(style.headBounds().maxV, 10);
    style.setArrowHeadPolygon({});
    EXPECT_EQ(style.headWidth(), 8);

    // Separators between sub-shapes are no coordinates.
    style.setArrowStem(IntArray(std::vector<int>{-5, 0, -5, 100, 5, 100, kNewShape, -2, 10, 2, 10, 0, 20}));
    EXPECT_EQ(style.stemBounds().minU, -5);
    EXPECT_EQ(style.stemBounds().minV, 0);
    EXPECT_EQ(style.stemBounds().maxV, 100);
    // Units and sizes whose products leave the int range give a hot spot that is clamped, not wrapped.
    style.setArrowStem(IntArray(std::vector<int>{-2000000000, 0, 2000000000, 100, 0, 0}));
    const auto huge = style.hotSpot(100, 100, 20, 0, 1000);
    EXPECT_LT(huge[0], 100);
    EXPECT_GT(huge[4], 100);

    ArrowStyle sized;
    sized.setIconSize(16, 40);
    EXPECT_EQ(sized.createShape(1, {kRed, kRed, kRed, kRed})->getWidth(), 41);
}

/// The plot area runs from (20, 20) to (220, 220); both axes from 0 to 100, two pixels to the unit.
class VectorLayers : public testing::Test {
protected:
    VectorLayers() {
        chart->setPlotArea(20, 20, 200, 200, kWhite, -1, kTransparent, kTransparent, kTransparent);
        chart->xAxis()->setLinearScale(0, 100, 10);
        chart->yAxis()->setLinearScale(0, 100, 10);
    }

    VectorLayerImpl& add(const Values& xs, const Values& ys, const Values& lengths, const Values& directions,
                         int scale = kPixelScale) {
        return dynamic_cast<VectorLayerImpl&>(*chart->addVectorLayer(xs, ys, lengths, directions, scale, kRed));
    }

    std::unique_ptr<XYChart> chart = XYChart::create(240, 240, kWhite);
};

TEST_F(VectorLayers, LengthsDirectionsScalesAndAlignment) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    VectorLayerImpl& layer = add({10, 50, 90, 30}, {50, 50, 50, 20}, {-20, 10, nan, 20}, {45, 90, 0});
    chart->layout();
    const auto first = layer.computeVector(0, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->direction, 225);
    EXPECT_EQ(first->length, 20);
    EXPECT_EQ(first->footX, 40);
    EXPECT_EQ(first->footY, 120);
    EXPECT_FALSE(layer.computeVector(0, 2));  // NaN length
    EXPECT_FALSE(layer.computeVector(0, 3));  // past the directions
    EXPECT_EQ(layer.getImageCoor(0, 2, 0, 0), nullptr);

    layer.setVector(Values{10}, Values{90}, kXAxisScale);
    EXPECT_EQ(layer.computeVector(0, 0)->length, 20);
    layer.setArrowAlignment(8);
    EXPECT_EQ(layer.computeVector(0, 0)->footX, 20);  // the tip on the point
    layer.setArrowAlignment(5);
    layer.setVectorMargin(2, NoValue);
    EXPECT_EQ(layer.computeVector(0, 0)->footX, 32);
    EXPECT_EQ(layer.computeVector(0, 0)->length, 16);
    layer.setVectorMargin(10, 10);
    EXPECT_FALSE(layer.computeVector(0, 0));
}

TEST_F(VectorLayers, EndPointsRunToTheNextPointAndWidenTheAxes) {
    chart = XYChart::create(240, 240, kWhite);
    chart->setPlotArea(20, 20, 200, 200);
    VectorLayerImpl& chained = add({10, 20, 30}, {50, 70, 60}, {}, {}, kEndPoints);
    VectorLayerImpl& ends = add({10}, {10}, {150}, {-40}, kEndPoints);
    chart->layout();
    EXPECT_GE(chart->xAxis()->getMaxValue(), 150);
    EXPECT_LE(chart->yAxis()->getMinValue(), -40);
    EXPECT_FALSE(chained.computeVector(0, 2));
    ASSERT_TRUE(chained.computeVector(0, 0));
    EXPECT_TRUE(ends.computeVector(0, 0));
    chart->makeChart();
    const std::string map = chained.getHTMLImageMap("u", "{dir}/{len}", nullptr, 0, 0);
    EXPECT_NE(map.find("u?70/20"), std::string::npos) << map;
}

// Default formats: the length and direction at the foot; in end-point mode both points, at the middle of the arrow.
TEST_F(VectorLayers, DataLabelsShowTheirDefaultFormats) {
    // Feet at (40, 120) and (120, 120): the arrow that points up has its label below the foot, the other above it.
    add({10, 50}, {50, 50}, {20, 10}, {45, 180}).setDataLabelStyle(nullptr, 8, kTextColor, 0);
    add({1, 2}, {5, 7}, {}, {}, kEndPoints).setDataLabelStyle(nullptr, 8, kTextColor, 0);
    chart->makeChart();
    const MemBlock block = chart->peekDrawArea()->outAGF();
    const std::string listing(block.begin(), block.end());
    // Text("text", first, end, x, y, colour).
    const auto yOf = [&listing](const std::string& text) {
        const std::size_t at = listing.find("Text(\"" + text + "\"");
        if (at == std::string::npos) return -1;
        const std::size_t end = listing.find(", 0x", at);
        return std::stoi(listing.substr(listing.rfind(", ", end - 1) + 2));
    };
    EXPECT_GT(yOf("(20,45)"), 120);
    EXPECT_LT(yOf("(10,180)"), 120);
    EXPECT_GT(yOf("(1,5)->(2,7)"), 0);
}

}  // namespace
}  // namespace qlx
