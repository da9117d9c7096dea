/*
 * Checks when the engine's objects die, and in which order, as the host lets go of the objects
 * that wrap them. The tests give charts and draw areas names, drop references by assigning an
 * empty Value, and compare deaths() with the expected names. Each call of deaths() tells only what
 * died since the call before, so the calls cannot be reordered. A chart shows as "area" and then
 * its own name, since its draw area goes first. A wrapper whose engine object is gone raises
 * kNotInitialized.
 */
#include <algorithm>
#include <array>

#include "tests/plugin/probe_test.h"

namespace qlx::test {
namespace {

using namespace standin;

class Lifetime : public ProbeTest {
protected:
    Value newChart(const char* name = "chart") { return host.create("QlpBaseChartXRV", name); }
    Value newArea(const char* name) { return host.create("QlpDrawAreaXRV", name); }
};

TEST_F(Lifetime, APartKeepsItsChartAliveAndGetsItsClassByType) {
    Value layer = newChart().call("layer");
    EXPECT_EQ(layer.typeName(), "QlpLineLayerXRV");
    EXPECT_EQ(layer.call("depth").asInteger(), 7);
    Value label = layer.call("label");
    // The label holds the chart, not the layer's wrapper, so the layer can go first.
    EXPECT_EQ(layer.referenceCount(), 1);
    layer = {};
    label.set("Width", 3);
    EXPECT_EQ(deaths(), "");
    label = {};
    EXPECT_EQ(deaths(), "area chart ");
}

TEST_F(Lifetime, ACachedChildIsCutOffWhenTheChartDiesAndItsPartsKeepTheTree) {
    Value chart = newChart();
    const Value axis = chart.get("xAxis");
    EXPECT_TRUE(axis.is(chart.get("xAxis")));
    Value title = axis.call("title");
    const Value replacement = chart.call("newAxis");
    EXPECT_TRUE(replacement.is(chart.get("xAxis")));
    axis.call("title");

    // The chart cuts off the child that it caches; the one replaced is cut off once nothing keeps the tree.
    chart = {};
    // A cached child does not keep its chart alive, though the test still holds it; title, an
    // ordinary part, does.
    EXPECT_EQ(raisedBy([&] { replacement.call("title"); }), kNotInitialized);
    EXPECT_EQ(raisedBy([&] { title.set("Width", 3); }), "");
    EXPECT_EQ(raisedBy([&] { axis.call("title"); }), "");
    EXPECT_EQ(deaths(), "");
    // The last reference that kept the tree goes here, so the chart dies while axis is still held.
    title = {};
    EXPECT_EQ(deaths(), "area chart ");
    EXPECT_EQ(raisedBy([&] { axis.call("title"); }), kNotInitialized);
}

TEST_F(Lifetime, ACachedChildIsReusedOnlyForTheSameWrapper) {
    const Value chart = newChart();
    const Value first = chart.call("axis", 0);
    EXPECT_TRUE(first.is(chart.call("axis", 0)));
    EXPECT_FALSE(first.is(chart.call("axis", 1)));
}

TEST_F(Lifetime, WhatAPanelIsGivenLivesUntilAfterTheRootChart) {
    Value chart = newChart();
    chart.call("panel").call("use", newArea("symbol"));
    chart.call("panel").call("litter");
    chart.call("panel").call("setResource", "id", newArea("replaced"));
    // The chart and its panel keep separate resources: the same id here replaces nothing of the
    // panel's, and "other" lives to the end.
    chart.call("setResource", "id", newArea("other"));
    EXPECT_EQ(deaths(), "");
    chart.call("panel").call("setResource", "id", memoryBlock("bytes"));
    EXPECT_EQ(deaths(), "replaced ");
    chart = {};
    EXPECT_EQ(deaths(), "area panel area chart symbol litter other ");
}

TEST_F(Lifetime, ResourcesShowInTheDictionary) {
    const Value chart = newChart();
    EXPECT_TRUE(chart.get("Resources").isNil());
    chart.call("setResource", "a", "first");
    chart.call("setResource", "a", "second");
    EXPECT_EQ(chart.get("Resources").lookUp("a").asString(), "second");
}

TEST_F(Lifetime, AChartNeverHoldsItsOwnParts) {
    Value chart = newChart();
    // Were the chart to hold its own area, the two would keep each other alive and no death would
    // be reported.
    chart.call("use", chart.call("area"));
    chart.call("setResource", "id", chart.call("area"));
    chart = {};
    EXPECT_EQ(deaths(), "area chart ");
}

TEST_F(Lifetime, ASecondConstructorCallCutsPartsOffButSparesWhatOthersHold) {
    const Value chart = newChart();
    const Value area = newArea("held");
    chart.call("use", area);
    EXPECT_TRUE(chart.call("find", area).is(area));
    // The wrapper moves on to a new engine object, while the chart still holds the old one,
    // "held"; hence no death yet.
    area.call("Constructor", "second");
    EXPECT_EQ(deaths(), "");

    const Value layer = chart.call("layer");
    const std::int64_t handle = chart.get("Handle").asInteger();
    chart.call("Constructor", "again");
    EXPECT_NE(chart.get("Handle").asInteger(), handle);
    // "held" goes last, once the old chart that used it is gone.
    EXPECT_EQ(deaths(), "area chart held ");
    EXPECT_EQ(raisedBy([&] { layer.call("depth"); }), kNotInitialized);
}

TEST_F(Lifetime, AnOwnedResultDiesBeforeItsMaker) {
    newArea("surface").call("text");
    EXPECT_EQ(deaths(), "text surface ");
    const Value text = newArea("surface").call("text");
    text.call("destroy");
    EXPECT_EQ(deaths(), "text surface ");
    EXPECT_EQ(raisedBy([&] { text.call("destroy"); }), kNotInitialized);
}

TEST_F(Lifetime, NothingLeaksWhenTheHostMakesNoObject) {
    // The host now gives nil for these classes; the engine's text, already made, must still be
    // freed, and before its surface.
    restart({.withheld = {"QlpAxisXRV", "QlpTTFTextXRV"}});
    EXPECT_TRUE(newArea("surface").call("text").isNil());
    EXPECT_EQ(deaths(), "text surface ");
    EXPECT_TRUE(newChart().get("xAxis").isNil());
}

TEST_F(Lifetime, AnObjectPropertyHoldsOneObject) {
    const Value control = host.create("QlpViewPortControlBaseXRV");
    control.set("Chart", newChart("first"));
    control.set("Chart", newChart("second"));
    // Setting the property again lets go of the first chart at once.
    EXPECT_EQ(deaths(), "area first ");
    EXPECT_EQ(control.get("Chart").typeName(), "QlpBaseChartXRV");
}

TEST_F(Lifetime, ObjectsMayDieInAnyOrder) {
    // Must start sorted: next_permutation then runs through all 120 orders before it reports none
    // left.
    std::array order{0, 1, 2, 3, 4};
    do {
        std::array<Value, 5> objects{newChart()};
        objects[1] = objects[0].call("panel");
        objects[2] = objects[1].get("xAxis");
        objects[3] = objects[2].call("title");
        objects[4] = objects[1].call("layer");
        for (const int dying : order) {
            objects[dying] = {};
            // The outcome is ignored, since whether the call raises depends on the order; it only
            // has to return after each death.
            raisedBy([&] { objects[2].call("title").set("Width", 1); });
            raisedBy([&] { objects[3].set("Width", 1); });
        }
        // Whatever the order of the wrappers, the engine's objects die in the same one, the panel
        // before its chart.
        ASSERT_EQ(deaths(), "area panel area chart ");
        ASSERT_EQ(host.living(), 0);
    } while (std::ranges::next_permutation(order).found);
}

}  // namespace
}  // namespace qlx::test
