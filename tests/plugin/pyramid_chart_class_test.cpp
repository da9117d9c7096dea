// The pyramid chart's and pyramid layer's host classes.
#include "tests/support/host_test.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "host/tables.h"

namespace qlx::test {
namespace {

using namespace standin;

// Drives the pyramid chart and its layers through the host, where members are called by name and
// their forms are told apart by the arguments. The tests look at the classes from three sides: the
// declarations that the host lists, the trace lines that a call leaves, and the pictures or
// objects that come back. A layer is reached through getLayer of a chart that has its data, so
// setData comes first. ScaleFactor is a shared setting that outlives a chart, so TearDown puts it
// back to 1 for the next test.
class PyramidChartClass : public HostTest {
protected:
    void TearDown() override {
        host.shared().set("ScaleFactor", 1);
        HostTest::TearDown();
    }

    /// The first line that a call traces: its tag, or the handle line of a member without one.
    std::string tagOf(const std::function<void()>& call) {
        host.startTrace();
        call();
        const Strings trace = host.stopTrace();
        // A call that traces nothing gives an empty string, which then fails the comparison with
        // its tag. Calling front() on an empty list would be undefined.
        return trace.empty() ? std::string() : trace.front();
    }
};

// A layer takes the chart's settings of lines, gaps and labels for itself alone: each form of each stands in both
// classes. All have plain flags but the layer's empty constructor.
TEST_F(PyramidChartClass, ALayerDeclaresTheChartsSettingsOfLinesGapsAndLabels) {
    const auto declarationsOf = [&](const std::string& className) {
        std::set<std::string> declared;
        for (const Method& method : host.classNamed(className).methods) {
            const bool emptyConstructor = className == "QlpPyramidLayerXRV" && method.name == "Constructor";
            // 0x84 is the plain 4 with the bit 0x80 added. The chart's own constructors get no
            // such exception.
            EXPECT_EQ(method.flags, emptyConstructor ? 0x84u : 4u) << method.declaration;
            declared.insert(method.declaration);
        }
        return declared;
    };
    const std::set<std::string> chart = declarationsOf("QlpPyramidChartXRV");
    const std::set<std::string> layer = declarationsOf("QlpPyramidLayerXRV");
    // The loop variable is a std::string, not a const char*, so that name + "(" below joins text.
    for (const std::string name : {"setLayerGap", "setJoinLine", "setLayerBorder", "setJoinLineGap", "setCenterLabel",
                                   "setRightLabel", "setLeftLabel"}) {
        const auto formsOf = [&](const std::set<std::string>& declared) {
            std::set<std::string> forms;
            // The opening bracket belongs to the prefix: without it setJoinLine would also collect
            // the forms of setJoinLineGap.
            std::ranges::copy_if(declared, std::inserter(forms, forms.end()),
                                 [&](const std::string& it) { return it.starts_with(name + "("); });
            return forms;
        };
        // Two empty sets are equal, so a misspelt name or a setting absent from both classes would
        // pass the next line without this one.
        EXPECT_FALSE(formsOf(layer).empty()) << name;
        EXPECT_EQ(formsOf(layer), formsOf(chart)) << name;
    }
}

TEST_F(PyramidChartClass, TracesTheTagOfEachForm) {
    host.startTrace();
    const Value chart = host.create("QlpPyramidChartXRV", 300, 300, Color{0xFFFFFF}, Color{0});
    EXPECT_EQ(host.stopTrace().front(), "PyramidChartConstructor");
    // The layer is made outside the traces of the cases, so its setData and getLayer calls cannot
    // become the first line of one.
    const Value layer = [&] {
        chart.call("setData", Doubles{1, 2});
        return chart.call("getLayer", 0);
    }();
    // The chart's Color forms of setJoinLine and setLayerBorder have a tag ending in C, while the
    // layer's Color form of setJoinLine is expected to trace the bare name.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] {
             chart.call("setData", Doubles{1, 2});
         },
         "setData1"},
        {[&] {
             chart.call("setData", Doubles{1, 2}, Strings{"a"});
         },
         "setData2"},
        {[&] { chart.call("setJoinLine", 0xFF, 2); }, "setJoinLine"},
        {[&] { chart.call("setJoinLine", Color{0xFF}, 2); }, "setJoinLineC"},
        {[&] { chart.call("setLayerBorder", 0xFF, 2); }, "setLayerBorder"},
        {[&] { chart.call("setLayerBorder", Color{0xFF}, 2); }, "setLayerBorderC"},
        {[&] { chart.call("setJoinLineGap", 1); }, "setJoinLineGap1"},
        {[&] { chart.call("setJoinLineGap", 1, 2); }, "setJoinLineGap2"},
        {[&] { chart.call("setJoinLineGap", 1, 2, 3); }, "setJoinLineGap3"},
        {[&] { layer.call("setJoinLine", Color{0xFF}, 2); }, "setJoinLine"},
        {[&] { layer.call("setJoinLineGap", 1); }, "setJoinLineGap1"},
        {[&] { layer.call("setJoinLineGap", 1, 2); }, "setJoinLineGap2"},
        {[&] { layer.call("setJoinLineGap", 1, 2, 3); }, "setJoinLineGap3"},
    };
    for (const auto& [call, tag] : cases) EXPECT_EQ(tagOf(call), tag);
}

TEST_F(PyramidChartClass, EveryCallOfGetLayerMakesANewObject) {
    host.shared().set("ScaleFactor", 2);
    const Value chart = host.create("QlpPyramidChartXRV", 150, 150);
    chart.call("setData", Doubles{1, 2, 3});
    const Value first = chart.call("getLayer", 1);
    const Value second = chart.call("getLayer", 1);
    // The index is the same but the identity differs. Both objects are then used, which shows that
    // making the second leaves the first one callable.
    EXPECT_FALSE(first.is(second));
    first.call("setColor", 0xFF0000);
    second.call("setLayerGap", 0.1);
    // The chart was made 150 wide, so at a factor of 2 its picture is 300 wide: a picture reports
    // its real size, not the host's.
    EXPECT_EQ(chart.call("makeChartPicture").get("Width").asInteger(), 300);
    EXPECT_TRUE(chart.call("getLayer", -1).isNil());
}

// setPyramidSize and setConeSize place and size the solid: a funnel stays a funnel, and a cone stays a cone.
TEST_F(PyramidChartClass, ResizingKeepsTheShape) {
    // Each drawing starts from a new chart with the same data and angle, so two results can differ
    // through the shape calls alone.
    const auto draw = [&](const std::function<void(const Value&)>& shape) {
        const Value chart = host.create("QlpPyramidChartXRV", 300, 300);
        chart.call("setData", Doubles{1, 2, 3});
        chart.call("setViewAngle", 20);
        shape(chart);
        return chart.call("makeChart").call("outBMP").asString();
    };
    const std::string funnel = draw([](const Value& chart) { chart.call("setFunnelSize", 150, 150, 100, 200, 0.3); });
    const std::string cone = draw([](const Value& chart) { chart.call("setConeSize", 150, 150, 100, 200); });
    // If both shapes drew alike, the comparisons below would prove nothing. EXPECT_TRUE on ==
    // keeps the bytes of two whole bitmaps out of a failure message.
    EXPECT_TRUE(funnel != cone);
    // The first call uses another place and size, and the second moves the solid to that of the
    // reference. The pictures match only if the fraction 0.3 outlives the resize.
    EXPECT_TRUE(funnel == draw([](const Value& chart) {
                    chart.call("setFunnelSize", 140, 160, 80, 150, 0.3);
                    chart.call("setPyramidSize", 150, 150, 100, 200);
                }));
    EXPECT_TRUE(funnel == draw([](const Value& chart) {
                    chart.call("setFunnelSize", 140, 160, 80, 150, 0.3);
                    chart.call("setConeSize", 150, 150, 100, 200);
                }));
    EXPECT_TRUE(cone == draw([](const Value& chart) {
                    chart.call("setConeSize", 140, 160, 80, 150);
                    chart.call("setPyramidSize", 150, 150, 100, 200);
                }));
}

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
    // Three values make the layers 0 to 2, so 3 is the first index past the end and gives nil, not
    // an error.
    EXPECT_TRUE(chart.call("getLayer", 3).isNil());
    layer.call("setColor", Color{0xFF0000});
    layer.call("setJoinLineGap", 2, 3, 4);
    EXPECT_EQ(layer.call("setRightLabel", "{value}", "arial.ttf", 9, Color{0x333333}).typeName(), "QlpTextBoxXRV");
    EXPECT_FALSE(chart.call("makeChart", host.constant("kPNG")).asString().empty());
    EXPECT_NE(chart.call("getHTMLImageMap", "u").asString(), "");
}

}  // namespace
}  // namespace qlx::test
