#pragma once

#include <cstdint>

// Chart time counts the seconds since 0001-01-01 00:00:00 of the proleptic Gregorian calendar, without time zones.

namespace qlx {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// Labels take a number from 1800-01-01 to 2200-01-01 for a date.
inline constexpr double kFirstLikelyDate = 56770934400;
inline constexpr double kLastLikelyDate = 69393715200;

/// A chart time taken apart. Any values may be passed to any operation, which all take constant time.
class CalendarTime {
public:
    /// Stores the fields as they are; `toSeconds` carries those that are out of range.
    CalendarTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {}

    /// Times beyond about a billion years, either way, count as that limit.
    static CalendarTime fromSeconds(std::int64_t time);
    std::int64_t toSeconds() const;

    /// Moves forward, months first. A day that the month lacks overflows: 31 January and a month is 3 March.
    void add(int years, int months, int days, int hours = 0, int minutes = 0, int seconds = 0);

    /// Moves back, months last. A day that the month lacks is kept: 31 March less a month is "31 February".
    void subtract(int years, int months, int days, int hours = 0, int minutes = 0, int seconds = 0);

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }

    /// 0 (Sunday) to 6.
    int dayOfWeek() const;

    bool operator==(const CalendarTime&) const = default;

private:
    void moveMonths(std::int64_t months);
    /// Returns the whole days that the move carries.
    std::int64_t moveTimeOfDay(std::int64_t seconds);
    void setDayNumber(std::int64_t days);

    int year_;
    int month_;
    int day_;
    int hour_;
    int minute_;
    int second_;
};

constexpr bool isLeapYear(std::int64_t year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

/// The days of the year before the first of the month. A month outside 1 to 12 counts as the nearest.
int daysBeforeMonth(std::int64_t year, int month);

/// 0 (Sunday) to 6, also for negative times.
int dayOfWeek(std::int64_t time);

/// The date as the number yyyymmdd.
int getChartYMD(std::int64_t time);

}  // namespace qlx
