#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "engine/base/calendar.h"
#include "engine/base/chart_time.h"
#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/data/finance_simulator.h"
#include "engine/data/isaac_random.h"
#include "engine/data/ran_series.h"
#include "engine/data/ran_table.h"
#include "engine/data/statistics.h"

namespace qlx {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;

std::vector<double> januaryDays(std::initializer_list<int> days, int hour = 0, int minute = 0) {
    std::vector<double> times;
    for (const int day : days) times.push_back(chartTime(2024, 1, day, hour, minute));
    return times;
}

// The expected values come from a separate ISAAC program, which with 256 words gives the published test vector.
TEST(RandomData, ASeedFixesEveryValue) {
    IsaacRandom random(2083);
    std::vector<std::uint32_t> words(17);
    for (std::uint32_t& word : words) word = random.nextWord();
    EXPECT_THAT((std::vector{words[0], words[1], words[15], words[16]}),
                ElementsAre(0x511B0D84, 0xDFCF30A3, 0x19AF7818, 0xBE0BB995));
    EXPECT_THAT(createRanSeries(2083)->getSeries(2, 10, 20).toVector(),
                ElementsAre(DoubleEq(13.168190429724797), DoubleEq(18.74255218513835)));

    const auto market = createFinanceSimulatorFromText("abc", chartTime(2024, 1, 5), chartTime(2024, 1, 9), 86400);
    EXPECT_EQ(market->getTimeStamps().toVector(), januaryDays({5, 8}, 9, 30));
    EXPECT_THAT(market->getHighData().toVector(), ElementsAre(1013, 1040));
    EXPECT_THAT(market->getLowData().toVector(), ElementsAre(988, 996));
    EXPECT_THAT(market->getOpenData().toVector(), ElementsAre(1000, 1008));
    EXPECT_THAT(market->getCloseData().toVector(), ElementsAre(993, 1024));
    EXPECT_DOUBLE_EQ(market->getVolData()[0], 2048071.6511486266);
}

// From the same separate program, to the last bit: the seeded series are alike wherever the engine runs.
TEST(RandomData, NormalAndSurfaceSeriesAreFixedToo) {
    const auto series = createRanSeries(7);
    EXPECT_THAT(
        series->getNormalSeries(5, 10, 2).toVector(),
        ElementsAre(10.139086692122731, 8.990515776099953, 10.587597700970655, 11.796073069224349, 7.801116685671296));
    EXPECT_THAT(createRanSeries(7)->get2DSeries(3, 2, 0, 10).toVector(),
                ElementsAre(6.689526051785197, 3.206169950645996, 0, 10, 3.0965343696873977, 3.8650275880157925));
}

TEST(RandomData, SeriesKeepTheirBounds) {
    const auto series = createRanSeries(1);
    const DoubleArray walk = series->getSeries(500, 5, -3, 3, 0, 8);
    EXPECT_EQ(walk[0], 5);
    EXPECT_TRUE(arrayMin(walk) >= 0 && arrayMax(walk) <= 8);
    const DoubleArray surface = series->get2DSeries(7, 5, -2, 6);
    EXPECT_NEAR(arrayMin(surface), -2, 1e-12);
    EXPECT_NEAR(arrayMax(surface), 6, 1e-12);
    const Moments normal = Moments::of(series->getNormalSeries(20'001, 10, 2));
    EXPECT_NEAR(normal.mean(), 10, 0.05);
    EXPECT_NEAR(normal.standardDeviation(), 2, 0.05);

    EXPECT_THROW(series->getSeries(-1, 0, 1), std::length_error);
    EXPECT_THROW(series->get2DSeries(-2, -2, 0, 1), std::length_error);
    EXPECT_THROW(series->get2DSeries(65536, 65536, 0, 1), std::bad_alloc);
    EXPECT_THROW(createRanTable(0, -1, 0), std::length_error);
    EXPECT_THROW(createRanTable(0, -1, -1), std::length_error);
    EXPECT_THROW(createRanTable(0, 0, -1), std::length_error);
}

TEST(RandomData, DatesStepThroughTheCalendar) {
    const auto series = createRanSeries(0);
    const auto dates = [&](int firstDay, double days, bool weekDayOnly) {
        return series->getDateSeries(3, chartTime(2024, 1, firstDay), days * kSecondsPerDay, weekDayOnly).toVector();
    };
    EXPECT_EQ(dates(5, 1, true), januaryDays({5, 8, 9}));  // the 5th is a Friday
    EXPECT_EQ(dates(8, -1, true), januaryDays({8, 5, 4}));
    EXPECT_EQ(dates(6, 7, true), januaryDays({6, 13, 20}));  // no weekday can be reached
    EXPECT_EQ(dates(6, 0, true), januaryDays({6, 6, 6}));
    EXPECT_EQ(dates(1, 365, false)[1], chartTime(2025, 1, 6));
}

/// The date sequence as the calendar steps it, place by place: a plain transcription of its definition.
std::vector<double> calendarDates(int len, double startTime, double tickInc, bool weekDayOnly) {
    std::vector<double> dates;
    if (tickInc < kSecondsPerDay * 30.0 && !weekDayOnly) {
        for (int i = 0; i < len; ++i, startTime += tickInc) dates.push_back(startTime);
        return dates;
    }
    const std::int64_t n = truncToInt64(std::floor(tickInc + 0.5));
    const std::int64_t a = std::abs(n), month = 30 * kSecondsPerDay;
    const int parts[6] = {static_cast<int>(a / (12 * month)),
                          static_cast<int>(a / month % 12),
                          static_cast<int>(a / kSecondsPerDay - 30 * (a / month)),
                          static_cast<int>(a / 3600 % 24),
                          static_cast<int>(a / 60 % 60),
                          static_cast<int>(a % 60)};
    const auto step = [&](CalendarTime& time) {
        (time.*(n >= 0 ? &CalendarTime::add : &CalendarTime::subtract))(parts[0], parts[1], parts[2], parts[3],
                                                                        parts[4], parts[5]);
    };
    const auto isWeekend = [](const CalendarTime& time) {
        const int day = time.dayOfWeek();
        return day == 0 || day == 6;
    };
    CalendarTime time = CalendarTime::fromSeconds(truncToInt64(std::floor(startTime + 0.5)));
    for (int i = 0; i < len; ++i) {
        dates.push_back(static_cast<double>(time.toSeconds()));
        step(time);
        // A step that never reaches a weekday ends the skipping; two days of one-second steps reach one.
        CalendarTime later = time;
        int steps = 0;
        for (; weekDayOnly && isWeekend(later) && steps < 2 * kSecondsPerDay; ++steps) step(later);
        if (weekDayOnly && isWeekend(later)) {
            weekDayOnly = false;
        } else {
            time = later;
        }
    }
    return dates;
}

// The series steps a time of day by seconds, and through the calendar only where the step holds months: both give
// what the calendar gives, step by step, for any start and step, also near the ends of the calendar's range.
TEST(RandomData, DateSeriesAreTheCalendarsSteps) {
    IsaacRandom random(44);
    const auto series = createRanSeries(0);
    const auto check = [&](int len, double start, double step, bool weekDayOnly) {
        EXPECT_EQ(series->getDateSeries(len, start, step, weekDayOnly).toVector(),
                  calendarDates(len, start, step, weekDayOnly))
            << start << " " << step << " " << weekDayOnly;
    };
    for (int round = 0; round < 300; ++round) {
        const double start = chartTime(1900, 1, 1) + random.nextUnit() * 200 * 365.25 * kSecondsPerDay;
        const double days = std::array{1.0, 7.0, 0.3, 20.0, 29.99, 40.0, 400.0}[round % 7];
        const double step = (random.nextUnit() * 2 - 1) * days * kSecondsPerDay;
        check(200, start, step, round % 2 == 0);
    }
    check(50, chartTime(2024, 1, 6), 1, true);                   // a Saturday, stepped by seconds
    check(50, chartTime(2024, 1, 6), 7 * kSecondsPerDay, true);  // never a weekday
    check(50, chartTime(2024, 1, 6), 0, true);
    for (const double far : {9.007199254e15, -9.007199254e15, 3.4e16, -3.4e16, 1e300}) {
        check(30, far, 2 * kSecondsPerDay, true);
        check(30, far, -2 * kSecondsPerDay, true);
    }
}

TEST(RandomData, TheSimulatorKeepsTradingHours) {
    const auto times = [](double start, double end, int resolution) {
        return createFinanceSimulator(0, start, end, resolution)->getTimeStamps().toVector();
    };
    EXPECT_THAT(times(chartTime(2024, 1, 5, 15, 30), chartTime(2024, 1, 8, 9, 59), 1800),
                ElementsAre(chartTime(2024, 1, 5, 15, 30), chartTime(2024, 1, 5, 16), chartTime(2024, 1, 8, 9, 30)));
    EXPECT_EQ(times(chartTime(2024, 1, 2), chartTime(2024, 1, 20), 604800), januaryDays({8, 15}));
    EXPECT_EQ(times(chartTime(2024, 1, 1, 12), chartTime(2024, 2, 20), 2592000), januaryDays({1, 32}));
    EXPECT_TRUE(times(0, 1e9, 0).empty());
    // Past the limit on bars, whether the span shows it at once (an eighth of its seconds at the least) or only the
    // bars counted do; the refusal names the bars asked for and the limit.
    const auto refusal = [&](double end, int resolution) {
        try {
            times(0, end, resolution);
        } catch (const std::bad_alloc& refused) {
            return std::string(refused.what());
        }
        return std::string("no refusal");
    };
    EXPECT_EQ(refusal(1e300, 1),
              "A price simulation of 1125899906842624 bars or more is refused: the most is 1048576.");
    EXPECT_EQ(refusal(8.0 * kMaxSimulatedBars + 2 * kSecondsPerDay, 1),
              "A price simulation of 1070176 bars or more is refused: the most is 1048576.");
    EXPECT_EQ(refusal(60.0 * kMaxSimulatedBars, 8),
              "A price simulation of 1048577 bars or more is refused: the most is 1048576.");
}

TEST(RandomData, ATableIsCutByDate) {
    const auto table = createRanTable(3, 4, 5);
    table->setDateCol(0, 100, 10, false);
    table->setCol(1, 9, 2);
    table->setHLOCCols(1, 50, -1, 1, 0, 1e308);  // one column short
    const double third = table->getCol(1)[2];
    EXPECT_EQ(table->selectDate(0, 115, 130), 2);
    EXPECT_EQ(table->getCol(1)[0], third);
    EXPECT_TRUE(third >= 2 && third <= 9);
    EXPECT_EQ(table->selectDate(0, 130, 120), 0);
    EXPECT_TRUE(table->getCol(4).empty());
}

}  // namespace
}  // namespace qlx
