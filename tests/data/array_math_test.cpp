#include "engine/data/array_math.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/calendar.h"
#include "engine/base/refused_allocation.h"
#include "tests/support/address_space_limit.h"

namespace qlx {
namespace {

using Series = std::vector<double>;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

constexpr double N = NoValue;
constexpr double M = kMinorPosition;

Series after(const Series& input, const std::function<void(ArrayMath&)>& operation) {
    const auto math = createArrayMath(input);
    operation(*math);
    return math->result().toVector();
}

#define EXPECT_GIVES(input, call, ...) \
    EXPECT_THAT(after(input, [&](ArrayMath& math) { math.call; }), Pointwise(DoubleNear(1e-9), Series{__VA_ARGS__}))

TEST(ArrayMath, WorksElementByElementOverTheShorterLength) {
    const Series values{0, 5, NAN, -6, 7};
    EXPECT_GIVES(values, addValue(1), 1, 6, N, -5, 8);
    EXPECT_GIVES(values, mulValue(NAN), N, N, N, N, N);
    EXPECT_GIVES(values, subArray(Series{1, N}), -1, N, N, -6, 7);
    EXPECT_GIVES(values, financeDiv(Series{0, 0, 1, 2}, 0.5), 0.5, N, N, -3, 7);
    EXPECT_GIVES(values, abs().replace(NAN, 1), 0, 5, 1, 6, 7);
    EXPECT_GIVES(values, selectGTZ({}, 9), 9, 5, N, 9, 7);
    EXPECT_GIVES(values, selectLEZ(Series{0, 1, 0, N}, 9), 0, 9, N, N, 7);
}

TEST(ArrayMath, ChangesItsLength) {
    const Series values{1, 2, 3};
    EXPECT_GIVES(values, trim(1, -1), 2, 3);
    EXPECT_GIVES(values, trim(-3, 2), 1, 2);
    EXPECT_GIVES(values, trim(3, 1));
    EXPECT_GIVES(values, insert(7, 2, -1), 1, 2, 3, 7, 7);
    EXPECT_GIVES(values, insert(Series{NAN, 8}, 1), 1, N, 8, 2, 3);
    EXPECT_GIVES(values, insert(math.result(), 1), 1, 1, 2, 3, 2, 3);

    // Values given that are too many for a count of 32 bits: refused before anything is allocated or read.
    const auto math = createArrayMath(values);
    EXPECT_THROW(math->insert(DoubleArray{values.data(), INT_MAX}, 0), std::length_error);
    EXPECT_THAT(math->result().toVector(), ElementsAre(1, 2, 3));

    // More than 2^26 repeated values, 512 MiB, are refused as out of memory before they are taken, with the count and
    // the bound: one refusal, up to lengths that a count of 32 bits could not hold.
    const test::AddressSpaceLimit limit{std::uint64_t{1} << 30};
    for (const auto& [len, total] : {std::pair{(1 << 26) - 2, "67108865"},
                                     {100'000'000, "100000003"},
                                     {INT_MAX - 3, "2147483647"},
                                     {INT_MAX, "2147483650"}}) {
        try {
            math->insert(0, len, 0);
            ADD_FAILURE() << len << " not refused";
        } catch (const RefusedAllocation& refusal) {
            EXPECT_EQ(refusal.what(), std::string{"An array calculator's series of "} + total +
                                          " values is refused: the most is 67108864.");
        }
    }
    EXPECT_THAT(math->result().toVector(), ElementsAre(1, 2, 3));
}

// The expected values are those of pandas' rolling and ewm on the series without its gap.
TEST(ArrayMath, WindowsAgreeWithPandasAndPassOverGaps) {
    const Series a{3, 1, 4, N, 1.5, 9, 2.6, 5, 3.5};
    const Series b{2, 7, 1, 0, 8, 2.8, 1.8, 4, 5.9};
    EXPECT_GIVES(a, movAvg(3), N, N, 2.666666666667, N, 2.166666666667, 4.833333333333, 4.366666666667, 5.533333333333,
                 3.7);
    EXPECT_GIVES(a, movStdDev(3), N, N, 1.247219128925, N, 1.312334645669, 3.118047822312, 3.306895153396,
                 2.63986531643, 0.989949493661);
    EXPECT_GIVES(a, movPercentile(4, 30), N, N, N, N, 1.45, 1.45, 2.49, 2.49, 3.41);
    EXPECT_GIVES(a, movCorr(4, b), N, N, N, N, -0.947853310606, -0.672014592731, -0.391240329323, -0.488294801445,
                 -0.155871083674);
    EXPECT_GIVES(a, expAvg(0.25), 3, 2.5, 2.875, N, 2.53125, 4.1484375, 3.761328125, 4.07099609375, 3.928247070312);
    EXPECT_NEAR(createArrayMath(a)->stdDev(), 2.3382685902179845, 1e-12);
    EXPECT_NEAR(createArrayMath(a)->percentile(35), 2.78, 1e-12);
}

TEST(ArrayMath, LooksBack) {
    const Series values{2, 4, 0, 0, 5};
    EXPECT_GIVES(values, delta(2), N, N, -2, -4, 5);
    EXPECT_GIVES(values, rate(1), N, 2, 0, 1, N);
    EXPECT_GIVES(values, shift(1, 9), 9, 2, 4, 0, 0);
    EXPECT_GIVES(values, acc(), 2, 6, 6, 6, 11);
    EXPECT_GIVES(values, movMax(2), N, 4, 4, 0, 5);
    EXPECT_GIVES(values, movMin(2), N, 2, 0, 0, 0);
    EXPECT_GIVES(values, movStdDev(1), 2, 4, 0, 0, 5);
    EXPECT_GIVES(values, movCorr(1, Series{1, 2}), 1, 1, N, N, N);
    EXPECT_GIVES(values, movAvg(6), N, N, N, N, N);
    EXPECT_GIVES(values, shift(INT_MAX, 9), 9, 9, 9, 9, 9);
    EXPECT_GIVES(values, movStdDev(INT_MAX), N, N, N, N, N);
    EXPECT_GIVES(values, movCorr(INT_MAX, {}), N, N, N, N, N);
}

// The expected values are those of pandas' rolling median, max and min.
TEST(ArrayMath, WindowsOfOrderStatisticsAgreeWithPandas) {
    const Series values{5, 1, 3, 2, 8, 7};
    EXPECT_GIVES(values, movMed(3), N, N, 3, 2, 3, 7);
    EXPECT_GIVES(values, movMax(3), N, N, 5, 3, 8, 8);
    EXPECT_GIVES(values, movMin(3), N, N, 1, 1, 2, 2);
}

// A window of more than 2^24 values kept in order would take some 70 bytes a value: refused as out of memory before
// the series changes, with the count and the bound.
TEST(ArrayMath, RefusesAWindowKeptInOrderBeyondItsBound) {
    const int count = (1 << 24) + 1;
    const auto math = createArrayMath(Series(count, 1.0));
    const test::AddressSpaceLimit limit{std::uint64_t{3} << 30};
    try {
        math->movMed(count);
        ADD_FAILURE() << "not refused";
    } catch (const RefusedAllocation& refusal) {
        EXPECT_STREQ(refusal.what(),
                     "A moving window kept in order of 16777217 values is refused: the most is 16777216.");
    }
    EXPECT_EQ(math->result().toVector().back(), 1.0);
}

// The expected values are NumPy's weighted straight-line fits.
TEST(ArrayMath, LowessAgreesWithNumPy) {
    const Series y{3, 1, 4, 1.5, 9, 2.6, 5, 3.5};
    EXPECT_GIVES(y, lowess(0.75, 0), 2.0993690253, 2.4898496619, 2.9900952548, 4.1238880866, 4.5357548174, 4.836182224,
                 4.2263694044, 3.5756887398);
    EXPECT_GIVES(y, lowess(0.75, 1), 2.2917432715, 2.5227654272, 2.8312820155, 3.6106492303, 3.8601309307, 4.2822101528,
                 4.069761719, 3.8035046361);
    EXPECT_GIVES(y, lowess(Series{0, N, 2}, NAN, 0), 3, N, 4, N, N, N, N, N);
}

// By hand: with windows of two points the scan from x = 2 passes over 0 and 1 and stops at 3, so the fit goes on at
// x = 1, and the point at x = 0 lies on the line through the fits at 2 and 1.
TEST(ArrayMath, LowessInterpolatesWhatTheScanPassesOver) {
    EXPECT_GIVES((Series{4, 1, 2, 6}), lowess(Series{2, 0, 1, 3}, 0, 0), 4, 0, 2, 6);
    EXPECT_GIVES((Series{4, 1, 2, 6}), lowess(Series{1, 1, 2, 2}, 0, 0), 2.5, 2.5, 4, 4);  // ties share one fit
}

// A long series at the host's defaults: 33,000 points with windows of 8,250 are computed. The expected values are
// local fits at single points, worked out by following the method step by step in plain Python. Windows of all of
// 40,000 points in 51 passes are more than a fit may weigh, and are refused before the series changes.
TEST(ArrayMath, LowessFitsLongSeriesAndRefusesHostileWork) {
    Series y(33'000);
    for (int i = 0; i < 33'000; ++i) y[i] = (i % 997) * 0.5 + (std::int64_t{i} * i % 1013) / 8.0;
    const Series fitted = after(y, [](ArrayMath& math) { math.lowess(0.25, 0); });
    const std::pair<int, double> expected[] = {{0, 283.01845265449083},
                                               {1, 283.027715910985},
                                               {4124, 312.2410592437658},
                                               {16500, 312.25478971703444},
                                               {32999, 325.5283098611915}};
    for (const auto& [index, value] : expected) EXPECT_NEAR(fitted[index], value, 1e-9) << index;

    const Series ones(40'000, 1);
    const auto math = createArrayMath(ones);
    EXPECT_THROW(math->lowess(1, 50), std::length_error);
    EXPECT_EQ(math->result().toVector(), ones);
}

TEST(ArrayMath, SelectsPeriodStarts) {
    const auto day = [](int month, int dayOfMonth, int hour = 0) {
        return static_cast<double>(CalendarTime(2024, month, dayOfMonth, hour).toSeconds());
    };
    const Series days{day(1, 7, 2), day(1, 13), N, day(1, 14), day(1, 21), day(3, 2)};  // 7 January is a Sunday
    EXPECT_GIVES(days, selectStartOfWeek(2, 7200), days[0], N, N, M, days[4], M);
    EXPECT_GIVES(days, selectStartOfWeek(1, 7199), N, N, N, days[3], days[4], days[5]);
    EXPECT_GIVES(days, selectStartOfMonth(1, 0), N, N, N, N, N, days[5]);

    const Series six{1, 2, 3, 4, 5, 6};
    EXPECT_GIVES(six, selectRegularSpacing(4, 2, 1), N, 2, N, M, N, 6);
    EXPECT_GIVES(six, selectRegularSpacing(0, 0, INT_MIN), 1, 2, 3, 4, 5, 6);
}

TEST(ArrayMath, ReducesToNumbers) {
    const auto math = createArrayMath(Series{3, N, 1, 3, 2});
    EXPECT_THAT((Series{math->max(), math->min(), math->sum(), math->avg(), math->med()}),
                ElementsAre(3, 1, 9, 2.25, 2.5));
    EXPECT_EQ(math->maxIndex(), 0);
    EXPECT_EQ(math->minIndex(), 2);
    // numpy.percentile, which interpolates linearly, and numpy.std, the population deviation.
    for (const auto& [p, expected] : {std::pair{-5.0, 1.0}, {10, 1.3}, {25, 1.75}, {90, 3}, {150, 3}}) {
        EXPECT_NEAR(math->percentile(p), expected, 1e-12) << p;
    }
    EXPECT_NEAR(math->stdDev(), 0.82915619758885, 1e-12);

    // 0 / 0 is the only way for a NaN to enter. It sorts last, and it is never an extreme.
    const auto withNaN = createArrayMath(Series{0, 3, -1, 2});
    withNaN->divArray(Series{0, 1, 1, 1});
    EXPECT_EQ(withNaN->maxIndex(), 1);
    EXPECT_EQ(withNaN->minIndex(), 2);
    EXPECT_GIVES((Series{0, 3, 4}), divValue(0).movPercentile(3, 0), N, N, INFINITY);
    EXPECT_THAT(after(Series{0, 3, 4}, [](ArrayMath& m) { m.divValue(0).movPercentile(3, 100); })[2], testing::IsNan());

    const auto empty = createArrayMath({});
    EXPECT_THAT((Series{empty->max(), empty->min(), empty->avg(), empty->med(), empty->stdDev()}),
                ElementsAre(-N, N, 0, 0, 0));
    EXPECT_EQ(empty->maxIndex(), -1);
}

TEST(ArrayMath, AggregatesOverTheSource) {
    const auto groups = createArrayMath(Series{N, N, N, M, N, 1});
    const auto aggregated = [&](int method) {
        Series source{N, 2, 4, N, N, 7, 8};
        return groups->aggregate(source, method, 25).toVector();
    };
    EXPECT_THAT(aggregated(kAggregateSum), ElementsAre(6, N, 7, 8));
    EXPECT_THAT(aggregated(kAggregateCount), ElementsAre(2, 0, 1, 8));
    EXPECT_THAT(aggregated(kAggregateFirst), ElementsAre(N, N, 7, 8));
    EXPECT_THAT(aggregated(kAggregateLast), ElementsAre(4, N, 7, 8));
    EXPECT_THAT(aggregated(kAggregateStdDev), ElementsAre(1, N, 0, 8));
    EXPECT_THAT(aggregated(kAggregateMed), ElementsAre(3, N, 7, 8));
    EXPECT_THAT(aggregated(kAggregateMax), ElementsAre(4, N, 7, 8));
    EXPECT_THAT(aggregated(kAggregatePercentile), ElementsAre(2.5, N, 7, 8));
    EXPECT_THAT(aggregated(-1), ElementsAre(3, N, 7, 8));
}

}  // namespace
}  // namespace qlx
