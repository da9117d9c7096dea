// The host classes of the meters and the treemap: scaling, layout constants, node access and their errors.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "host/tables.h"
#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;
using testing::HasSubstr;

// The tests here set the shared ScaleFactor to 2, so TearDown puts it back to 1.0 before the base
// class takes the host down.
class MeterAndTreeMapClasses : public HostTest {
protected:
    void TearDown() override {
        host.shared().set("ScaleFactor", 1.0);
        HostTest::TearDown();
    }

    /// A root with children valued 1, 2 and 1 in a plot area of 400 by 100, laid out by a host constant.
    Value slices(const char* constant, int sorting = 0) {
        // The plot area runs from (1, 1) to (401, 101), which leaves a margin of one pixel in the
        // chart. The values add up to 4 over a width of 400, so one unit of value is 100 pixels
        // wide at full height, and the expected widths follow from that.
        const Value chart = host.create("QlpTreeMapChartXRV", 402, 102);
        chart.call("setPlotArea", 1, 1, 401, 101);
        const Value root = chart.call("RootNode");
        root.call("setData", Doubles{1, 2, 1});
        // The layout is looked up by the host's name for it, so that a constant with the wrong
        // value shows up as wrong rectangles in the tests.
        root.call("setLayoutMethod", host.constant(constant));
        root.call("setSorting", sorting);
        // Nothing is drawn in these tests, so the layout is asked for outright, after the data,
        // method and sorting are set. The node rectangles are read from its result.
        chart.call("layout");
        return chart;
    }
};

// The chart that slices returns is a temporary, gone at the end of the statement that takes its
// root. The nodes are therefore read through a root whose chart the test no longer holds.
TEST_F(MeterAndTreeMapClasses, LayoutConstantsSelectTheLayoutTheyName) {
    // Slice and dice: columns of 100, 200 and 100 pixels across the whole height.
    Value root = slices("kTreeMapSliceAndDice").call("RootNode");
    EXPECT_EQ(root.call("Node", 0).call("Width").asInteger(), 100);
    EXPECT_EQ(root.call("Node", 1).call("Width").asInteger(), 200);
    EXPECT_EQ(root.call("Node", 1).call("Height").asInteger(), 100);

    // Binary by size: 1 against 2 + 1 at the first cut, then 2 against 1.
    root = slices("kTreeMapBinaryBySize").call("RootNode");
    // The left edge of the plot area is at 1. The first cut splits 400 pixels into 100 and 300,
    // and the second splits the 300 into 200 and 100, so both nodes checked here keep their order
    // in the data.
    EXPECT_EQ(root.call("Node", 0).call("LeftX").asInteger(), 1);
    EXPECT_EQ(root.call("Node", 0).call("Width").asInteger(), 100);
    EXPECT_EQ(root.call("Node", 1).call("Width").asInteger(), 200);

    // No layout leaves the children without rectangles.
    root = slices("kTreeMapNoLayout").call("RootNode");
    EXPECT_EQ(root.call("Node", 0).call("Width").asInteger(), 0);

    // Squarify sorts by default: the 2 comes first, in a column at the left.
    root = slices("kTreeMapSquarify", 2).call("RootNode");
    // Sorting changes the place of a node but not its index: the value 2 is still Node 1. It takes
    // half of the area, 200 by 100 pixels, and so the full height.
    EXPECT_EQ(root.call("Node", 1).call("LeftX").asInteger(), 1);
    EXPECT_EQ(root.call("Node", 1).call("Height").asInteger(), 100);
}

TEST_F(MeterAndTreeMapClasses, NodesScaleAndCheckTheirIndex) {
    host.shared().set("ScaleFactor", 2.0);
    const Value chart = host.create("QlpTreeMapChartXRV");
    const Value root = chart.call("RootNode");
    root.call("setPos", 10, 10, 100, 50);
    // Positions go in and come out in the program's pixels. A factor applied on one side alone
    // would give 20 or 5 here in place of 10.
    EXPECT_EQ(root.call("LeftX").asInteger(), 10);
    EXPECT_EQ(root.call("Width").asInteger(), 100);
    // A root without data has no children, so even index 0 is out of bounds. The 21 characters
    // compared are the exception's name and its colon; the message after them is left open.
    EXPECT_EQ(raisedBy([&] { root.call("Node", 0); }).substr(0, 21), "OutOfBoundsException:");
    root.call("setData", Doubles{3, 4}, Strings{"a", "b"});
    // The root is asked for anew, which shows that data set through one node object is seen
    // through another.
    EXPECT_EQ(chart.call("RootNode").call("NodeCount").asInteger(), 2);
    // Two children have the indexes 0 and 1, so 2 is the first one refused.
    EXPECT_EQ(raisedBy([&] { root.call("Node", 2); }).substr(0, 21), "OutOfBoundsException:");
    EXPECT_EQ(root.call("Node", 1).call("Label").asString(), "b");
    // A node that the program creates itself belongs to no chart and has no engine object, which a
    // call on it reports.
    EXPECT_EQ(raisedBy([&] { host.create("QlpTreeMapNodeXRV").call("Value"); }), kNotInitialized);
}

TEST_F(MeterAndTreeMapClasses, MetersScaleTheirPixels) {
    host.shared().set("ScaleFactor", 2.0);
    const Value dial = host.create("QlpAngularMeterXRV", 200, 150);
    // There are no ticks before the scale is set and the chart is made; the same call is repeated
    // after makeChart below.
    EXPECT_TRUE(dial.call("getTicks").isNil());
    dial.call("setMeter", 100, 110, 80, -135, 135);
    dial.call("setScale", 0, 100, 10);
    // The scale of 0 to 100 spans -135 to 135 degrees, so 50 falls on 0 and 100 on 135. Angles are
    // not pixels: with the factor of 2 applied, the last would read 270.
    EXPECT_EQ(dial.call("getCoor", 50).asInteger(), 0);
    EXPECT_EQ(dial.call("getCoor", 100).asInteger(), 135);
    const Value pointer = dial.call("addPointer", 40, 0xFF0000);
    const Value other = dial.call("addPointer", 60, 0x00FF00, 0x000000, 4);
    // The calls from here to the scale background have no result to compare. They pass if none of
    // them raises and the dial can still be drawn to a bitmap.
    pointer.call("setShapeAndOffset", 7);
    other.call("setShape", Integers{-10, 0, 10, 0, 0, 1000});
    dial.call("addGlare");
    dial.call("addScaleBackground", 90, 0xCCCCCC);
    // A dynamic colour comes back as the negative integer that its 32 bits read as signed.
    const std::int64_t gradient = dial.call("relativeRadialGradient", Doubles{0, 0xFF0000, 1, 0x00FF00}).asInteger();
    EXPECT_LT(gradient, 0);
    // The cast brings back the 32 bits as unsigned. The upper 16 must be 0xFFFE, while the lower
    // 16 may be anything.
    EXPECT_EQ(static_cast<std::uint32_t>(gradient) & 0xFFFF0000u, 0xFFFE0000u);
    EXPECT_FALSE(dial.call("makeChart").call("outBMP").asString().empty());
    // From 0 to 100 in steps of 10, both ends included, makes 11 ticks.
    EXPECT_EQ(dial.call("getTicks").call("count").asInteger(), 11);

    const Value bar = host.create("QlpLinearMeterXRV", 250, 75);
    bar.call("setMeter", 10, 20, 200, 30);
    bar.call("setScale", 0, 100, 25);
    // Here the coordinate is a pixel position, not an angle, so it carries the factor: (20 + 30) *
    // 2 = 100. The low end of the scale is at the bottom of the bar.
    EXPECT_EQ(bar.call("getCoor", 0).asInteger(), 100);  // the bottom of 40 + 60, in engine pixels
    EXPECT_FALSE(bar.call("addBar", 0, 70, 0x00CC00, 0, 3).isNil());
    EXPECT_EQ(raisedBy([&] { host.create("QlpMeterPointerXRV").call("setPos", 1); }), kNotInitialized);
}

/// Arguments for the parameters that have no default: ones, and arrays of one element.
std::vector<Value> plainArguments(const Method& method) {
    std::vector<Value> arguments;
    for (const Parameter& parameter : method.parameters) {
        // Stopping at the first default is enough if the optional parameters stand last, since the
        // host fills in the rest.
        if (parameter.defaultText) break;
        const std::string& type = parameter.type;
        // The declared type is compared as text and must match exactly. A type not listed here,
        // integer among them, gets the integer 1.
        arguments.push_back(type == "double()"    ? Value(Doubles{1})
                            : type == "integer()" ? Value(Integers{1})
                            : type == "color()"   ? Value(Colors{Color{1}})
                            : type == "string()"  ? Value(Strings{"a"})
                            : type == "color"     ? Value(Color{1})
                            : type == "double"    ? Value(1.0)
                            : type == "boolean"   ? Value(true)
                            : type == "string"    ? Value("a")
                                                  : Value(1));
    }
    return arguments;
}

/// The tags that a class's members trace, in the order of its records (empty where a member traces none), and the word
/// that the class raises on an object without an engine object.
struct MemberTags {
    const char* name;
    const char* word;
    std::vector<std::string> methods;
    std::vector<std::string> properties;
};

// The lists are matched to the host's records by index, so a member added to a class table needs
// its entry at the same place here. A tag need not be the member's name: some overloads share one,
// as the two of setMeterColors do, and others are told apart by a suffix. The last two entries of
// the angular meter are those that an old host leaves out.
const std::vector<MemberTags>& memberTags() {
    static const std::vector<MemberTags> classes = {
        {"QlpBaseMeterXRV",
         "basemeter",
         {"setScale",      "setScale2",      "setScale3",      "setTickLength1", "setTickLength2", "setTickLength3",
          "setLineWidth",  "setMeterColors", "setMeterColors", "getTicks",       "addColorScale",  "addColorScale",
          "setLabelStyle", "setLabelStyle",  "setLabelPos",    "setLabelFormat", "addLabel",       "getLabel",
          "getCoor",       "addPointer",     "addPointer"},
         {}},
        {"QlpAngularMeterXRV",
         "angularmeter",
         {"AngularMeterConstructor",
          "addPointer2I4",
          "addPointer2I5",
          "addPointer2C5",
          "addPointer2I6",
          "addPointer2C6",
          "addPointer2I7",
          "addPointer2C7",
          "setMeter",
          "addRing",
          "addRing",
          "addRingSector",
          "addRingSector",
          "addZone",
          "addZone",
          "addZone2",
          "addZone2",
          "addScaleBackground6",
          "addScaleBackgroundC6",
          "addScaleBackground4",
          "setCap",
          "setCap",
          "setCap2I3",
          "setCap2C3",
          "setCap2I4",
          "setCap2C4",
          "setCap2I5",
          "setCap2C5",
          "setCap2I6",
          "setCap2C6",
          "setCap2I7",
          "setCap2C7",
          "addGlare0",
          "addGlare3",
          "addGlare5",
          "relativeRadialGradient",
          "relativeLinearGradient",
          "AngularMeterConstructor",
          "addPointer2C4",
          "addScaleBackgroundC4"},
         {}},
        {"QlpLinearMeterXRV",
         "linearmeter",
         {"LinearMeterConstructor", "setMeter", "setRail", "setRailC", "addZone", "addZoneC", "addBar", "addBarC",
          "LinearMeterConstructorC"},
         {}},
        {"QlpMeterPointerXRV",
         "meterpointer",
         {"setPos", "setColor", "setColor", "setShape1", "setShape2", "setShape3", "setShapeAndOffset1",
          "setShapeAndOffset2", "setShapeAndOffset3", "setShapeAndOffset4", "setShape4", "setShape5", "setShape6",
          "setShapeAndOffset1a", "setShapeAndOffset2a", "setShapeAndOffset3a", "setShapeAndOffset4a"},
         {}},
        {"QlpTreeMapChartXRV",
         "treemapchart",
         {"TreeMapChartConstructor", "setPlotArea", "setMapLevel", "getLevelPrototype", "TreeMapChartConstructor"},
         {"getRootNode"}},
        {"QlpTreeMapNodeXRV",
         "ptr",
         {"", "setData1", "setData2", "setData3", "setData4", "addExtraField", "addExtraField2", "setColors",
          "setColorsC", "setLabelFormat", "setLabelFormat2", "setPos", "setSorting", "setLayoutAspectRatio",
          "setLayoutAspectMultiplier", "setLayoutMethod1", "setLayoutMethod2", "getNode"},
         {"", "getLeftX", "getTopY", "getWidth", "getHeight", "getRightX", "getBottomY", "getNodeCount", "getValue",
          "getLabel"}}};
    return classes;
}

/// Runs a member on an object without an engine object: it traces its tag first and raises the class's word last.
void expectTraced(Host& host, const std::string& member, const std::string& tag, const char* word,
                  const std::function<void()>& run) {
    host.startTrace();
    // raisedBy catches the exception and hands back its text, so the trace is stopped even though
    // the member raises.
    const std::string raised = raisedBy(run);
    const Strings trace = host.stopTrace();
    // An empty trace has no first or last line to read, so the check has to end this helper here.
    // It does not end the calling test, which goes on with the next member.
    ASSERT_FALSE(trace.empty()) << member;
    EXPECT_EQ(trace.front(), tag) << member;
    // The comparison is exact, so the spelling in the trace has to be kept as it is. Lines between
    // the first and the last are not checked.
    EXPECT_EQ(trace.back(), std::string("RaiseNotInitialzed ") + word) << member;
    EXPECT_THAT(raised, HasSubstr("Object not initialzed correctly.")) << member;
}

/// Runs a constructor with a size of 100 and colours: it traces its tag first.
void expectConstructorTraced(Host& host, const Method& method, const char* className, const std::string& tag) {
    // Only the number of arguments is taken from plainArguments; the ones are replaced by 100 to
    // give the chart a usable size.
    std::vector<Value> arguments(plainArguments(method).size(), Value(100));
    // A constructor that takes colours gets two sizes and two colours instead, since a plain 100
    // is not a colour value.
    if (method.declaration.find("as color") != std::string::npos) {
        arguments = {Value(100), Value(100), Value(Color{0xFFFFFF}), Value(Color{0})};
    }
    host.startTrace();
    // Invoking the record itself on a bare instance runs exactly this overload, where a call by
    // name would leave the choice to the arguments.
    host.invoke(method, host.instantiate(className), arguments);
    const Strings trace = host.stopTrace();
    ASSERT_FALSE(trace.empty()) << method.declaration;
    EXPECT_EQ(trace.front(), tag) << method.declaration;
}

/// Only the node's empty constructor is flagged as one; properties are read-only.
void expectPlainFlags(const ClassTable& table) {
    for (const Method& method : table.methods) {
        const bool nodeConstructor = table.name == "QlpTreeMapNodeXRV" && method.name == "Constructor";
        // 0x84 is the plain 4 with the bit 0x80 added. The constructors of the other classes must
        // show the plain 4.
        EXPECT_EQ(method.flags, nodeConstructor ? 0x84u : 4u) << method.declaration;
    }
    for (const Property& property : table.properties) EXPECT_EQ(property.flags, 6u) << property.name;
}

TEST_F(MeterAndTreeMapClasses, EachMemberHasItsTagAndEachClassItsWord) {
    for (const MemberTags& expected : memberTags()) {
        const ClassTable& table = host.classNamed(expected.name);
        // The counts are asserted before the loops because the expected lists are read with the
        // indexes of the tables.
        ASSERT_EQ(table.methods.size(), expected.methods.size()) << expected.name;
        ASSERT_EQ(table.properties.size(), expected.properties.size()) << expected.name;
        expectPlainFlags(table);
        // One bare object serves all the members of a class. It stays without an engine object,
        // because constructors are run on instances of their own.
        const Value object = host.instantiate(expected.name);
        for (std::size_t i = 0; i < table.methods.size(); ++i) {
            const Method& method = table.methods[i];
            if (method.name != "Constructor") {
                expectTraced(host, method.declaration, expected.methods[i], expected.word,
                             [&] { host.invoke(method, object, plainArguments(method)); });
            } else if (!expected.methods[i].empty()) {  // the empty constructor does nothing and traces nothing
                expectConstructorTraced(host, method, expected.name, expected.methods[i]);
            }
        }
        for (std::size_t i = 0; i < table.properties.size(); ++i) {
            const Property& property = table.properties[i];
            if (expected.properties[i].empty()) continue;  // the handle is a plain field
            expectTraced(host, property.name, expected.properties[i], expected.word,
                         [&] { host.read(property, object); });
        }
    }
}

// The two members that an old host cannot declare stand last, so that it can leave them out.
TEST_F(MeterAndTreeMapClasses, AnOldHostLeavesOutTheTwoLastMembersOfTheAngularMeter) {
    restart({.version = 2011.04});
    const std::vector<Method>& old = host.classNamed("QlpAngularMeterXRV").methods;
    // The full list above has 40 entries, and two fewer are left. None of these may have the
    // eight-digit colour literal in its declaration.
    ASSERT_EQ(old.size(), 38u);
    for (const Method& method : old) EXPECT_EQ(method.declaration.find("&cFFFFFFFF"), std::string::npos);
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
    // The chart and the dial have gone out of scope, and the test holds just the root and the
    // pointer. Setting new data and reading it back shows that the engine objects behind them
    // still work.
    root.call("setData", Doubles{1, 2});
    EXPECT_EQ(root.call("Node", 1).call("Value").asDouble(), 2);
    pointer.call("setPos", 20);
    pointer.call("setColor", 0x00FF00);
}

}  // namespace
}  // namespace qlx::test
