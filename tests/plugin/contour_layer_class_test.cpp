// The contour layer's host class and the XY chart's member that makes it.
#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;

class ContourLayerClass : public HostTest {};

TEST_F(ContourLayerClass, ReachesEveryPartOfTheLayer) {
    const Value chart = host.create("QlpXYChartXRV", 300, 300);
    chart.call("setPlotArea", 50, 50, 200, 200);
    chart.call("xAxis").call("setLinearScale", 0, 10, 5);
    chart.call("yAxis").call("setLinearScale", 0, 10, 5);
    const Doubles side{0, 10};
    const Value layer = chart.call("addContourLayer", side, side, Doubles{0, 10, 0, 10});
    EXPECT_EQ(layer.typeName(), "QlpContourLayerXRV");
    EXPECT_EQ(chart.call("getLayer", 0).typeName(), "QlpContourLayerXRV");

    const Value axis = layer.call("colorAxis");
    EXPECT_EQ(axis.typeName(), "QlpColorAxisXRV");
    const Value placed = layer.call("setColorAxis", 260, 50, host.constant("kTopLeft"), 200, host.constant("kRight"));
    EXPECT_EQ(placed.typeName(), "QlpColorAxisXRV");
    EXPECT_EQ(layer.call("addCustomContour", 5, 0xFF0000, 2, "five").typeName(), "QlpMarkXRV");
    EXPECT_EQ(layer.call("setContourLabelStyle", "arialbd.ttf", 9).typeName(), "QlpTextBoxXRV");
    layer.call("setContourLabelFormat", "{value}");
    layer.call("setContourLabelSpacing", 100, 10);
    layer.call("setContourColor", 0x000000);
    layer.call("setContourWidth", 2);
    layer.call("setExactContour");
    layer.call("setZBounds", 1, 9);
    layer.call("setSmoothInterpolation", false);
    EXPECT_FALSE(chart.call("makeChart", host.constant("kPNG")).asString().empty());

    // z = x, clamped to 9.
    EXPECT_DOUBLE_EQ(layer.call("getZAtPixel", 100, 150).asDouble(), 2.5);
    EXPECT_DOUBLE_EQ(layer.call("getZAtValue", 10, 3).asDouble(), 9);
    EXPECT_EQ(layer.call("getCrossSection", 50, 150, 250, 150).asDoubles().size(), 201u);
}

}  // namespace
}  // namespace qlx::test
