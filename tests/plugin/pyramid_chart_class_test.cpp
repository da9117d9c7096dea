// The pyramid chart's and pyramid layer's host classes.
#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;

class PyramidChartClass : public HostTest {};

TEST_F(PyramidChartClass, ReachesTheChartAndItsLayers) {
    const Value chart = host.create("QlpPyramidChartXRV", 300, 300);
    chart.call("setPyramidSize", 150, 150, 100, 200);
    chart.call("setData", Doubles{1, 2, 3}, Strings{"a", "b", "c"});
    chart.call("setViewAngle", 20, 10);
    chart.call("setLighting");
    chart.call("setGradientShading", 0.5, 1.5);
    chart.call("setJoinLine", Color{0x0000FF}, 2);
    chart.call("setLayerBorder", 0xFFFFFF);
    chart.call("setJoinLineGap", 4, 12);
    chart.call("setLayerGap", 0.02);
    EXPECT_EQ(chart.call("setLeftLabel", "{label}").typeName(), "QlpTextBoxXRV");
    const Value layer = chart.call("getLayer", 1);
    EXPECT_EQ(layer.typeName(), "QlpPyramidLayerXRV");
    EXPECT_TRUE(chart.call("getLayer", 3).isNil());
    layer.call("setColor", Color{0xFF0000});
    layer.call("setJoinLineGap", 2, 3, 4);
    EXPECT_EQ(layer.call("setRightLabel", "{value}", "arial.ttf", 9, Color{0x333333}).typeName(), "QlpTextBoxXRV");
    EXPECT_FALSE(chart.call("makeChart", host.constant("kPNG")).asString().empty());
    EXPECT_NE(chart.call("getHTMLImageMap", "u").asString(), "");
}

}  // namespace
}  // namespace qlx::test
