/*
 * Sets axis scales by hand or from data and checks the ends, the major ticks and the pixel
 * positions that follow. The bottom axes are 250 or 600 pixels long, and the longer ones make a
 * decade exactly one pixel wide on the widest scale. Much of it concerns ranges whose difference
 * or ratio is too large for a double, and steps that point the wrong way. Automatic scaling is set
 * up before the data arrives, since the data is what fixes the ends.
 */
#include <cmath>
#include <limits>

#include "engine/chart/scale/auto_scale.h"
#include "engine/chart/scale/nice_step.h"
#include "tests/chart/axis_fixture.h"

namespace qlx::test {
namespace {

using ScaleSettings = AxisFixture;

// Gives the major ticks only, in the order the axis holds them, which the tests expect to be
// ascending even on reversed scales.
Values ticksOf(Axis& axis) {
    Values values;
    for (const TickValue& tick : axis.tickValues()) {
        if (!tick.minor) values.push_back(tick.value);
    }
    return values;
}

TEST_F(ScaleSettings, FixedLinearScales) {
    const auto axis = makeAxis(kSideBottom, 250);
    // The ends are kept as given, so the minimum is the larger number and the step has to be
    // negative to lead from 100 to 0.
    axis->setLinearScale(100, 0, -10);
    EXPECT_EQ(axis->getMinValue(), 100);
    EXPECT_FALSE(axis->getMaxValue() > axis->getMinValue());
    EXPECT_EQ(ticksOf(*axis), (Values{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    const auto against = makeAxis(kSideBottom, 250);
    // A step that leads away from the other end gives no ticks, not a mirrored set.
    against->setLinearScale(100, 0, 10);
    EXPECT_EQ(ticksOf(*against), Values{});
    const auto equal = makeAxis(kSideBottom, 250);
    // Equal ends would leave a scale of zero length to divide by, so each is moved out by 0.00001.
    equal->setLinearScale(5, 5, 1);
    EXPECT_DOUBLE_EQ(equal->getMinValue(), 4.99999);
    EXPECT_DOUBLE_EQ(equal->getMaxValue(), 5.00001);
    const auto none = makeAxis(kSideBottom, 250);
    none->setLinearScale(0, 10, NoValue);
    EXPECT_EQ(ticksOf(*none), Values{});
    const auto three = makeAxis(kSideBottom, 250);
    three->setLinearScale(0, 10, 3);
    // Ticks count from the lower end in whole steps; 10 is no multiple of 3, so the end itself
    // gets none.
    EXPECT_EQ(ticksOf(*three), (Values{0, 3, 6, 9}));
}

// Labels spread evenly between ends that lie farther apart than the largest double, as between nearer ones.
TEST_F(ScaleSettings, LabelsSpreadBetweenTheFarthestEnds) {
    const double largest = std::numeric_limits<double>::max();
    const char* const names[] = {"low", "mid", "high"};
    const auto axis = makeAxis(kSideBottom, 250);
    // The distance between these ends overflows to infinity, so spacing worked out from a plain
    // difference would be lost.
    axis->setLinearScale(-largest, largest, names);
    EXPECT_EQ(ticksOf(*axis), (Values{-largest, 0, largest}));
    EXPECT_STREQ(axis->getLabel(0), "mid");
    const char* const five[] = {"a", "b", "c", "d", "e"};
    // The names follow the ends as given, from the largest down, so "b" is at half the largest
    // double even though the ticks come back in ascending order.
    axis->setLinearScale(largest, -largest, five);
    const Values quarters{-largest, -largest / 2, 0, largest / 2, largest};
    const Values ticks = ticksOf(*axis);
    ASSERT_EQ(ticks.size(), quarters.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_DOUBLE_EQ(ticks[i], quarters[i]) << i;
    EXPECT_STREQ(axis->getLabel(largest / 2), "b");
}

TEST_F(ScaleSettings, FixedLogScales) {
    const auto ticks = [&](double lower, double upper, double step) {
        const auto axis = makeAxis(kSideBottom, 250);
        axis->setLogScale(lower, upper, step);
        return ticksOf(*axis);
    };
    // A logarithmic step is a factor. From 1000 down to 1 it has to be below one: 0.1 gives 1000,
    // 100, 10 and 1, while 10 leads away and gives nothing.
    EXPECT_EQ(ticks(1000, 1, 10), Values{});
    EXPECT_EQ(ticks(1000, 1, 0.1).size(), 4u);
    // On negative values the factor 10 leads from -1 to -1000, so the same rule holds with the
    // signs turned round.
    EXPECT_EQ(ticks(-1, -1000, 10).size(), 4u);
    EXPECT_EQ(ticks(-1000, -1, 10), Values{});
}

// A logarithmic scale from 1e-300 to 1e300 spans 600 decades, though the ratio of its ends passes the largest double:
// each decade takes a six-hundredth of the axis, fixed or scaled from the ends, and ticks of 100 decades spread over
// it.
TEST_F(ScaleSettings, LogScalesBetweenTheFarthestEnds) {
    for (const double step : {0.0, 1e100}) {
        const auto axis = makeAxis(kSideBottom, 600);
        axis->setLogScale(1e-300, 1e300, step);
        // The data covers only two decades, and the positions below show that it does not move the
        // ends that were set.
        axis->scaleFromData(1, 100);
        EXPECT_EQ(axis->getCoor(1e-300), 0) << step;
        EXPECT_EQ(axis->getCoor(1), 300) << step;
        EXPECT_EQ(axis->getCoor(1e100), 400) << step;
        EXPECT_EQ(axis->getCoor(1e300), 600) << step;
        // Going back from pixels must work through logarithms too; the results are compared there
        // because an absolute tolerance means little near 1e250.
        EXPECT_NEAR(axis->toValue(300), 1, 1e-9) << step;
        EXPECT_NEAR(std::log10(axis->toValue(550)), 250, 1e-9) << step;
        EXPECT_NEAR(std::log10(axis->toValue(0)), -300, 1e-9) << step;
    }
    const auto axis = makeAxis(kSideBottom, 600);
    axis->setLogScale(1e-300, 1e300, 1e100);
    const Values ticks = ticksOf(*axis);
    // Exponents from -300 to 300 in steps of 100 make seven ticks, 100 pixels apart.
    ASSERT_EQ(ticks.size(), 7u);
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(axis->getCoor(ticks[i]), 100 * static_cast<int>(i));
    const auto reversed = makeAxis(kSideBottom, 600);
    reversed->setLogScale(-1e300, -1e-300, 0.0);
    reversed->scaleFromData(-100, -1);
    // With negative ends the largest magnitude is at the left, and -1 is still in the middle, 300
    // decades from either end.
    EXPECT_EQ(reversed->getCoor(-1), 300);
    EXPECT_EQ(reversed->getCoor(-1e-300), 600);
    const char* const names[] = {"low", "mid", "high"};
    const auto labelled = makeAxis(kSideBottom, 600);
    labelled->setLogScale(1e-300, 1e300, names);
    const Values spread = ticksOf(*labelled);
    ASSERT_EQ(spread.size(), 3u);
    // The middle label lies at the geometric mean of the ends, which is 1; their arithmetic mean
    // would be near 5e299.
    EXPECT_NEAR(spread[1], 1, 1e-9);
    EXPECT_NEAR(std::log10(spread[2]), 300, 1e-9);
}

TEST_F(ScaleSettings, AutoScaleExamples) {
    const auto axis = makeAxis(kSideBottom, 250);
    // Room of a tenth above 95 takes the top past 100, so the scale runs to the next multiple of
    // 50, and zero is close enough to 3 to be included.
    axis->setAutoScale(0.1, 0.1, 0.8);
    axis->scaleFromData(3, 95);
    EXPECT_EQ(axis->getMinValue(), 0);
    EXPECT_EQ(axis->getMaxValue(), 150);
    EXPECT_EQ(ticksOf(*axis), (Values{0, 50, 100, 150}));

    const auto split = makeAxis(kSideBottom, 250);
    split->setAutoScale(0, 0, 0);
    // With no extra room the ends only round outwards to multiples of 50, so -3 becomes -50 and 97
    // becomes 100.
    split->scaleFromData(-3, 97);
    EXPECT_EQ(split->getMinValue(), -50);
    EXPECT_EQ(split->getMaxValue(), 100);

    const auto least = makeAxis(kSideBottom, 250);
    // The least distance has to be set before the data is scaled, as it limits the choice of step;
    // a range of 0 to 12 would otherwise suit a smaller one.
    least->setMinTickInc(10);
    least->scaleFromData(0, 12);
    const Values values = ticksOf(*least);
    ASSERT_GE(values.size(), 2u);
    EXPECT_GE(values[1] - values[0], 10);

    EXPECT_DOUBLE_EQ(niceStep(0.19), 0.2);
    // Steps round up to 1, 2 or 5 times a power of ten, but an excess as tiny as this one counts
    // as a rounding error and does not push the step on to 0.5.
    EXPECT_DOUBLE_EQ(niceStep(0.2000000001), 0.2);
    EXPECT_DOUBLE_EQ(niceStep(0.21), 0.5);
    EXPECT_DOUBLE_EQ(niceStep(7), 10);
    const auto single = makeAxis(kSideBottom, 250);
    single->setAutoScale(0, 0, 0);
    single->setRounding(false, false);
    // A single value gives no range, so the scale opens by half the value on each side: 5 - 2.5
    // and 5 + 2.5.
    single->scaleFromData(5, 5);
    EXPECT_EQ(single->getMinValue(), 2.5);
    EXPECT_EQ(single->getMaxValue(), 7.5);
}

TEST_F(ScaleSettings, SyncWithItself) {
    const auto axis = makeAxis(kSideBottom, 250);
    // An axis cannot take its scale from itself, so the request is ignored and the mode stays
    // automatic.
    axis->syncAxis(axis.get(), 2, 1);
    EXPECT_EQ(axis->getScaleMode(), ScaleMode::kAutomatic);
}

}  // namespace
}  // namespace qlx::test
