#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/base/draw_area.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/trend/trend_layer_impl.h"

namespace qlx {
namespace {

using Values = std::vector<double>;

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0xFF0000;

/// The plot area runs from (20, 20) to (220, 220); both axes from 0 to 100, so value v is at x = 20 + 2 v and at
/// y = 220 - 2 v.
class TrendLayers : public testing::Test {
protected:
    TrendLayers() {
        chart->setPlotArea(20, 20, 200, 200, kWhite, -1, kTransparent, kTransparent, kTransparent);
        chart->xAxis()->setLinearScale(0, 100, 10);
        chart->yAxis()->setLinearScale(0, 100, 10);
    }

    TrendLayerImpl& add(const Values& xs, const Values& ys, int type = kLinearRegression) {
        auto& layer = dynamic_cast<TrendLayerImpl&>(*chart->addTrendLayer(xs, ys, kRed));
        layer.setRegressionType(type);
        return layer;
    }

    /// The x and y values of an area's coordinates.
    static std::pair<Values, Values> coordinates(const char* area) {
        std::pair<Values, Values> points;
        if (!area) return points;
        std::string text(area);
        std::istringstream in(text.substr(text.find("coords=\"") + 8));
        double value = 0;
        char comma = 0;
        for (int i = 0; in >> value; ++i) {
            (i % 2 == 0 ? points.first : points.second).push_back(value);
            in >> comma;
        }
        return points;
    }

    std::unique_ptr<XYChart> chart = XYChart::create(240, 240, kWhite);
};

TEST_F(TrendLayers, ABandLevelIsAFractionBelowOneAndAPercentageAbove) {
    const auto band = [](double level) { return TrendBand{TrendBand::Kind::Confidence, level, 0, 0, 0, 0, 0, 0}; };
    EXPECT_NEAR(band(0.95).tFactor(10), 2.2281388519649385, 1e-9);
    EXPECT_NEAR(band(95).tFactor(10), 2.2281388519649385, 1e-9);
    EXPECT_NEAR(band(1).tFactor(1), 0.01570925532366499, 1e-9);  // 1 %, from SciPy
}

TEST_F(TrendLayers, TheBandsLieOnTheirSidesOfTheLine) {
    TrendLayerImpl& layer = add({10, 20, 30, 40, 50, 60, 70, 80}, {12, 25, 28, 45, 48, 62, 68, 83});
    layer.addConfidenceBand(95, 0x0000FF, kTransparent, -1, 0x00FF00, kDefaultColor, -1);
    DrawArea* area = chart->makeChart();
    const double at50 = layer.lineEnds()->y1 + (layer.lineEnds()->y2 - layer.lineEnds()->y1) / 2;
    EXPECT_EQ(area->getPixel(120, static_cast<int>(at50) - 3) & 0xFFFFFF, 0x0000FFu);  // above: the upper fill
    EXPECT_EQ(area->getPixel(120, static_cast<int>(at50) + 4) & 0xFFFFFF, 0x00FF00u);  // below: the lower fill
}

TEST_F(TrendLayers, NothingIsDrawnOrMappedWithoutPoints) {
    chart->xAxis()->setLinearScale(-50, 50, 10);  // the origin at x = 120
    TrendLayerImpl& layer = add({}, {NoValue, NoValue}, kConstrainedLinearRegression);
    EXPECT_EQ(layer.getImageCoor(0, 0, 0), nullptr);  // before the layout
    chart->makeChart();
    EXPECT_FALSE(layer.lineEnds());
    EXPECT_EQ(layer.getImageCoor(0, 0, 0), nullptr);
    EXPECT_EQ(layer.getSlope(), NoValue);
    EXPECT_EQ(chart->makeChart()->getPixel(120, 60) & 0xFFFFFF, kWhite);  // no line at the origin
}

TEST_F(TrendLayers, AVerticalFitStandsAtItsX) {
    TrendLayerImpl& layer = add({40, 40, 40}, {10, 50, 90});
    const std::optional<TrendLineEnds> ends = (chart->makeChart(), layer.lineEnds());
    ASSERT_TRUE(ends);
    EXPECT_EQ(ends->x1, 100);
    EXPECT_EQ(ends->x2, 100);
    EXPECT_EQ(chart->makeChart()->getPixel(100, 60) & 0xFFFFFF, kRed);
    EXPECT_EQ(layer.getIntercept(), 40);
}

TEST_F(TrendLayers, SteepFitsAreClampedAndCurvesSkipColumnsWithoutValues) {
    TrendLayerImpl& steep = add({50, 50.0000001}, {0, 1e12});
    TrendLayerImpl& curve = add({10, 20, 40, 80}, {20, 35, 50, 62}, kLogarithmicRegression);
    chart->xAxis()->setLinearScale(-100, 100, 20);  // the left half lies beyond the logarithm's origin
    chart->makeChart();
    ASSERT_TRUE(steep.lineEnds());
    EXPECT_NEAR(steep.lineEnds()->x1, 170, 1);
    EXPECT_NEAR(steep.lineEnds()->x2, 170, 1);
    EXPECT_EQ(steep.lineEnds()->y1, 220);
    EXPECT_EQ(steep.lineEnds()->y2, 20);

    const auto [xs, ys] = coordinates(curve.getImageCoor(0, 0, 0));
    ASSERT_FALSE(xs.empty());
    EXPECT_GE(*std::min_element(xs.begin(), xs.end()), 120 - 6);  // the pixel of x = 0, less the half-width
    EXPECT_GE(*std::min_element(ys.begin(), ys.end()), 20 - 6);
}

TEST_F(TrendLayers, ACurveOnAPlotAreaWithoutHeightIsMappedAlongItsTop) {
    // The rows of a plot area of height 0 from y = 20 are none: the curve is held to its top row, and the hot spot
    // reaches the half-width of 5 above and below it.
    chart->setPlotArea(20, 20, 200, 0, kWhite, -1, kTransparent, kTransparent, kTransparent);
    TrendLayerImpl& curve = add({10, 20, 40, 80}, {20, 35, 50, 62}, kLogarithmicRegression);
    chart->makeChart();
    const auto [xs, ys] = coordinates(curve.getImageCoor(0, 0, 0));
    ASSERT_FALSE(ys.empty());
    EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), 20 - 5);
    EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 20 + 5);
}

TEST_F(TrendLayers, ACurveWithoutANumberInAnyColumnHasNoHotSpot) {
    // An x of 1e300 makes the exponential fit's sums overflow: the fit is not a number in any column, and nothing is
    // drawn, so nothing may be clicked either.
    TrendLayerImpl& curve = add({10, 20, 1e300, 40}, {20, 35, 50, 62}, kExponentialRegression);
    chart->makeChart();
    EXPECT_EQ(curve.getImageCoor(0, 0, 0), nullptr);
}

// The second set has no axis of its own: it lies on the layer's y axis, not on the first set's. Both sets lie on
// the same pixels, those of the line y = 240 - x.
TEST_F(TrendLayers, EachSetIsFittedOnItsOwnAxis) {
    chart->yAxis2()->setLinearScale(0, 10, 1);
    TrendLayerImpl& layer = add({10, 20, 30}, {1, 2, 3});
    layer.getDataSet(0)->setUseYAxis(chart->yAxis2());
    layer.addDataSet(Values{10, 20, 30});
    chart->makeChart();
    ASSERT_TRUE(layer.lineEnds());
    EXPECT_EQ(layer.lineEnds()->y1, 220);
    EXPECT_EQ(layer.lineEnds()->y2, 20);
}

TEST_F(TrendLayers, TheCoefficientsAreThoseOfTheValuesOnTheAxesScale) {
    chart->xAxis()->setLogScale(1, 10);
    TrendLayerImpl& layer = add({1, 2, 3, 4, 5, 7}, {2.1, 3.9, 6.2, 7.8, 10.1, 14.2});
    EXPECT_NEAR(layer.getSlope(), 5.9680358523174695, 1e-12);  // against ln x, from SciPy
    EXPECT_NEAR(layer.getIntercept(), 0.6858026835753934, 1e-12);
    chart->layout();
    const std::string map = layer.getHTMLImageMap("u", "s={slope|4}&c={coeff0|4}&r={corr|3}", nullptr, 0, 0);
    EXPECT_NE(map.find("u?s=5.9680&c=0.6858&r=0.9"), std::string::npos) << map;
    layer.setImageMapWidth(-3);
    EXPECT_EQ(layer.getImageCoor(0, 0, 0), nullptr);
}

}  // namespace
}  // namespace qlx
