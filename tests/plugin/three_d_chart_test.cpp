/*
 * Draws surface and scatter charts through the host's classes and checks the coordinates, pixels,
 * image maps and errors that come back. The parameterized tests run at scale factors 1 and 2 on a
 * chart whose geometry makes positions easy to work out by hand. The last test leaves the factor
 * alone and checks the bound on resampled surfaces.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;
using testing::DoubleNear;
using testing::HasSubstr;

class ThreeDChartClass : public HostTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { host.shared().set("ScaleFactor", GetParam()); }
    // The factor is set on the host's shared object, not on a chart, so it is put back to 1 before
    // the base class tears down.
    void TearDown() override {
        host.shared().set("ScaleFactor", 1);
        HostTest::TearDown();
    }

    /// Seen from above, with 20 pixels to the unit.
    Value newChart(const char* className) {
        const Value chart = host.create(className, 300, 300);
        // The region is centred on 150,150 and 200 pixels wide for axes from 0 to 10, so x lands
        // at 50 + 20x and y at 250 - 20y. Height does not shift a point, as the view is straight
        // down without perspective.
        chart.call("setPlotRegion", 150, 150, 200, 200, 100);
        chart.call("setViewAngle", 90);
        chart.call("setPerspective", 0);
        for (const char* axis : {"xAxis", "yAxis", "zAxis"}) chart.call(axis).call("setLinearScale", 0, 10, 5);
        return chart;
    }
};

TEST_P(ThreeDChartClass, SurfaceAnswersInHostPixels) {
    const Value chart = newChart("QlpSurfaceChartXRV");
    // The heights run along x first, so the surface is z = x.
    chart.call("setData", Doubles{0, 10}, Doubles{0, 10}, Doubles{0, 10, 0, 10});
    chart.call("addSurfaceLine", 0.0, 0.0, 2.0, 4.0, 0x123456, 5);
    // The line from (0, 0) to (2, 4) passes through (1, 2), which is pixel 70,210. The expected
    // positions here are the same at both scale factors.
    EXPECT_EQ(chart.call("makeChart").call("getPixel", 70, 210).asInteger(), 0x123456);
    EXPECT_EQ(chart.call("getPlotRegionDepth").asInteger(), 200);
    EXPECT_EQ(chart.call("getXCoor", 3, 2, 3).asInteger(), 110);
    EXPECT_THAT(chart.call("getValuesAtPixel", 110, 210).asDoubles(),
                testing::Pointwise(DoubleNear(0.01), Doubles{3, 2, 3, 3}));
    // Pixel 5,5 lies outside the plot region, which starts at 50.
    EXPECT_TRUE(chart.call("getValuesAtPixel", 5, 5).isNil());
}

// A surface line given no width is 1 pixel of the image wide; one of 0 pixels is none.
TEST_P(ThreeDChartClass, ASurfaceLineWithoutAWidthIsDrawn) {
    // An empty width leaves the argument out of the call altogether, for both the form that takes
    // arrays and the one that takes two points.
    const auto draw = [&](std::optional<int> width) {
        const Value chart = newChart("QlpSurfaceChartXRV");
        chart.call("setData", Doubles{0, 10}, Doubles{0, 10}, Doubles{0, 10, 0, 10});
        if (!width) {
            chart.call("addSurfaceLine", Doubles{1, 6}, Doubles{2, 8}, 0x123456);
            chart.call("addSurfaceLine", 2.0, 7.0, 9.0, 3.0, 0x123456);
        } else {
            chart.call("addSurfaceLine", Doubles{1, 6}, Doubles{2, 8}, 0x123456, *width);
            chart.call("addSurfaceLine", 2.0, 7.0, 9.0, 3.0, 0x123456, *width);
        }
        return chart.call("makeChart").call("outBMP").asString();
    };
    const std::string byDefault = draw(std::nullopt);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of both images.
    EXPECT_TRUE(byDefault == draw(1));
    EXPECT_TRUE(byDefault != draw(0));
}

TEST_P(ThreeDChartClass, ScatterSymbolsAreScaled) {
    const Value chart = newChart("QlpThreeDScatterChartXRV");
    const Value group = chart.call("addScatterGroup", Doubles{5}, Doubles{5}, Doubles{5});
    group.call("setDataSymbol", host.constant("kSquareSymbol"), 10, Color{0xFF0000});
    // The point (5, 5) lies at 150,150; the offset moves the symbol's centre to 160,150, so a
    // square of 10 spans 155,145 to 165,155. At factor 2 the image map holds these numbers
    // doubled.
    group.call("setSymbolOffset", 10, 0);
    // The refused call must leave the square set before it in place, as the image map below still
    // expects it.
    EXPECT_EQ(raisedBy([&] { group.call("setDataSymbol", host.instantiate("QlpDrawAreaXRV")); }),
              "NilObjectException: DrawArea is nil.");
    chart.call("makeChart", host.constant("kBMP"));
    EXPECT_THAT(chart.call("getHTMLImageMap", "u").asString(),
                HasSubstr(GetParam() == 1 ? "155,145,165,155" : "310,290,330,310"));
}

TEST_P(ThreeDChartClass, AxesRaiseOnceTheirChartIsGone) {
    Value chart = newChart("QlpSurfaceChartXRV");
    const Value replaced = chart.call("setColorAxis", 0, 0, 7, 100, 6);
    const Value current = chart.call("setColorAxis", 0, 0, 7, 100, 4);
    const Value z = chart.call("zAxis");
    // The first axis was made with alignment 6, yet answers 4: after the second call it speaks for
    // the chart's present colour axis.
    EXPECT_EQ(replaced.call("getAlignment").asInteger(), 4);
    // Lets go of the chart while the axis values live on; each must then raise instead of
    // answering.
    chart = nullptr;
    for (const Value& axis : {replaced, current, z})
        EXPECT_EQ(raisedBy([&] { axis.call("getAlignment"); }), kNotInitialized);
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, ThreeDChartClass, testing::Values(1, 2));

using SurfaceChartClass = HostTest;

// A 20 by 20 surface asked for more samples than the bound is refused with their count, where it once lost its surface
// and drew the walls alone; as many samples as the bound allows are drawn.
TEST_F(SurfaceChartClass, TooManySamplesAreRefusedWithTheirCount) {
    const auto newChart = [&] {
        const Value chart = host.create("QlpSurfaceChartXRV", 400, 300);
        Doubles side, z;
        for (int i = 0; i < 20; ++i) side.push_back(i);
        for (int j = 0; j < 20; ++j) {
            for (int i = 0; i < 20; ++i) z.push_back(std::sin(i * 0.3) * std::cos(j * 0.4));
        }
        chart.call("setData", side, side, z);
        return chart;
    };
    // The count is the square of the samples per side: 1600 gives 2560000, already above 2097152.
    // The square of INT_MAX needs 64 bits, so the message also shows that the product does not
    // wrap.
    for (const auto& [samples, count] :
         {std::pair{1600, "2560000"}, std::pair{20000, "400000000"}, std::pair{INT_MAX, "4611686014132420609"}}) {
        const Value chart = newChart();
        // Setting the samples is not expected to raise; the refusal comes when the chart is made.
        chart.call("setInterpolation", samples, samples);
        EXPECT_EQ(raisedBy([&] { chart.call("makeChart", host.constant("kPNG")); }),
                  std::string("OutOfMemoryException: Failed to allocate memory: A resampled surface of ") + count +
                      " samples is refused: the most is 2097152.");
    }
    const Value chart = newChart();
    // 60 per side makes 3600 samples, within the bound.
    chart.call("setInterpolation", 60, 60);
    EXPECT_THAT(chart.call("makeChart", host.constant("kPNG")).asString(), testing::StartsWith("\x89PNG"));
    // A PNG would also come from a chart with bare walls; a value found at the middle pixel shows
    // that the surface is there.
    EXPECT_FALSE(chart.call("getValuesAtPixel", 200, 150).isNil());
}

}  // namespace
}  // namespace qlx::test
