// What the data accelerator and the viewport manager host classes keep of the objects handed to them.
#include <gmock/gmock.h>

#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;

class DataUtilityClasses : public HostTest {};

class AcceleratorClass : public HostTest, public testing::WithParamInterface<bool> {};

// The arrays die in the host program's eyes as soon as they are handed over, and extendLength asks for more values
// than they have: the accelerator reads what they hold, and nothing beyond. Without direct access to the arrays it
// reads them value by value.
TEST_P(AcceleratorClass, ReadsItsArraysWithinTheirEnds) {
    restart({.opaqueArrays = GetParam()});
    Doubles xs, ys;
    for (int i = 0; i < 100; ++i) xs.push_back(i), ys.push_back(1000 + i % 7);
    const Value accelerator = host.create("QlpDataAcceleratorXRV", xs);
    accelerator.call("addDataSeries", "y", ys);
    accelerator.call("extendLength", 1'000'000);
    accelerator.call("setSubsetRange", 0.0, 99.0);

    const Value chart = host.create("QlpXYChartXRV", 300, 200);
    chart.call("setPlotArea", 40, 10, 240, 160);
    chart.call("addLineLayer", accelerator, "y");
    chart.call("layout");
    EXPECT_THAT(chart.call("xAxis").call("getMaxValue").asDouble(), testing::AllOf(testing::Ge(99), testing::Le(110)));
    EXPECT_GE(chart.call("yAxis").call("getMinValue").asDouble(), 900);
    EXPECT_LE(chart.call("yAxis").call("getMaxValue").asDouble(), 1010);
}

INSTANTIATE_TEST_SUITE_P(DirectAndOpaqueArrays, AcceleratorClass, testing::Bool());

// The engine manager only points at the axes that wait for their range; the host class keeps their charts alive.
TEST_F(DataUtilityClasses, AQueuedAxisOutlivesItsChartUntilTheCommit) {
    const Value manager = host.create("QlpViewPortManagerXRV");
    manager.call("setViewPortLeft", 0.5);
    manager.call("setViewPortWidth", 0.5);
    for (const char* id : {"x", "other"}) {
        const Value chart = host.create("QlpXYChartXRV", 300, 200);
        chart.call("xAxis").call("setLinearScale", 0.0, 10.0);
        manager.call("syncLinearAxisWithViewPort", id, chart.call("xAxis"));
        manager.call("syncLinearAxisWithViewPort", id, Value());  // a nil axis does nothing
        chart.call("layout");
    }
    manager.call("commitPendingSyncAxis", Value());
    EXPECT_EQ(manager.call("getValueAtViewPort", "x", 0.0).asDouble(), -10);
    EXPECT_EQ(manager.call("getValueAtViewPort", "x", 1.0).asDouble(), 10);

    {
        const Value chart = host.create("QlpXYChartXRV", 300, 200);
        manager.call("syncLinearAxisWithViewPort", "late", chart.call("xAxis"));
        chart.call("layout");
    }
    manager.call("clearAllRanges");  // lets the chart go
    manager.call("commitPendingSyncAxis", Value());
    EXPECT_EQ(manager.call("getValueAtViewPort", "late", 1.0).asDouble(), 0);
}

TEST_P(AcceleratorClass, SeriesAreWrittenIntoTheCallersArrays) {
    restart({.opaqueArrays = GetParam()});
    const Value series = host.create("QlpRanSeriesXRV", 5);
    const Value values = Doubles(100, -1);
    if (GetParam()) {
        EXPECT_EQ(raisedBy([&] { series.call("fillSeries", values, 0.0, 1.0); }),
                  "UnsupportedOperationException: Failed to access array?");
        EXPECT_THAT(values.asDoubles(), testing::Each(-1));
        return;
    }
    series.call("fillSeries", values, 2.0, 3.0);
    EXPECT_THAT(values.asDoubles(), testing::AllOf(testing::SizeIs(100), testing::Each(testing::Ge(2))));
    series.call("fillDateSeries", values, 0.0, 60.0);
    EXPECT_EQ(values.asDoubles()[99], 99 * 60);
}

// The host's array is written in place where it can be reached, and made from the engine's result where it cannot:
// the two give the same values, those of a separate ISAAC program for seed 2083.
TEST_P(AcceleratorClass, SeriesAreTheSameInEveryKindOfHostArray) {
    const auto day = [&](int day) {
        return host.shared().call("chartTime", 2024, 1, day).asDouble();
    };  // the 5th is a Friday
    const auto seriesIn = [&](bool opaque) {
        restart({.opaqueArrays = opaque});
        const Value series = host.create("QlpRanSeriesXRV", 2083);
        std::vector<Doubles> results;
        for (const Value& result :
             {series.call("getSeries", 2, 10.0, 20.0), series.call("getSeries", 5, 1.0, -1.0, 1.0, 0.5, 1.5),
              series.call("getSeries", 5, 1.0, -1.0, 1.0), series.call("getDateSeries", 3, day(5), 86400.0, true)}) {
            results.push_back(result.asDoubles());
        }
        EXPECT_TRUE(series.call("getSeries", 0, 0.0, 1.0).isNil());
        return results;
    };
    const std::vector<Doubles> results = seriesIn(GetParam());
    EXPECT_THAT(results[0],
                testing::ElementsAre(testing::DoubleEq(13.168190429724797), testing::DoubleEq(18.74255218513835)));
    EXPECT_EQ(results[3], (Doubles{day(5), day(8), day(9)}));
    EXPECT_EQ(seriesIn(!GetParam()), results);
}

TEST_F(DataUtilityClasses, SeedsGiveTheSameDataThroughEveryMember) {
    const Value walk4 = host.create("QlpRanSeriesXRV", 9).call("getSeries", 20, 5.0, -1.0, 1.0);
    const Value walk6 =
        host.shared("QlpRanSeriesXRV").call("create", 9).call("getSeries", 20, 5.0, -1.0, 1.0, -1e308, 1e308);
    EXPECT_EQ(walk4.asDoubles(), walk6.asDoubles());

    const double start = 3.9e10, end = start + 40 * 86400.0;
    const auto closes = [&](const Value& seed) {
        return host.create("QlpFinanceSimulatorXRV", seed, start, end, 86400).call("getCloseData").call("Values");
    };
    EXPECT_EQ(closes("abc").asDoubles(), closes("abc").asDoubles());
    EXPECT_EQ(closes("").asDoubles(), closes(0).asDoubles());
    EXPECT_NE(closes("").asDoubles(), closes("abc").asDoubles());

    const Value table = host.create("QlpRanTableXRV", 1, 2, 3);
    table.call("setCol", 0, 1.0, 2.0);
    EXPECT_FALSE(table.call("getCol", 0).is(table.call("getCol", 0)));
    EXPECT_TRUE(table.call("getCol", 5).isNil());
}

TEST_F(DataUtilityClasses, RefusalsSayWhatWasRefused) {
    const Value series = host.create("QlpRanSeriesXRV", 5);
    constexpr const char* kNegativeSeries =
        "RuntimeException: C++ Exception: A random series of -1 values is refused: the least is 0.";
    EXPECT_EQ(raisedBy([&] { series.call("getSeries", -1, 0.0, 1.0); }), kNegativeSeries);
    EXPECT_EQ(raisedBy([&] { series.call("getDateSeries", -1, 0.0, 1.0); }), kNegativeSeries);
    EXPECT_EQ(raisedBy([&] { series.call("get2DSeries", 2, -1, 0.0, 1.0); }), kNegativeSeries);
    EXPECT_EQ(raisedBy([&] { host.create("QlpRanTableXRV", 1, 2, -3); }),
              "RuntimeException: C++ Exception: A random table of -3 rows is refused: the least is 0.");
    EXPECT_EQ(raisedBy([&] { host.create("QlpRanTableXRV", 1, -2, -3); }),
              "RuntimeException: C++ Exception: A random table of -2 columns is refused: the least is 0.");

    // At most 2^27 values, refused before any memory is taken.
    constexpr const char* kOutOfMemory = "OutOfMemoryException: Failed to allocate memory: ";
    EXPECT_EQ(raisedBy([&] { host.create("QlpRanTableXRV", 1, 1'000'000, 1'000'000); }),
              std::string(kOutOfMemory) + "A random table of 1000000000000 values is refused: the most is 134217728.");
    EXPECT_EQ(raisedBy([&] { host.create("QlpRanTableXRV", 1, 3, INT_MAX); }),
              std::string(kOutOfMemory) + "A random table of 6442450941 values is refused: the most is 134217728.");
    EXPECT_TRUE(host.create("QlpRanTableXRV", 1, 0, INT_MAX).call("getCol", 0).isNil());
    EXPECT_EQ(raisedBy([&] { series.call("get2DSeries", 65536, 65536, 0.0, 1.0); }),
              std::string(kOutOfMemory) + "A random series of 4294967296 values is refused: the most is 134217728.");
    // A series and the host's copy of it, or a table and the copy of a column, must fit in 4 GB.
    const std::string refusedSeries =
        std::string(kOutOfMemory) + "A random series of 268000000 values is refused: the most is 134217728.";
    EXPECT_EQ(raisedBy([&] { series.call("getSeries", 268'000'000, 0.0, 1.0); }), refusedSeries);
    EXPECT_EQ(raisedBy([&] { series.call("getSeries", 268'000'000, 0.0, -1.0, 1.0); }), refusedSeries);
    EXPECT_EQ(raisedBy([&] { series.call("getDateSeries", 268'000'000, 0.0, 1.0, true); }), refusedSeries);
    EXPECT_EQ(raisedBy([&] { host.create("QlpRanTableXRV", 1, 1, 268'000'000); }),
              std::string(kOutOfMemory) + "A random table of 268000000 values is refused: the most is 134217728.");

    // 40,000 points weigh windows of all of them in 51 passes: far more than a fit may, and refused before any work.
    const Value array = host.create("QlpArrayXRV", Doubles(40'000, 1.0));
    EXPECT_EQ(raisedBy([&] { array.call("lowess", 1.0, 50); }),
              "RuntimeException: C++ Exception: A LOWESS fit of 81601525461 steps is refused: the most is "
              "1200000000.");
}

TEST_F(DataUtilityClasses, TheHotSpotIsLookedUpAtEnginePixels) {
    host.shared().set("ScaleFactor", 2);
    const Value handler = host.create("QlpImageMapHandlerXRV", "<area coords=\"20,40,22,41\" title=\"t\">");
    EXPECT_EQ(handler.call("getHotSpot", 10.5, 20.0).asInteger(), 1);
    EXPECT_EQ(handler.call("getHotSpot", 9.0, 20.0).asInteger(), 0);
    host.shared().set("ScaleFactor", 1);
    EXPECT_EQ(handler.call("getHotSpot", 21.0, 40.0).asInteger(), 1);
    EXPECT_EQ(handler.call("getValue", "").asString(), "");
    EXPECT_EQ(handler.call("getValue", "TITLE").asString(), "t");
}

// Objects whose constructor never ran.
TEST_F(DataUtilityClasses, EveryClassTestsForItsEngineObject) {
    const auto unmade = [&](const char* name) { return host.instantiate(name); };
    EXPECT_EQ(raisedBy([&] { unmade("QlpDataAcceleratorXRV").call("extendLength", 5); }), kNotInitialized);
    EXPECT_EQ(raisedBy([&] { unmade("QlpDataAcceleratorXRV").call("addDataSeries", "y", Doubles{1}); }),
              kNotInitialized);
    EXPECT_EQ(raisedBy([&] { unmade("QlpRanSeriesXRV").call("getSeries", 3, 0.0, 1.0); }), kNotInitialized);
    EXPECT_EQ(raisedBy([&] { unmade("QlpRanTableXRV").call("getCol", 0); }), kNotInitialized);
    EXPECT_EQ(raisedBy([&] { unmade("QlpFinanceSimulatorXRV").call("getTimeStamps"); }), kNotInitialized);
    EXPECT_EQ(raisedBy([&] { unmade("QlpImageMapHandlerXRV").call("getHotSpot", 1.0, 2.0); }), kNotInitialized);
    EXPECT_EQ(raisedBy([&] { unmade("QlpViewPortManagerXRV").call("zoomAt", 2, 1.0, 1.0, 2.0); }), kNotInitialized);
    EXPECT_EQ(raisedBy([&] { unmade("QlpViewPortControlBaseXRV").call("paintViewPort"); }), kNotInitialized);
}

}  // namespace
}  // namespace qlx::test
