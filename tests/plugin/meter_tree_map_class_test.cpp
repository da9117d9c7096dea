// The host classes of the meters and the treemap: scaling, layout constants, node access and their errors.
#include <string>

#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;

class MeterAndTreeMapClasses : public HostTest {
protected:
    void TearDown() override {
        host.shared().set("ScaleFactor", 1.0);
        HostTest::TearDown();
    }

    /// A root with children valued 1, 2 and 1 in a plot area of 400 by 100, laid out by a host constant.
    Value slices(const char* constant, int sorting = 0) {
        const Value chart = host.create("QlpTreeMapChartXRV", 402, 102);
        chart.call("setPlotArea", 1, 1, 401, 101);
        const Value root = chart.call("RootNode");
        root.call("setData", Doubles{1, 2, 1});
        root.call("setLayoutMethod", host.constant(constant));
        root.call("setSorting", sorting);
        chart.call("layout");
        return chart;
    }
};

TEST_F(MeterAndTreeMapClasses, LayoutConstantsSelectTheLayoutTheyName) {
    // Slice and dice: columns of 100, 200 and 100 pixels across the whole height.
    Value root = slices("kTreeMapSliceAndDice").call("RootNode");
    EXPECT_EQ(root.call("Node", 0).call("Width").asInteger(), 100);
    EXPECT_EQ(root.call("Node", 1).call("Width").asInteger(), 200);
    EXPECT_EQ(root.call("Node", 1).call("Height").asInteger(), 100);

    // Binary by size: 1 against 2 + 1 at the first cut, then 2 against 1.
    root = slices("kTreeMapBinaryBySize").call("RootNode");
    EXPECT_EQ(root.call("Node", 0).call("LeftX").asInteger(), 1);
    EXPECT_EQ(root.call("Node", 0).call("Width").asInteger(), 100);
    EXPECT_EQ(root.call("Node", 1).call("Width").asInteger(), 200);

    // No layout leaves the children without rectangles.
    root = slices("kTreeMapNoLayout").call("RootNode");
    EXPECT_EQ(root.call("Node", 0).call("Width").asInteger(), 0);

    // Squarify sorts by default: the 2 comes first, in a column at the left.
    root = slices("kTreeMapSquarify", 2).call("RootNode");
    EXPECT_EQ(root.call("Node", 1).call("LeftX").asInteger(), 1);
    EXPECT_EQ(root.call("Node", 1).call("Height").asInteger(), 100);
}

TEST_F(MeterAndTreeMapClasses, NodesScaleAndCheckTheirIndex) {
    host.shared().set("ScaleFactor", 2.0);
    const Value chart = host.create("QlpTreeMapChartXRV");
    const Value root = chart.call("RootNode");
    root.call("setPos", 10, 10, 100, 50);
    EXPECT_EQ(root.call("LeftX").asInteger(), 10);
    EXPECT_EQ(root.call("Width").asInteger(), 100);
    EXPECT_EQ(raisedBy([&] { root.call("Node", 0); }).substr(0, 21), "OutOfBoundsException:");
    root.call("setData", Doubles{3, 4}, Strings{"a", "b"});
    EXPECT_EQ(chart.call("RootNode").call("NodeCount").asInteger(), 2);
    EXPECT_EQ(raisedBy([&] { root.call("Node", 2); }).substr(0, 21), "OutOfBoundsException:");
    EXPECT_EQ(root.call("Node", 1).call("Label").asString(), "b");
    EXPECT_EQ(raisedBy([&] { host.create("QlpTreeMapNodeXRV").call("Value"); }), kNotInitialized);
}

TEST_F(MeterAndTreeMapClasses, MetersScaleTheirPixels) {
    host.shared().set("ScaleFactor", 2.0);
    const Value dial = host.create("QlpAngularMeterXRV", 200, 150);
    EXPECT_TRUE(dial.call("getTicks").isNil());
    dial.call("setMeter", 100, 110, 80, -135, 135);
    dial.call("setScale", 0, 100, 10);
    EXPECT_EQ(dial.call("getCoor", 50).asInteger(), 0);
    EXPECT_EQ(dial.call("getCoor", 100).asInteger(), 135);
    const Value pointer = dial.call("addPointer", 40, 0xFF0000);
    const Value other = dial.call("addPointer", 60, 0x00FF00, 0x000000, 4);
    pointer.call("setShapeAndOffset", 7);
    other.call("setShape", Integers{-10, 0, 10, 0, 0, 1000});
    dial.call("addGlare");
    dial.call("addScaleBackground", 90, 0xCCCCCC);
    EXPECT_FALSE(dial.call("makeChart").call("outBMP").asString().empty());
    EXPECT_EQ(dial.call("getTicks").call("count").asInteger(), 11);

    const Value bar = host.create("QlpLinearMeterXRV", 250, 75);
    bar.call("setMeter", 10, 20, 200, 30);
    bar.call("setScale", 0, 100, 25);
    EXPECT_EQ(bar.call("getCoor", 0).asInteger(), 100);  // the bottom of 40 + 60, in engine pixels
    EXPECT_FALSE(bar.call("addBar", 0, 70, 0x00CC00, 0, 3).isNil());
    EXPECT_EQ(raisedBy([&] { host.create("QlpMeterPointerXRV").call("setPos", 1); }), kNotInitialized);
}

TEST_F(MeterAndTreeMapClasses, PartsKeepTheirChartAlive) {
    Value root;
    Value pointer;
    {
        const Value chart = host.create("QlpTreeMapChartXRV", 200, 100);
        root = chart.call("RootNode");
        const Value dial = host.create("QlpAngularMeterXRV", 200, 200);
        pointer = dial.call("addPointer", 10, 0xFF0000);
    }
    root.call("setData", Doubles{1, 2});
    EXPECT_EQ(root.call("Node", 1).call("Value").asDouble(), 2);
    pointer.call("setPos", 20);
    pointer.call("setColor", 0x00FF00);
}

}  // namespace
}  // namespace qlx::test
