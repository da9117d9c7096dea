/*
 * Checks the arithmetic of chart scales, from rounding one step to building a whole automatic
 * scale. The first tests call the step and tick functions alone; the later ones hand a TickScale,
 * the ends of the data and the room for major and minor steps to autoScaleDispatch(), then compare
 * the range and ticks that come back. Extensions are set before the call, since they widen the
 * data before its ends are rounded. The last test pairs extreme ends on three kinds of scale and
 * asks for finite results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/numeric.h"
#include "engine/chart/scale/auto_scale.h"
#include "engine/chart/scale/date_steps.h"
#include "engine/chart/scale/fixed_ticks.h"
#include "engine/chart/scale/nice_step.h"
#include "engine/chart/scale/scale_mapping.h"
#include "engine/chart/scale/tick_generator.h"

namespace qlx {
namespace {

using Values = std::vector<double>;

double date(int year, int month, int day, int hour = 0) {
    return static_cast<double>(CalendarTime(year, month, day, hour).toSeconds());
}

// The tolerance is a share of the expected value, so where 0 is expected the result must be
// exactly 0. A size mismatch leaves this helper before the loop can read past the shorter list,
// but the calling test goes on.
void expectClose(const Values& actual, const Values& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12 * std::abs(expected[i]));
}

void expectRange(const AutoScale& scale, double min, double max) {
    expectClose({scale.range.min, scale.range.max}, {min, max});
}

TickScale unextended(ScaleKind kind) {
    TickScale scale;
    scale.kind = kind;
    scale.setExtensions(0, 0, 0);
    return scale;
}

TEST(NiceStep, RoundsUpToOneTwoOrFive) {
    expectClose({niceStep(0.19), niceStep(0.2000000001), niceStep(0.21), niceStep(7)}, {0.2, 0.2, 0.5, 10});
    // A major step of 4 rounds up to 5. A quarter of that, 1.25, is no nice step, and 2 does not
    // divide 5, so the minor step is 2.5; five parts give 1.
    expectClose({niceSteps(4, 1).minor, niceSteps(4, 4).minor, niceSteps(4, 5).minor, niceSteps(10, 3).minor},
                {5, 2.5, 1, 5});
}

// The third argument is the second rounded up to a 1, 2 or 5 step. A least step of 2.5 divides 10
// and is taken as it is; 3 does not, so 5 serves. Neither 1.5 nor 2 divides 5, which leaves the
// minor step equal to the major one.
TEST(NiceStep, KeepsTheMinorStepADivisorUnderALeastStep) {
    EXPECT_EQ(applyMinTickInc({10, 1}, 2.5, 5).minor, 2.5);
    EXPECT_EQ(applyMinTickInc({10, 1}, 3, 5).minor, 5);
    EXPECT_EQ(applyMinTickInc({5, 1}, 1.5, 2).minor, 5);
    EXPECT_EQ(applyMinTickInc({5, 1}, 7, 10).major, 10);
}

TEST(TickScale, RefusesExtensionsThatFillTheAxis) {
    TickScale scale;
    // 0.6 + 0.5 exceeds the whole axis, so both extensions are refused, while the zero affinity of
    // the same call still counts.
    scale.setExtensions(0.6, 0.5, 0.8);
    EXPECT_FALSE(scale.topExtension.own || scale.bottomExtension.own);
    EXPECT_EQ(scale.zeroAffinity.own, 0.8);
    scale.setExtensions(-1, 0.2, 5);
    EXPECT_EQ(scale.topExtension.own, 0);
    EXPECT_EQ(scale.bottomExtension.own, 0.2);
    EXPECT_EQ(scale.zeroAffinity.own, 1);
}

TEST(TickGenerator, SnapsToTheEndsAndKeepsMinorTicksClear) {
    const LinearTickGenerator linear;
    const Values tenths = linear.generate({0, 1}, 0, {0.1, 0})->major;
    // Adding 0.1 ten times gives 0.9999999999999999, yet the last tick must be exactly 1.
    EXPECT_EQ(tenths.size(), 11u);
    EXPECT_EQ(tenths.back(), 1);
    EXPECT_EQ(linear.generate({-0.3, 0.3}, -0.3, {0.1, 0})->major[3], 0);
    EXPECT_EQ(linear.generate({0, 10}, 0, {10, 2})->minor, (Values{2, 4, 6, 8}));
    // 8 would stand 2 short of the major tick at 10, half a minor step, and is left out.
    EXPECT_EQ(linear.generate({0, 10}, 0, {10, 4})->minor, Values{4});
    // The steps ask for 1e18 ticks; the cap keeps the list finite in practice.
    EXPECT_EQ(countOf(linear.generate({0, 1e9}, 0, {1e-9, 0})->major), kMaxTickSteps);
}

TEST(FixedTicks, NeedAStepThatRunsWithTheRange) {
    EXPECT_EQ(fixedLinearTicks({30, 0}, {-10, 0}, true)->major, (Values{0, 10, 20, 30}));
    EXPECT_FALSE(fixedLinearTicks({30, 0}, {10, 0}, true));
    // With true the ticks count from the end of the range, 1, 4, 7, 10; with false they are the
    // multiples of 3 inside it.
    EXPECT_EQ(fixedLinearTicks({1, 10}, {3, 0}, true)->major, (Values{1, 4, 7, 10}));
    EXPECT_EQ(fixedLinearTicks({1, 10}, {3, 0}, false)->major, (Values{3, 6, 9}));

    expectClose(fixedLogTicks({1000, 1}, {0.1, 0}, true)->major, {1, 10, 100, 1000});
    expectClose(fixedLogTicks({-1, -1000}, {10, 0}, true)->major, {-1, -10, -100, -1000});
    expectClose(fixedLogTicks({50, 2}, {kLogTick, 0}, true)->major, {2, 5, 10, 20, 50});
    expectClose(fixedLogTicks({1, 10}, {10, kLinearTick}, true)->minor, {2, 3, 4, 5, 6, 7, 8, 9});
    // The magnitudes fall from 1000 to 1 while a factor of 10 makes them grow, so the step would
    // never arrive.
    EXPECT_FALSE(fixedLogTicks({1000, 1}, {10, 0}, true));
    EXPECT_FALSE(fixedLogTicks({-1000, -1}, {10, 0}, true));

    EXPECT_EQ(fixedDateTicks({date(2020, 1, 15), date(2020, 3, 20)}, {kMonthStep, 0}, false)->major,
              (Values{date(2020, 2, 1), date(2020, 3, 1)}));
}

TEST(AutoScale, LinearExtendsPullsToZeroAndRounds) {
    TickScale scale;
    scale.setExtensions(0.1, 0.1, 0.8);
    // Extended by a tenth of the axis, the top passes 100. Steps of 20 would then need six
    // intervals where five fit, so the step is 50 and the end 150.
    EXPECT_EQ(autoScaleDispatch(scale, {3, 95}, {5, 1}).ticks.major, (Values{0, 50, 100, 150}));
    EXPECT_EQ(autoScaleDispatch(scale, {-95, -3}, {5, 1}).ticks.major, (Values{-150, -100, -50, 0}));
    // The span of 8 is to fill 0.8 of the axis, which makes the axis 10 long, one unit more at
    // either end.
    expectRange(autoScaleDispatch(scale, {90, 98}, {10, 1}), 89, 99);

    scale = unextended(ScaleKind::kLinear);
    expectRange(autoScaleDispatch(scale, {0, 0}, {5, 1}), 0, 100);
    expectRange(autoScaleDispatch(scale, {5, 5}, {5, 1}), 2, 8);
    // Steps of 20 would run from -20 to 100, six intervals, so 50 is taken.
    expectRange(autoScaleDispatch(scale, {-3, 97}, {5, 1}), -50, 100);
    expectRange(autoScaleDispatch(scale, {97, 3}, {5, 1}), 100, 0);
    // With room for one major interval the ends round to the minor step of 2 instead, and are
    // themselves the major ticks.
    const AutoScale single = autoScaleDispatch(scale, {1, 7}, {1, 3});
    EXPECT_EQ(single.ticks.major, (Values{0, 8}));
    EXPECT_EQ(single.ticks.minor, (Values{2, 4, 6}));

    scale.roundMin.own = scale.roundMax.own = false;
    const AutoScale exact = autoScaleDispatch(scale, {-3, 97}, {5, 1});
    expectRange(exact, -3, 97);
    EXPECT_EQ(exact.ticks.major, (Values{0, 20, 40, 60, 80}));
}

// Data -1e300 to 1e300, extended by 0.1 at both ends to 1.25e300, takes 12 intervals split at zero: the step 1.25e300
// / 6 rounds up to 5e299, and the ends out to 1.5e300. Near the largest double all of it is 1e8 times as large.
TEST(AutoScale, FarDataScaleAsNearerData) {
    const TickScale scale;
    for (const double far : {1e300, 1e308}) {
        const AutoScale result = autoScaleDispatch(scale, {-far, far}, {12, 1});
        expectRange(result, -1.5 * far, 1.5 * far);
        expectClose(result.ticks.major, {-1.5 * far, -far, -0.5 * far, 0, 0.5 * far, far, 1.5 * far});
    }
    // Rounded up beyond the largest double, an end stops there.
    const double largest = std::numeric_limits<double>::max();
    const AutoScale top = autoScaleDispatch(scale, {0, largest}, {4, 1});
    EXPECT_EQ(top.range.max, largest);
    // The next tick would be 2e308, which no double holds, so the end of this scale has no tick.
    expectClose(top.ticks.major, {0, 5e307, 1e308, 1.5e308});
    expectRange(autoScaleDispatch(unextended(ScaleKind::kLog), {1e300, 1e308}, {4, 1}), 1e300, 1e308);
}

// The ends of a scale may lie farther apart than the largest double.
TEST(ScaleMapping, FindsFractionsBetweenFarEnds) {
    for (const double far : {1e300, 1.5e308}) {
        const ScaleMapping mapping = ScaleMapping::linear({-far, far});
        // 0.5 * far lies 1.5 * far above the lower end, out of 2 * far. For 1.5e308 that length
        // overflows to infinity, and dividing by it would give 0 or NaN.
        expectClose({mapping.toRelative(-far), mapping.toRelative(0), mapping.toRelative(0.5 * far)}, {0, 0.5, 0.75});
        expectClose({mapping.fromRelative(1), mapping.fromRelative(0.25)}, {far, -0.5 * far});
    }
}

TEST(AutoScale, LogStepsFollowTheRoom) {
    TickScale scale = unextended(ScaleKind::kLog);
    expectClose(autoScaleDispatch(scale, {1, 5}, {5, 1}).ticks.major, {1, 2, 3, 4, 5});
    expectClose(autoScaleDispatch(scale, {2.5, 19}, {20, 1}).ticks.major, {2, 3, 4, 5, 6, 7, 8, 9, 10, 20});
    expectClose(autoScaleDispatch(scale, {3, 70}, {10, 1}).ticks.major, {2, 5, 10, 20, 50, 100});
    expectClose(autoScaleDispatch(scale, {1, 100}, {2, 3}).ticks.minor, {2, 5, 20, 50});
    expectClose(autoScaleDispatch(scale, {1, 1e6}, {3, 1}).ticks.major, {1, 100, 1e4, 1e6});
    // A log scale cannot cross zero: the side that reaches farther from it is kept and cut off at
    // 0.1 in magnitude.
    expectRange(autoScaleDispatch(scale, {-1000, 5}, {4, 1}), -1000, -0.1);
    expectRange(autoScaleDispatch(scale, {-5, 1000}, {4, 1}), 0.1, 1000);
    scale.setExtensions(0.1, 0.1, 0);
    // Six decades fill 0.8 of the axis, so it runs from -0.75 to 6.75 in powers of ten. A third of
    // 7.5 rounds up to steps of three decades, counted from the lower end rounded down to -1: -1,
    // 2, 5, 8.
    expectClose(autoScaleDispatch(scale, {1, 1e6}, {3, 1}).ticks.major, {0.1, 100, 1e5, 1e8});
}

TEST(DateSteps, FollowTheTableAndTheCalendar) {
    EXPECT_EQ(dateStepForRange(50000, 5).major, 86400);
    EXPECT_EQ(dateStepForRange(50000, 5).minor, 10800);
    EXPECT_EQ(dateStepForRange(50000, 1).minor, 86400);
    EXPECT_EQ(dateStepForRange(12, 1).major, 20);
    EXPECT_EQ(dateStepForRange(20.0 * kYearStep, 1).major, 20.0 * kYearStep);
    // 31 February runs over into March: by three days in 2021, by two in the leap year 2020.
    EXPECT_EQ(addDateStep(date(2021, 1, 31), kMonthStep), date(2021, 3, 3));
    EXPECT_EQ(addDateStep(date(2020, 1, 31), kMonthStep), date(2020, 3, 2));
    EXPECT_EQ(addDateStep(date(2020, 6, 5), -kYearStep), date(2019, 6, 5));
}

TEST(AutoScale, DatesStartAtTheFirstBoundaryUnlessRounded) {
    TickScale scale;
    scale.kind = ScaleKind::kDate;
    const ScaleRange data{date(2021, 3, 15), date(2021, 11, 20)};
    const AutoScale exact = autoScaleDispatch(scale, data, {5, 1});
    expectRange(exact, data.min, data.max);
    // The two-month steps count from the first month that begins after 15 March, not from January.
    EXPECT_EQ(exact.ticks.major, (Values{date(2021, 4, 1), date(2021, 6, 1), date(2021, 8, 1), date(2021, 10, 1)}));

    // Half days give way to whole days on a scale of two days or more.
    EXPECT_EQ(autoScaleDispatch(scale, {date(2021, 3, 1), date(2021, 3, 3)}, {4, 1}).ticks.major.size(), 3u);

    scale.roundMin.own = scale.roundMax.own = true;
    // Rounded, the scale starts on 1 March, and five steps of two months end on 1 January.
    expectRange(autoScaleDispatch(scale, data, {5, 1}), date(2021, 3, 1), date(2022, 1, 1));
}

TEST(AutoScale, EndsWithAFiniteScaleForAnyData) {
    const double now = date(2021, 1, 1);
    const double ends[] = {0, 5e-324, -1, 1e17, 1e17 + 16, 1e308, -1e308, HUGE_VAL, NAN, now, now + 0.00001};
    for (const ScaleKind kind : {ScaleKind::kLinear, ScaleKind::kLog, ScaleKind::kDate}) {
        TickScale scale;
        scale.kind = kind;
        // The extensions add up to just under 1 and are accepted; they stretch the span about a
        // million times, which drives large ends towards overflow.
        scale.setExtensions(0.499999, 0.5, 0);
        for (const double min : ends) {
            for (const double max : ends) {
                const ScaleRange range = autoScaleDispatch(scale, {min, max}, {10, 3}).range;
                EXPECT_TRUE(std::isfinite(range.min) && std::isfinite(range.max)) << min << " to " << max;
                // The quotient is negative if the ends have different signs, and NaN if both are
                // 0; either fails.
                EXPECT_TRUE(kind != ScaleKind::kLog || range.min / range.max >= 0) << min << " to " << max;
            }
        }
    }
}

}  // namespace
}  // namespace qlx
