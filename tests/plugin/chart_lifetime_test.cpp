// Whatever a program drops first, what remains either works or raises. The sanitizers judge the rest.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>

#include "tests/support/address_space_limit.h"
#include "tests/support/host_test.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace qlx::test {
namespace {

using namespace standin;

/// While it lives, the leak checker overlooks what this thread allocates.
#if defined(__SANITIZE_ADDRESS__)
using IntendedLeaks = __lsan::ScopedDisabler;
#else
struct IntendedLeaks {};
#endif

constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kCyan = 0x00FFFF;

class ChartLifetime : public HostTest {
protected:
    Value newChart() {
        const Value chart = host.create("QlpXYChartXRV", 160, 120);
        chart.call("setPlotArea", 30, 20, 100, 70);
        return chart;
    }

    Value newLine(const Value& chart) { return chart.call("addLineLayer", Doubles{1, 3, 2}); }

    Value newIcon(std::uint32_t color = kMagenta) {
        const Value icon = host.create("QlpDrawAreaXRV");
        icon.call("setSize", 9, 9, color);
        return icon;
    }

    /// The colour in the middle of the surface that `area` names by `id`.
    static std::int64_t colorOfResource(const Value& area, const char* id) {
        area.call("loadPNG", std::string("@/") + id);
        return area.call("getPixel", 4, 4).asInteger();
    }

    static bool showsIcon(const Value& chart) {
        return std::ranges::count(pictureData(chart.call("makeChartPicture")).pixels, kMagenta) > 0;
    }
};

// A cached axis is cut off with its chart; what it handed out keeps the chart, and works on.
TEST_F(ChartLifetime, CachedAxesRaiseOnceTheChartIsGoneAndTheirPartsKeepIt) {
    Value chart = newChart();
    const Value axis = chart.call("yAxis");
    EXPECT_TRUE(axis.is(chart.call("yAxis")));
    const Value title = axis.call("setTitle", "a"), mark = axis.call("addMark", 1, 0),
                table = axis.call("makeLabelTable");
    chart = nullptr;
    EXPECT_EQ(raisedBy([&] { axis.call("setReverse"); }), kNotInitialized);
    EXPECT_EQ(raisedBy([&] { title.call("setText", "b"); }), "");
    EXPECT_EQ(raisedBy([&] { mark.call("getLine"); }), "");
    EXPECT_EQ(raisedBy([&] { table.call("appendRow"); }), "");
}

TEST_F(ChartLifetime, TheChartKeepsWhatShortLivedObjectsWereGiven) {
    const std::function<void(const Value&)> handOvers[] = {
        [&](const Value& chart) { newLine(chart).call("getDataSet", 0).call("setDataSymbol", newIcon()); },
        [&](const Value& chart) {
            newLine(chart).call("getDataSet", 0).call("setDataSymbol", newIcon().call("outPicture"));
        },
        [&](const Value& chart) { chart.call("addLegend", 40, 30).call("addKey", "a", 0, -1, newIcon()); },
        [&](const Value& chart) { chart.call("setResource", "icon", newIcon()); },
        [&](const Value& chart) {
            const Value icon = newIcon();
            chart.call("setResource", "icon", icon);
            icon.call("Constructor");  // the dictionary holds an object that stands for another surface now
        },
        [&](const Value& chart) { chart.call("setResource", "icon", newIcon().call("outPNG")); },
        [&](const Value& chart) {
            chart.call("getDrawArea").call("setResource", "icon", memoryBlock(newIcon().call("outPNG").asString()));
        },
    };
    for (const auto& handOver : handOvers) {
        const Value chart = newChart();
        handOver(chart);
        chart.call("addText", 60, 60, "<*img=@/icon*>");
        EXPECT_TRUE(showsIcon(chart)) << "case " << &handOver - handOvers;
    }
}

TEST_F(ChartLifetime, AnAcceleratedLineKeepsItsAccelerator) {
    const Value chart = newChart();
    {
        const Value accelerator = host.create("QlpDataAcceleratorXRV", Doubles{0, 1, 2, 3, 4});
        accelerator.call("addDataSeries", "level", Doubles{1, 4, 2, 5, 3});
        chart.call("addLineLayer", accelerator, "level", kMagenta).call("setLineWidth", 3);
    }
    EXPECT_GT(std::ranges::count(pictureData(chart.call("makeChartPicture")).pixels, kMagenta), 0);
    EXPECT_EQ(raisedBy([&] { chart.call("addLineLayer", Value(nullptr), "level"); }),
              "NilObjectException: fastDB is nil");
    EXPECT_EQ(raisedBy([&] { chart.call("addLineLayer", host.instantiate("QlpDataAcceleratorXRV"), "level"); }),
              "NilObjectException: fastDB is nil");
}

TEST_F(ChartLifetime, AResourceOfTheOtherKindReplacesTheFormerOne) {
    const Value area = host.create("QlpDrawAreaXRV");
    area.call("setResource", "id", newIcon().call("outPNG"));
    const Value blank = host.create("QlpDrawAreaXRV");
    blank.call("setSize", 4, 4);
    area.call("setResource", "id", blank);
    EXPECT_EQ(area.get("Resources").lookUp("id").call("getWidth").asInteger(), 4);
    area.call("loadPNG", "@/id");
    EXPECT_NE(area.call("getPixel", 0, 0).asInteger(), kMagenta) << "the released bytes were read";
}

class GlobalResources : public ChartLifetime {
protected:
    /// The process-wide dictionary of resources lives on by design.
    void TearDown() override { EXPECT_LE(host.living(), 1) << "host values are left alive"; }
};

// Data, then empty data or no drawing area, under each id: the registrations go, and so do the values, to which the
// engine refers no more.
TEST_F(GlobalResources, ThoseThatAreRemovedKeepNoValue) {
    const Value shared = host.shared();
    const Value area = newIcon();
    const std::function<Value()> removals[] = {[] { return memoryBlock(""); }, [] { return Value(""); },
                                               [] { return Value(nullptr); }};
    const long before = host.living();
    for (int id = 0; id < 300; ++id) {
        const std::string name = "removed" + std::to_string(id);
        if (id % 3 == 2) {
            shared.call("setResourceGlobal", name, newIcon(kCyan));
        } else {
            shared.call("setResourceGlobal", name, memoryBlock(newIcon(kCyan).call("outPNG").asString()));
        }
        shared.call("setResourceGlobal", name, removals[id % 3]());
        EXPECT_EQ(colorOfResource(area, name.c_str()), kMagenta) << name << " is still registered";
    }
    EXPECT_LE(host.living(), before + 1) << "host values are left alive";
}

TEST_F(ChartLifetime, AResourceIsShownAsADrawingAreaOverTheSameSurface) {
    const Value area = newIcon(), other = newIcon(kCyan);
    area.call("setResource", "other", other);
    const Value shown = area.get("Resources").lookUp("other");
    EXPECT_EQ(shown.typeName(), "QlpDrawAreaXRV");
    EXPECT_FALSE(shown.is(other));
    EXPECT_EQ(shown.referenceCount(), 2);  // the dictionary's and ours
    shown.call("setBgColor", kMagenta);
    EXPECT_EQ(other.call("getPixel", 4, 4).asInteger(), kMagenta);
}

// A resource may hold what holds it. Whichever object the program keeps still shows the other; once it keeps none,
// everything dies, the surfaces too, which only the leak checker sees.
TEST_F(ChartLifetime, ResourcesThatHoldEachOtherLiveWhileEitherIsHeld) {
    for (const bool keepsFirst : {true, false}) {
        Value first = newIcon(kMagenta), second = newIcon(kCyan);
        first.call("setResource", "other", second);
        second.call("setResource", "other", first);
        (keepsFirst ? second : first) = nullptr;
        const Value& kept = keepsFirst ? first : second;
        const std::uint32_t otherColor = keepsFirst ? kCyan : kMagenta;
        EXPECT_EQ(kept.get("Resources").lookUp("other").call("getPixel", 4, 4).asInteger(), otherColor);
        EXPECT_EQ(colorOfResource(kept, "other"), otherColor);
        first = second = nullptr;
        EXPECT_EQ(host.living(), 0) << keepsFirst;
    }
}

TEST_F(ChartLifetime, NoCircleOfResourcesKeepsItselfAlive) {
    const std::function<void()> circles[] = {
        [&] {
            const Value first = newIcon(), second = newIcon(kCyan);
            first.call("setResource", "second", second);
            second.call("setResource", "first", first);
        },
        [&] {
            const Value chart = newChart(), area = newIcon();
            area.call("setResource", "chart", chart.call("makeChart"));
            chart.call("setResource", "icon", area);
            chart.call("addText", 60, 60, "<*img=@/icon*>");
            EXPECT_TRUE(showsIcon(chart));
        },
        [&] {
            const Value chart = newChart(), icon = newIcon();
            newLine(chart).call("getDataSet", 0).call("setDataSymbol", icon);
            chart.call("makeChart");
            icon.call("setResource", "chart", chart.call("getDrawArea"));
            EXPECT_TRUE(showsIcon(chart));
        },
    };
    for (const auto& circle : circles) {
        circle();
        EXPECT_EQ(host.living(), 0) << "case " << &circle - circles;
    }
}

// Charts made to hold each other stay alive, as README.md says: the host tells a plugin nothing of who else holds an
// object. A pair keeps nothing but itself, which the leak checker is told to overlook, and the teardown counts.
class ChartCycles : public ChartLifetime {
protected:
    void TearDown() override { EXPECT_EQ(host.living(), leftAlive) << "host values are left alive beyond the pairs"; }

    long leftAlive = 0;
};

TEST_F(ChartCycles, APairKeepsNothingButItself) {
    using Hold = std::function<void(const Value& chart, const Value& other)>;
    const Hold showChart = [](const Value& chart, const Value& other) { chart.call("addChart", 0, 0, other); };
    const Hold mainChart = [](const Value& chart, const Value& other) { chart.call("setMainChart", other); };
    const Hold useAxis = [&](const Value& chart, const Value& other) {
        newLine(chart).call("setUseYAxis", other.call("yAxis"));
    };
    const Hold useAreaAsSymbol = [&](const Value& chart, const Value& other) {
        newLine(chart).call("getDataSet", 0).call("setDataSymbol", other.call("getDrawArea"));
    };
    const Hold useAreaAsKey = [](const Value& chart, const Value& other) {
        chart.call("addLegend", 10, 10).call("addKey", "other", kMagenta, 1, other.call("getDrawArea"));
    };
    struct Cycle {
        const char* name;
        const char* className;
        const Hold& hold;
        bool bothWays;
        /// What of each pair outlives the program's references, counted by hand.
        long objectsLeft;
    };
    const Cycle cycles[] = {
        // Each chart holds the other.
        {"addChart", "QlpMultiChartXRV", showChart, true, 2},
        {"setMainChart", "QlpMultiChartXRV", mainChart, true, 2},
        // Each holds the other's cached axis, which does not keep its chart: the charts go, but their trees stay, and
        // the two axes, which raise.
        {"setUseYAxis", "QlpXYChartXRV", useAxis, true, 2},
        // Each holds the other's drawing area, which keeps its chart.
        {"setDataSymbol", "QlpXYChartXRV", useAreaAsSymbol, true, 4},
        {"addKey", "QlpXYChartXRV", useAreaAsKey, true, 4},
        // Without the cycle, all is freed.
        {"setUseYAxis one way", "QlpXYChartXRV", useAxis, false, 0},
        {"setDataSymbol one way", "QlpXYChartXRV", useAreaAsSymbol, false, 0},
    };
    constexpr long kPairs = 3;
    for (const Cycle& cycle : cycles) {
        for (long pair = 0; pair < kPairs; ++pair) {
            [[maybe_unused]] const IntendedLeaks leaks;
            const Value first = host.create(cycle.className, 160, 120), second = host.create(cycle.className, 160, 120);
            cycle.hold(first, second);
            if (cycle.bothWays) cycle.hold(second, first);
        }
        leftAlive += kPairs * cycle.objectsLeft;
        EXPECT_EQ(host.living(), leftAlive) << cycle.name;
    }
}

// Released by recursion, each level of the tree would cost the release of the chain of owners, and the deletion of
// the wrappers, a frame of the stack; this many overflow it.
TEST_F(ChartLifetime, ATreeMapOfAnyDepthDiesWithoutRecursion) {
    constexpr int kDepth = 100'000;
    Value node = host.create("QlpTreeMapChartXRV", 100, 100).call("RootNode");
    for (int depth = 0; depth < kDepth; ++depth) {
        node.call("setData", Doubles{1});
        node = node.call("Node", 0);
    }
    EXPECT_EQ(node.call("Value").asDouble(), 1);
    node = nullptr;
    EXPECT_EQ(host.living(), 0);
}

// A chart whose layer uses the axis of another chart holds that chart; a chain of them dies without recursion too.
TEST_F(ChartLifetime, AChainOfChartsOfAnyLengthDiesWithoutRecursion) {
    constexpr int kLength = 30'000;
    Value last = newChart();
    for (int link = 1; link < kLength; ++link) {
        Value next = newChart();
        newLine(next).call("getDataSet", 0).call("setUseYAxis", last.call("yAxis"));
        last = next;
    }
    last = nullptr;
    EXPECT_EQ(host.living(), 0);
}

TEST_F(ChartLifetime, AMemberOutlivesItsMultiChart) {
    const Value member = newChart();
    host.create("QlpMultiChartXRV").call("addChart", 50, 60, member);
    EXPECT_EQ(member.call("getAbsOffsetX").asInteger(), 0);
}

TEST_F(ChartLifetime, PartsOfAnotherChartAreNotUsedAfterItsDeath) {
    const Value chart = newChart();
    const Value layer = newLine(chart);
    for (const char* link : {"syncAxis", "syncScale", "copyAxis"})
        chart.call("yAxis2").call(link, newChart().call("addAxis", 4, 0));
    layer.call("alignLayer", newLine(newChart()), 0);
    chart.call("getPlotArea").call("setGridAxis", newChart().call("addAxis", 2, 0), nullptr);
    chart.call("getPlotArea").call("moveGridBefore", newLine(newChart()));

    const Value dataSet = layer.call("getDataSet", 0);
    Value other = newChart();
    dataSet.call("setUseYAxis", other.call("yAxis"));
    const Value foreignAxis = dataSet.call("getUseYAxis");
    other = nullptr;
    foreignAxis.call("setLinearScale", 0, 5, 1);
    EXPECT_FALSE(chart.call("makeChartPicture").isNil());
}

TEST_F(ChartLifetime, ADataSetsAxisFollowsSetUseYAxis) {
    const Value chart = newChart();
    Value dataSet = newLine(chart).call("getDataSet", 0);
    const Value left = dataSet.call("getUseYAxis");
    EXPECT_TRUE(left.is(dataSet.call("getUseYAxis")));
    dataSet.call("setUseYAxis", true);
    const Value right = dataSet.call("getUseYAxis");
    EXPECT_EQ(right.call("getAlignment").asInteger(), host.constant("kRight"));
    dataSet = nullptr;
    EXPECT_EQ(raisedBy([&] { right.call("getAlignment"); }), kNotInitialized);
}

// As in `layer.getDataSet(0).getUseYAxis`: the data set's host object dies with the statement, and the axis with it.
TEST_F(ChartLifetime, TheAxisOfADataSetThatIsNotKeptIsDetached) {
    const Value chart = newChart();
    const Value layer = newLine(chart);
    const Value axis = layer.call("getDataSet", 0).call("getUseYAxis");
    EXPECT_EQ(raisedBy([&] { axis.call("setLinearScale", 0, 5, 1); }), kNotInitialized);

    const Value kept = layer.call("getDataSet", 0);
    const Value same = kept.call("getUseYAxis");
    same.call("setLinearScale", 0, 5, 1);
    EXPECT_EQ(chart.call("yAxis").call("getMaxValue").asDouble(), 5);
}

TEST_F(ChartLifetime, ATextKeepsItsAreaUntilItIsDestroyed) {
    const Value area = newIcon();
    const Value text = area.call("text", "a", "", 8);
    EXPECT_GT(area.referenceCount(), 1);
    text.call("destroy");
    EXPECT_EQ(area.referenceCount(), 1);
    EXPECT_EQ(raisedBy([&] { text.call("destroy"); }), kNotInitialized);
    newChart().call("getDrawArea").call("text", "a", "", 8).call("draw", 1, 1, 0);
}

// The host's count of an object is one for the program and one for each slot or dictionary that holds it; what the
// engine refers to is kept alive by other means.
TEST_F(ChartLifetime, EachHolderOfAnObjectHasOneReference) {
    const auto newControl = [&](const char* property, const Value& value) {
        const Value control = host.create("QlpViewPortControlBaseXRV");
        control.set(property, value);
        return control;
    };
    const auto withResource = [](const Value& user, const Value& area) {
        user.call("setResource", "id", area);
        return user;
    };
    struct Holding {
        const char* name;
        std::function<Value()> newHeld;
        std::function<Value(const Value& held)> newHolder;
        /// A resource keeps the engine object alone, through an object of its own.
        int countWhileHeld = 2;
    };
    const Holding holdings[] = {
        {"text", [&] { return newIcon(); }, [](const Value& area) { return area.call("text", "a", "", 8); }},
        {"Chart", [&] { return newChart(); }, [&](const Value& chart) { return newControl("Chart", chart); }},
        {"ViewPortManager", [&] { return host.create("QlpViewPortManagerXRV"); },
         [&](const Value& manager) { return newControl("ViewPortManager", manager); }},
        {"area resource", [&] { return newIcon(); }, [&](const Value& area) { return withResource(newIcon(), area); },
         1},
        {"chart resource", [&] { return newIcon(); }, [&](const Value& area) { return withResource(newChart(), area); },
         1},
    };
    for (const Holding& holding : holdings) {
        const Value held = holding.newHeld();
        Value holder = holding.newHolder(held);
        EXPECT_EQ(held.referenceCount(), holding.countWhileHeld) << holding.name;
        EXPECT_EQ(holder.referenceCount(), 1) << holding.name;
        holder = nullptr;
        EXPECT_EQ(held.referenceCount(), 1) << holding.name;
    }
}

// A chart's drawing surfaces for picture symbols go after the chart itself.
TEST_F(ChartLifetime, TheGarbageIsClearedAfterTheChartIsDeleted) {
    Value chart = newChart();
    newLine(chart).call("getDataSet", 0).call("setDataSymbol", picture({.width = 3, .height = 3}));
    host.startTrace();
    chart = nullptr;
    const Strings trace = host.stopTrace();
    const auto at = [&](std::string_view line) {
        return std::ranges::find_if(trace, [&](const std::string& it) { return it.starts_with(line); }) - trace.begin();
    };
    EXPECT_LT(at("Delete..."), at("deleted."));
    EXPECT_LT(at("deleted."), at("clear garbage 1"));
    EXPECT_LT(at("clear garbage 1"), at("destructor finished"));
    EXPECT_LT(at("destructor finished"), std::ssize(trace));
}

TEST_F(ChartLifetime, ObjectsMayBeDroppedInAnyOrder) {
    struct Kept {
        Value object;
        const char* member;
        Value argument = nullptr;
        bool hasArgument = false;

        Kept(Value object, const char* member) : object(std::move(object)), member(member) {}
        Kept(Value object, const char* member, Value argument)
            : object(std::move(object)), member(member), argument(std::move(argument)), hasArgument(true) {}
        void call() const { hasArgument ? object.call(member, argument) : object.call(member); }
    };
    const auto newObjects = [&]() -> std::vector<Kept> {
        const Value multi = host.create("QlpMultiChartXRV", 160, 120), chart = newChart(), icon = newIcon();
        const Value layer = newLine(chart), dataSet = layer.call("getDataSet", 0), axis = chart.call("xAxis");
        const Value area = chart.call("getDrawArea"), table = chart.call("addTable", 0, 0, 7, 1, 1);
        multi.call("addChart", 0, 0, chart);
        dataSet.call("setDataSymbol", icon);
        const Value accelerator = host.create("QlpDataAcceleratorXRV", Doubles{0, 1, 2});
        accelerator.call("addDataSeries", "a", Doubles{2, 1, 3});
        const Value between = chart.call("addInterLineLayer", layer.call("getLine"),
                                         chart.call("addLineLayer", accelerator, "a").call("getLine"), kMagenta);
        const Value legend = chart.call("addLegend", 10, 10);
        legend.call("addKey", "icon", 0, -1, newIcon());
        const Value pages = host.create("QlpMultiPagePDFXRV");
        pages.call("addPage", chart);
        pages.call("addPage", icon);
        chart.call("setResource", "icon", newIcon());
        const Value control = host.create("QlpViewPortControlBaseXRV"), manager = host.create("QlpViewPortManagerXRV");
        control.set("Chart", chart);
        control.set("ViewPortManager", manager);
        return {{multi, "makeChart"},
                {control, "paintViewPort"},
                {manager, "validateViewPort"},
                {pages, "outPDF"},
                {accelerator, "extendLength", 3},
                {between, "setGapColor", 0},
                {legend, "getWidth"},
                {chart.call("yAxis").call("setTitle", "y"), "getWidth"},
                {chart, "makeChart"},
                {icon, "outBMP"},
                {layer, "setDataLabelStyle"},
                {dataSet, "getUseYAxis"},
                {dataSet.call("getUseYAxis"), "getTicks"},
                {axis, "getThickness"},
                {axis.call("addMark", 1, 0), "getLine"},
                {area, "getWidth"},
                {area.call("text", "a", "", 8), "getWidth"},
                {table, "getWidth"},
                {table.call("getCell", 0, 0), "getHeight"},
                {chart.call("getPlotArea"), "getTopY"},
                {chart.call("getLegend"), "getHeight"}};
    };
    std::mt19937 random(1);
    for (const int factor : {1, 2}) {
        host.shared().set("ScaleFactor", factor);
        for (int round = 0; round < 40; ++round) {
            std::vector<Kept> objects = newObjects();
            std::ranges::shuffle(objects, random);
            while (!objects.empty()) {
                objects.pop_back();
                for (const Kept& kept : objects) {
                    const std::string raised = raisedBy([&] { kept.call(); });
                    EXPECT_TRUE(raised.empty() || raised == kNotInitialized) << kept.member << ": " << raised;
                }
            }
            ASSERT_EQ(host.living(), 0);
        }
    }
    host.shared().set("ScaleFactor", 1);
}

/// A picture beyond what a bitmap may hold raises OutOfMemoryException, what the chart handed out still answers, and
/// the chart can be dropped. A heat map of 2^31 columns costs what its one value does.
TEST_F(ChartLifetime, AFailedAllocationRaisesOutOfMemoryAndTheChartCanBeDropped) {
    const AddressSpaceLimit limit{std::uint64_t{4} << 30};
    Value chart = newChart();
    const Value line = newLine(chart);
    EXPECT_EQ(raisedBy([&] { chart.call("addDiscreteHeatMapLayer", Doubles{1}, INT32_MAX); }), "");
    chart.call("setSize", 1 << 14, 1 << 16);
    EXPECT_THAT(raisedBy([&] { chart.call("makeChart", host.constant("kPNG")); }),
                testing::StartsWith("OutOfMemoryException"));
    EXPECT_EQ(line.call("getDataSet", 0).call("getDataName").asString(), "");
    chart = nullptr;
    const std::string raised = raisedBy([&] { line.call("setLineWidth", 2); });
    EXPECT_TRUE(raised.empty() || raised == kNotInitialized) << raised;
    EXPECT_EQ(pictureData(newChart().call("makeChartPicture")).width, 160);
}

}  // namespace
}  // namespace qlx::test
