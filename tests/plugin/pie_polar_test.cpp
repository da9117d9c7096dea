// The host classes of the pie and the polar chart.
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>

#include "host/tables.h"
#include "tests/support/address_space_limit.h"
#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;

class PiePolarClasses : public HostTest {
protected:
    void TearDown() override {
        host.shared().set("ScaleFactor", 1);
        HostTest::TearDown();
    }
};

TEST_F(PiePolarClasses, AnOldHostGetsNoDateTimeLayers) {
    restart({.version = 2019.01});
    const auto& methods = host.classNamed("QlpPolarChartXRV").methods;
    EXPECT_EQ(methods.size(), 30u);
    for (const auto& method : methods) EXPECT_THAT(method.declaration, testing::Not(testing::HasSubstr("dateTime")));
}

TEST_F(PiePolarClasses, SectorsOutliveNewDataAndScaleTheirPixels) {
    host.shared().set("ScaleFactor", 2);
    const Value chart = host.create("QlpPieChartXRV", 200, 150);
    chart.call("setData", Doubles{3, 2, 1}, Strings{"a", "b", "c"});
    chart.call("setPieSize", 100, 75, 50);
    const Value sector = chart.call("sector", 2);
    EXPECT_FALSE(sector.is(chart.call("sector", 2)));
    chart.call("setData", Doubles{4});
    sector.call("setColor", 0xFF0000);
    sector.call("setExplode");
    sector.call("setLabelStyle", "", 9).call("setFontColor", 0x00FF00);
    const Value picture = chart.call("makeChartPicture");
    EXPECT_EQ(picture.get("Width").asInteger(), 400);
    EXPECT_EQ(chart.call("sector", 1).isNil(), true);
    // A whole pie of the one value: the sector's area is a circle of radius 100 round (200, 150).
    EXPECT_THAT(chart.call("sector", 0).call("getImageCoor").asString(), testing::HasSubstr("shape=\"poly\""));
}

TEST_F(PiePolarClasses, SideLabelPositionsScaleOnlyTheirDistance) {
    host.shared().set("ScaleFactor", 1.5);
    const Value chart = host.create("QlpPieChartXRV", 200, 150);
    chart.call("setData", Doubles{1, 1}, Strings{"a", "b"});
    chart.call("setPieSize", 100, 75, 40);
    // Side layout 10 pixels from the rim: the right column starts at 150 + 60 + 15 engine pixels.
    chart.call("setLabelPos", 32768 + 10);
    chart.call("makeChartPicture");
    EXPECT_THAT(chart.call("sector", 0).call("getLabelCoor").asString(), testing::HasSubstr("coords=\"225,"));
}

// The declared default width of setJoinLine keeps the width of the lines that join the labels to their sectors.
TEST_F(PiePolarClasses, SetJoinLineWithoutAWidthKeepsTheWidth) {
    const auto draw = [&](const std::function<void(const Value&)>& style) {
        const Value chart = host.create("QlpPieChartXRV", 240, 150);
        chart.call("setData", Doubles{3, 1}, Strings{"a", "b"});
        chart.call("setPieSize", 120, 75, 40);
        chart.call("setLabelPos", 32768 + 20);
        style(chart);
        return chart.call("makeChart").call("outBMP").asString();
    };
    for (const double factor : {1.0, 2.0}) {
        host.shared().set("ScaleFactor", factor);
        const std::string recoloured = draw([](const Value& chart) { chart.call("setJoinLine", 0xFF0000); });
        EXPECT_TRUE(recoloured == draw([](const Value& chart) { chart.call("setLineColor", -1, 0xFF0000); })) << factor;
        EXPECT_TRUE(recoloured != draw([](const Value& chart) { chart.call("setJoinLine", 0xFF0000, 0); })) << factor;
        const auto widened = [](const Value& chart) {
            chart.call("setJoinLine", 0x0000FF, 3);
            chart.call("setJoinLine", Color{0xFF0000});
        };
        EXPECT_TRUE(draw(widened) == draw([](const Value& chart) { chart.call("setJoinLine", 0xFF0000, 3); }))
            << factor;
    }
}

TEST_F(PiePolarClasses, PolarAxesAndLayersReachTheirEngineParts) {
    host.shared().set("ScaleFactor", 2);
    const Value chart = host.create("QlpPolarChartXRV", 300, 200);
    chart.call("setPlotArea", 150, 100, 80);
    const Value angular = chart.get("angularAxis");
    EXPECT_TRUE(angular.is(chart.get("angularAxis")));
    chart.get("radialAxis").call("setLinearScale", 0, 10, 5);
    angular.call("setLabels", Strings{"N", "E", "S", "W"});
    const Value spline = chart.call("addSplineLineLayer", Doubles{5, 10, 5, 10}, 0x3366CC, "s");
    spline.call("setCloseLoop", false);
    spline.call("setTension", 0.5);
    spline.call("setGapColor", 0xFF0000, 2);
    chart.call("addSplineAreaLayer", Doubles{1, 2, 3}).call("setTension", 0.2);
    chart.call("addAreaLayer", Doubles{1, 2, 3}).call("setBorderColor", 0);
    const Value arrows = chart.call("addVectorLayer", Doubles{5}, Doubles{1}, Doubles{10}, Doubles{90});
    arrows.call("setVectorMargin", 2.5);
    arrows.call("setArrowHead", Integers{-5, 0, 0, 10, 5, 0});
    chart.call("makeChartPicture");
    // E at radius 10 lies 80 scaled pixels right of the centre: 160 engine pixels, read back unscaled.
    EXPECT_EQ(chart.call("getXCoor", 10, 1).asInteger(), 230);
    EXPECT_EQ(chart.call("getYCoor", 10, 2).asInteger(), 180);
    EXPECT_THAT(spline.call("getHTMLImageMap", "u").asString(), testing::HasSubstr("label=E&name=s"));
}

// Each ring of a polygon grid is drawn side by side, so that the ticks of both axes multiply: as many as each axis may
// have are refused together, before any is drawn. Before, 10,000 rings of 2,000 sides took 3 s and 1 GB for a PNG,
// and 15 s and 4.9 GB for an SVG. The grid of a polar chart that a reader can tell apart is drawn as it was.
TEST_F(PiePolarClasses, APolygonGridOfTooManySidesIsRefused) {
    const auto chart = [&](double radialStep, double angularStep, bool polygons) {
        const Value polar = host.create("QlpPolarChartXRV", 400, 300);
        polar.call("setPlotArea", 200, 150, 100);
        polar.call("setGridStyle", polygons);
        polar.call("radialAxis").call("setLinearScale", 0.0, 1e9, radialStep);
        polar.call("angularAxis").call("setLinearScale", 0.0, 1e9, angularStep);
        polar.call("addLineLayer", Doubles{1, 2, 3}, 0xFF0000, "a");
        return polar;
    };
    const AddressSpaceLimit limit{std::uint64_t{4} << 30};
    EXPECT_EQ(raisedBy([&] { chart(1, 1, true).call("makeChart", 0); }),
              "RuntimeException: C++ Exception: A polar grid of 20002000 sides of rings is refused: the most is "
              "1048576.");
    EXPECT_EQ(raisedBy([&] { chart(1e6, 1e6, true).call("makeChart", 0); }), "");  // 1,001 rings of 1,000 sides
    EXPECT_EQ(raisedBy([&] { chart(1, 1, false).call("makeChart", 0); }), "");     // circles
}

}  // namespace
}  // namespace qlx::test
