// The pyramid chart's and pyramid layer's host classes.
#include "tests/support/host_test.h"

#include <functional>

#include <gmock/gmock.h>

#include "host/tables.h"

namespace qlx::test {
namespace {

using namespace standin;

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
        return trace.empty() ? std::string() : trace.front();
    }

    void expectDeclarations(const char* className, const std::vector<const char*>& expected) {
        std::vector<std::string> declared;
        for (const Method& method : host.classNamed(className).methods) {
            declared.push_back(method.declaration);
            const std::uint32_t flags =
                method.name == "Constructor" && std::string(className) == "QlpPyramidLayerXRV" ? 0x84 : 4;
            EXPECT_EQ(method.flags, flags) << method.declaration;
        }
        EXPECT_THAT(declared, testing::UnorderedElementsAreArray(expected)) << className;
    }
};

TEST_F(PyramidChartClass, DeclaresEveryMemberAsTheHostSeesIt) {
    // A layer takes the chart's settings of lines, gaps and labels for itself alone.
    const std::vector<const char*> layerSettings{
        "setLayerGap(layerGap as double)",
        "setJoinLine(ColorValue as integer, width as integer = -1)",
        "setJoinLine(ColorValue as color, width as integer = -1)",
        "setLayerBorder(ColorValue as integer, width as integer = -1)",
        "setLayerBorder(ColorValue as color, width as integer = -1)",
        "setJoinLineGap(pyramidGap as integer)",
        "setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)",
        "setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)",
        "setCenterLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setCenterLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV",
        "setRightLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setRightLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV",
        "setLeftLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setLeftLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV"};
    std::vector<const char*> chart{
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, edgeColor as "
        "integer = &hff000000, raisedEffect as integer = 0)",
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as "
        "integer = 0)",
        "setData(data() as double)",
        "setData(data() as double, labels() as string)",
        "getLayer(layerNo as integer) as QlpPyramidLayerXRV",
        "setPyramidSize(cx as integer, cy as integer, radius as integer, height as integer)",
        "setConeSize(cx as integer, cy as integer, radius as integer, height as integer)",
        "setFunnelSize(cx as integer, cy as integer, radius as integer, height as integer, tubeRadius as double = "
        "0.2, tubeHeight as double = 0.3)",
        "setPyramidSides(noOfSides as integer)",
        "setViewAngle(elevation as double, rotation as double = 0, twist as double = 0)",
        "setLighting(ambientIntensity as double = 0.5, diffuseIntensity as double = 0.5,specularIntensity as double "
        "= 1, shininess as double = 8)",
        "setGradientShading(startBrightness as double, endBrightness as double)"};
    std::vector<const char*> layer{"Constructor", "setColor(ColorValue as integer)", "setColor(ColorValue as color)"};
    chart.insert(chart.end(), layerSettings.begin(), layerSettings.end());
    layer.insert(layer.end(), layerSettings.begin(), layerSettings.end());
    expectDeclarations("QlpPyramidChartXRV", chart);
    expectDeclarations("QlpPyramidLayerXRV", layer);
}

TEST_F(PyramidChartClass, TracesTheTagOfEachForm) {
    host.startTrace();
    const Value chart = host.create("QlpPyramidChartXRV", 300, 300, Color{0xFFFFFF}, Color{0});
    EXPECT_EQ(host.stopTrace().front(), "PyramidChartConstructor");
    const Value layer = [&] {
        chart.call("setData", Doubles{1, 2});
        return chart.call("getLayer", 0);
    }();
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
    EXPECT_FALSE(first.is(second));
    first.call("setColor", 0xFF0000);
    second.call("setLayerGap", 0.1);
    EXPECT_EQ(chart.call("makeChartPicture").get("Width").asInteger(), 300);
    EXPECT_TRUE(chart.call("getLayer", -1).isNil());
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
    EXPECT_TRUE(chart.call("getLayer", 3).isNil());
    layer.call("setColor", Color{0xFF0000});
    layer.call("setJoinLineGap", 2, 3, 4);
    EXPECT_EQ(layer.call("setRightLabel", "{value}", "arial.ttf", 9, Color{0x333333}).typeName(), "QlpTextBoxXRV");
    EXPECT_FALSE(chart.call("makeChart", host.constant("kPNG")).asString().empty());
    EXPECT_NE(chart.call("getHTMLImageMap", "u").asString(), "");
}

}  // namespace
}  // namespace qlx::test
