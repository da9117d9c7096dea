/*
 * Checks the conversion between calendar fields and seconds counted from 1 January of year 1, with
 * std::chrono as the reference for dates and weekdays. Month and day steps that run over are
 * checked next, then fields out of range and the extremes of the integer types.
 */
#include "engine/base/calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>

namespace qlx {
namespace {

TEST(Calendar, AgreesWithTheStandardLibrary) {
    using namespace std::chrono;
    const sys_days origin = year(1) / 1 / 1;
    // Starts before year 1, where seconds are negative and have to round down to the day. The
    // later stride of 17 shares no factor with 7, so it still meets all weekdays.
    for (int dayNumber = -800; dayNumber < 3'652'059; dayNumber += dayNumber < 150'000 ? 1 : 17) {
        const year_month_day date = origin + days(dayNumber);
        const CalendarTime expected(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), 23, 58,
                                    59);
        // 86339 is 23 * 3600 + 58 * 60 + 59, the time of day expected above.
        const std::int64_t time = dayNumber * 86400LL + 86339;
        ASSERT_EQ(CalendarTime::fromSeconds(time), expected) << dayNumber;
        ASSERT_EQ(expected.toSeconds(), time);
        ASSERT_EQ(dayOfWeek(time), int(weekday(date).c_encoding()));
    }
    EXPECT_EQ(CalendarTime(1800, 1, 1).toSeconds(), kFirstLikelyDate);
    EXPECT_EQ(CalendarTime(2200, 1, 1).toSeconds(), kLastLikelyDate);
    EXPECT_EQ(getChartYMD(std::int64_t{63844806615}), 20240229);
}

TEST(Calendar, StepsCarryAndBorrow) {
    CalendarTime time(2023, 1, 31);
    // 31 February 2023 runs 3 days past the 28th, giving 3 March.
    time.add(0, 1, 0);
    EXPECT_EQ(time, CalendarTime(2023, 3, 3));
    // 3 March plus 9 months and 28 days is 31 December, and 86400 seconds add the last day.
    time.add(0, 9, 28, 0, 0, 86400);
    EXPECT_EQ(time, CalendarTime(2024, 1, 1));
    time.subtract(0, 0, 0, 0, 0, 1);
    EXPECT_EQ(time, CalendarTime(2023, 12, 31, 23, 59, 59));
    time.subtract(0, 22, 0);
    EXPECT_EQ(time, CalendarTime(2022, 2, 31, 23, 59, 59));
}

TEST(Calendar, TakesAnyValues) {
    EXPECT_EQ(CalendarTime(2024, 13, 1).toSeconds(), CalendarTime(2025, 1, 1).toSeconds());
    // Month 0 is December of the year before, and its day 32 is 1 January.
    EXPECT_EQ(CalendarTime(2024, 0, 32).toSeconds(), CalendarTime(2024, 1, 1).toSeconds());
    for (const std::int64_t extreme : {INT64_MIN, INT64_MAX}) {
        CalendarTime time = CalendarTime::fromSeconds(extreme);
        // INT_MIN has no positive int counterpart, so subtracting cannot be done by negating the
        // arguments as ints.
        time.subtract(INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX);
        time.add(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
        EXPECT_TRUE(time.getMonth() >= 1 && time.getMonth() <= 12 && time.dayOfWeek() >= 0);
    }
}

}  // namespace
}  // namespace qlx
