// The area layer's host class and the XY chart's members that make it.
#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;

class AreaLayerClass : public HostTest {};

TEST_F(AreaLayerClass, EveryFactoryGivesAnAreaLayer) {
    const Value chart = host.create("QlpXYChartXRV", 200, 150);
    chart.call("setPlotArea", 30, 20, 150, 100);
    const Value first = chart.call("addAreaLayer", Doubles{1, 3, 2}, 0xFF0000, "first", 4);
    const Value stacked = chart.call("addAreaLayer");
    stacked.call("addDataSet", Doubles{1, 2, 3});
    stacked.call("addDataSet", Doubles{3, 2, 1});
    EXPECT_EQ(first.typeName(), "QlpAreaLayerXRV");
    EXPECT_EQ(stacked.typeName(), "QlpAreaLayerXRV");
    EXPECT_EQ(chart.call("getLayer", 1).typeName(), "QlpAreaLayerXRV");

    first.call("setGapColor", host.constant("kTransparent"));
    first.call("setMinLabelSize", 3);
    stacked.call("setAggregateLabelFormat", "{value}");
    EXPECT_FALSE(chart.call("makeChart", host.constant("kPNG")).asString().empty());
    // The stacked layer's hot spot of all sets at point 0.
    EXPECT_NE(stacked.call("getImageCoor2", 0).asString(), "");
}

}  // namespace
}  // namespace qlx::test
