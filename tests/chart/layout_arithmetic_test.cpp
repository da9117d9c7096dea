/*
 * Checks the arithmetic behind chart layout with plain numbers, without painting a chart. Legend
 * cells go in as sizes and come back as positions with a total width and height; data ranges go in
 * as end values and come back centred on zero or cut down to a part that a logarithm can take.
 * Plot spans and corner radii are fitted the same way. The extreme inputs show where results are
 * clamped.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/chart/base/chart_frame.h"
#include "engine/chart/legend/legend_layout.h"
#include "engine/chart/xy/data_range.h"
#include "engine/chart/xy/plot_packing.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx {
namespace {

using Positions = std::vector<LegendLayout::Position>;

TEST(LegendLayout, FlowWrapsBeforeAnEntryThatReachesTheLimit) {
    const std::vector<LegendCell> cells = {{40, 10}, {50, 14}, {30, 10}};

    // The third entry would end at 40 + 10 + 50 + 10 + 30 = 140. An entry fits only while its end
    // stays below the limit, so 141 is the smallest limit that keeps one row.
    const LegendLayout fits = flowLegend(cells, {10, 2}, 141);
    EXPECT_EQ(fits.positions, (Positions{{0, 0}, {50, 0}, {110, 0}}));
    EXPECT_EQ(fits.width, 140);
    EXPECT_EQ(fits.height, 14);

    // At 140 the last entry reaches the limit and wraps. The second row starts at 16, the tallest
    // cell of the first row (14) plus the gap of 2, and the width falls to 40 + 10 + 50.
    const LegendLayout wraps = flowLegend(cells, {10, 2}, 140);
    EXPECT_EQ(wraps.positions, (Positions{{0, 0}, {50, 0}, {0, 16}}));
    EXPECT_EQ(wraps.width, 100);
    EXPECT_EQ(wraps.height, 26);
}

TEST(LegendLayout, GridFillsRowsAndTakesOnlyTheColumnsItUses) {
    const std::vector<LegendCell> cells = {{40, 10}, {50, 14}, {30, 10}};

    // The column step is 50.5 + 10 = 60.5, which rounds to 61 only when the position is made.
    const LegendLayout two = gridLegend(cells, {10, 2}, 2, 50.5);
    EXPECT_EQ(two.positions, (Positions{{0, 0}, {61, 0}, {0, 16}}));
    EXPECT_EQ(two.width, 111);
    EXPECT_EQ(two.height, 26);

    // Three cells need three columns however many are allowed: 3 * 50 + 2 * 10 = 170, with no
    // overflow from INT_MAX.
    EXPECT_EQ(gridLegend(cells, {10, 2}, INT_MAX, 50).width, 170);
}

TEST(LegendLayout, AtLeastOneColumnFits) {
    EXPECT_EQ(columnsThatFit(170, 50, 10), 3);
    EXPECT_EQ(columnsThatFit(169, 50, 10), 2);
    EXPECT_EQ(columnsThatFit(-5, 50, 10), 1);
    // Column width and gap are both zero here, so a plain division by their sum would fail.
    EXPECT_EQ(columnsThatFit(100, 0, 0), 1);
}

TEST(DataRange, SymmetryCentresTheRangesThatAskForIt) {
    const struct {
        int mode;
        DataRange x, y;
    } cases[] = {
        {0, {-2, 10}, {1, 4}},
        {kXAxisSymmetric, {-10, 10}, {1, 4}},
        {kXAxisSymmetricIfNeeded | kYAxisSymmetricIfNeeded, {-10, 10}, {1, 4}},
        {kYAxisSymmetric, {-2, 10}, {-4, 4}},
        {kXYAxisSymmetric, {-10, 10}, {-10, 10}},
        {kXYAxisSymmetricIfNeeded, {-10, 10}, {1, 4}},
    };
    // The "if needed" modes leave y at 1 to 4, which does not cross zero. The joint mode gives
    // both axes the larger reach, 10.
    for (const auto& expected : cases) {
        DataRange x{-2, 10};
        DataRange y{1, 4};
        applySymmetry(x, y, expected.mode);
        EXPECT_EQ(x, expected.x) << expected.mode;
        EXPECT_EQ(y, expected.y) << expected.mode;
    }

    // An empty range has no reach to share and must stay empty, while x still becomes symmetric.
    DataRange x{1, 3};
    DataRange none;
    applySymmetry(x, none, kXYAxisSymmetric | kYAxisSymmetric);
    EXPECT_EQ(x, (DataRange{-3, 3}));
    EXPECT_TRUE(none.isEmpty());
}

TEST(DataRange, LogarithmicPartAvoidsZero) {
    const struct {
        DataRange data;
        double minPositive, maxNegative;
        DataRange expected;
    } cases[] = {
        {{0, 1000}, 5, -NoValue, {0.1, 1000}},
        {{0, 1000}, 0.01, -NoValue, {0.01, 1000}},
        {{-10, 1000}, 5, -1, {0.1, 1000}},
        {{-1000, 10}, 5, -0.01, {-1000, -0.01}},
        {{-1000, 0}, NoValue, -5, {-1000, -0.1}},
        {{2, 50}, 2, -NoValue, {2, 50}},
        {{}, NoValue, -NoValue, {}},
    };
    // The side of zero that reaches farther wins, and its near end is 0.1 unless the data comes
    // nearer to zero.
    for (const auto& c : cases) {
        const auto minPositive = [&] { return c.minPositive; };
        const auto maxNegative = [&] { return c.maxNegative; };
        EXPECT_EQ(logarithmicPart(c.data, minPositive, maxNegative), c.expected) << c.data.min << " " << c.data.max;
    }
}

TEST(PlotPacking, LeavesRoomForAxesAndDepthAndGrowsToTheMinimum) {
    EXPECT_EQ(packSpan({0, 100, 0, 30, 10, 0}), (PlotSpan{30, 60}));
    EXPECT_EQ(packSpan({0, 100, 0, 30, 10, 8}), (PlotSpan{30, 52}));
    // A negative depth moves the start by 8 as well as shortening the span; a positive one only
    // shortens it.
    EXPECT_EQ(packSpan({0, 100, 0, 30, 10, -8}), (PlotSpan{38, 52}));
    EXPECT_EQ(packSpan({0, 100, 200, 30, 10, 0}), (PlotSpan{-75, 200}));
    EXPECT_EQ(packSpan({0, 100, 201, 0, 0, 0}), (PlotSpan{-50, 201}));
    EXPECT_EQ(packSpan({INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MIN, 0}).length, kMaxCoord);
}

TEST(ChartFrame, RoundedNeighboursShareASide) {
    ChartFrame frame;
    // Two corners share the 360 side, so each gets 180. A lone corner may take all 360, and a
    // negative radius counts as zero.
    frame.radii = {1000, 1000, 1000, 1000};
    EXPECT_EQ(frame.fittedRadii(480, 360), (CornerRadii{180, 180, 180, 180}));
    frame.radii = {1000, 0, -5, 0};
    EXPECT_EQ(frame.fittedRadii(480, 360), (CornerRadii{360, 0, 0, 0}));
}

}  // namespace
}  // namespace qlx
