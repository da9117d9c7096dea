// A part that a program keeps works on after the program drops the chart, and everything that it came from.
#include <gmock/gmock.h>

#include <functional>

#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;

class PartLifetime : public HostTest {
protected:
    struct Case {
        const char* name;
        const char* chartClass;
        /// The part, taken from a new chart.
        std::function<Value(const Value& chart)> part;
        /// A call on it.
        std::function<void(const Value& part)> use;
    };

    static Value dataSetOf(const Value& chart) {
        return chart.call("addLineLayer", Doubles{1, 3, 2}).call("getDataSet", 0);
    }

    static void setValue(const Value& mark) { mark.call("setValue", 2); }
    static void appendRow(const Value& table) { table.call("appendRow"); }
    static void setText(const Value& box) { box.call("setText", "b"); }
};

// The cached axes themselves are cut off when their chart dies; what they hand out is the chart's, and keeps it.
TEST_F(PartLifetime, APartOfACachedAxisKeepsItsChartAlive) {
    const auto mark = [](const char* axis) {
        return [axis](const Value& chart) { return chart.call(axis).call("addMark", 1, 0); };
    };
    const auto labelTable = [](const char* axis) {
        return [axis](const Value& chart) { return chart.call(axis).call("makeLabelTable"); };
    };
    const auto title = [](const char* axis) {
        return [axis](const Value& chart) { return chart.call(axis).call("setTitle", "a"); };
    };
    const auto contourColorAxisTitle = [](const Value& chart) {
        // The layer cuts its colour axis off when it dies.
        const Value layer =
            chart.call("addContourLayer", Doubles{0, 10, 0, 10}, Doubles{0, 0, 10, 10}, Doubles{0, 1, 2, 3});
        return layer.call("colorAxis").call("setTitle", "a");
    };
    const std::vector<Case> cases = {
        {"a mark of an XY chart's axis", "QlpXYChartXRV", mark("yAxis"), setValue},
        {"the label table of an XY chart's axis", "QlpXYChartXRV", labelTable("xAxis2"), appendRow},
        {"the title of an XY chart's axis", "QlpXYChartXRV", title("yAxis2"), setText},
        {"a mark of a data set's axis", "QlpXYChartXRV",
         [](const Value& chart) { return dataSetOf(chart).call("getUseYAxis").call("addMark", 1, 0); }, setValue},
        {"the title of a contour layer's colour axis", "QlpXYChartXRV", contourColorAxisTitle, setText},
        {"a mark of a polar chart's radial axis", "QlpPolarChartXRV", mark("radialAxis"), setValue},
        {"the label table of a polar chart's radial axis", "QlpPolarChartXRV", labelTable("radialAxis"), appendRow},
        {"the labels of a polar chart's angular axis", "QlpPolarChartXRV",
         [](const Value& chart) { return chart.call("angularAxis").call("setLabelStyle"); }, setText},
        {"a mark of a surface chart's axis", "QlpSurfaceChartXRV", mark("xAxis"), setValue},
        {"the label table of a surface chart's axis", "QlpSurfaceChartXRV", labelTable("zAxis"), appendRow},
        {"the title of a surface chart's colour axis", "QlpSurfaceChartXRV", title("colorAxis"), setText},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        Value chart = host.create(item.chartClass, 200, 150);
        Value part;
        ASSERT_EQ(raisedBy([&] { part = item.part(chart); }), "");
        chart = nullptr;
        EXPECT_EQ(raisedBy([&] { item.use(part); }), "");
    }
}

// The control holds the chart that it was given, and a second call of its constructor, which makes the control anew,
// leaves its chart and viewport manager where they were.
TEST_F(PartLifetime, AViewPortControlKeepsItsChart) {
    const Value control = host.create("QlpViewPortControlBaseXRV");
    Value chart = host.create("QlpXYChartXRV", 200, 100);
    chart.call("setPlotArea", 20, 10, 160, 80);
    chart.call("layout");
    Value manager = host.create("QlpViewPortManagerXRV");
    manager.call("setViewPortWidth", 0.5);
    control.set("Chart", chart);
    control.set("ViewPortManager", manager);
    control.set("MouseMargin", 9);
    chart = nullptr;
    manager = nullptr;
    EXPECT_EQ(control.get("Chart").typeName(), "QlpXYChartXRV");
    EXPECT_EQ(raisedBy([&] { control.set("Chart", control.get("Chart")); }), "");

    control.call("Constructor");
    EXPECT_EQ(control.get("MouseMargin").asInteger(), 4);
    EXPECT_EQ(control.get("Chart").typeName(), "QlpXYChartXRV");
    EXPECT_EQ(control.get("ViewPortManager").typeName(), "QlpViewPortManagerXRV");
    EXPECT_EQ(raisedBy([&] { control.set("Chart", control.get("Chart")); }), "");
    control.set("ViewPortManager", control.get("ViewPortManager"));
    const auto pixels = [&] { return pictureData(control.get("Chart").call("makeChartPicture")).pixels; };
    const auto before = pixels();
    control.call("paintViewPort");
    EXPECT_NE(pixels(), before);  // the shade beside the viewport and its frame
}

}  // namespace
}  // namespace qlx::test
