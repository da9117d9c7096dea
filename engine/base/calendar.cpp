#include "engine/base/calendar.h"

#include <algorithm>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

using std::int64_t;

constexpr int kMonthStart[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int64_t kDaysIn400Years = 146097;
constexpr int64_t kMaxDays = int64_t{365} << 30;  // keeps the year within an int

int64_t daysBeforeYear(int64_t year) {
    const int64_t past = year - 1;
    return 365 * past + floorDiv(past, 4) - floorDiv(past, 100) + floorDiv(past, 400);
}

/// Days since 0001-01-01. The month and the day may be out of range.
int64_t dayNumber(int64_t year, int64_t month, int64_t day) {
    year += floorDiv(month - 1, 12);
    return daysBeforeYear(year) + daysBeforeMonth(year, static_cast<int>(floorMod(month - 1, 12)) + 1) + day - 1;
}

int64_t secondsOf(int64_t hours, int64_t minutes, int64_t seconds) {
    return hours * kSecondsPerHour + minutes * kSecondsPerMinute + seconds;
}

}  // namespace

CalendarTime CalendarTime::fromSeconds(int64_t time) {
    CalendarTime result(1, 1, 1);
    result.setDayNumber(result.moveTimeOfDay(time));
    return result;
}

int64_t CalendarTime::toSeconds() const {
    return dayNumber(year_, month_, day_) * kSecondsPerDay + secondsOf(hour_, minute_, second_);
}

void CalendarTime::add(int years, int months, int days, int hours, int minutes, int seconds) {
    moveMonths(int64_t{years} * 12 + months);
    const int64_t carried = moveTimeOfDay(secondsOf(hours, minutes, seconds));
    setDayNumber(dayNumber(year_, month_, day_ + carried + days));
}

void CalendarTime::subtract(int years, int months, int days, int hours, int minutes, int seconds) {
    const int64_t day = day_ + moveTimeOfDay(-secondsOf(hours, minutes, seconds)) - days;
    if (day < 1) {
        setDayNumber(dayNumber(year_, month_, day));
    } else {
        day_ = saturate(day);
    }
    moveMonths(-(int64_t{years} * 12 + months));
}

int CalendarTime::dayOfWeek() const {
    return qlx::dayOfWeek(toSeconds());
}

void CalendarTime::moveMonths(int64_t months) {
    const int64_t sinceJanuary = months + month_ - 1;
    year_ = saturate(year_ + floorDiv(sinceJanuary, 12));
    month_ = static_cast<int>(floorMod(sinceJanuary, 12)) + 1;
}

int64_t CalendarTime::moveTimeOfDay(int64_t seconds) {
    const int64_t total = secondsOf(hour_, minute_, second_) + seconds;
    const auto ofDay = static_cast<int>(floorMod(total, kSecondsPerDay));
    hour_ = ofDay / kSecondsPerHour;
    minute_ = ofDay / kSecondsPerMinute % 60;
    second_ = ofDay % kSecondsPerMinute;
    return floorDiv(total, kSecondsPerDay);
}

void CalendarTime::setDayNumber(int64_t days) {
    days = std::clamp(days, -kMaxDays, kMaxDays);
    int64_t year = floorDiv(days * 400, kDaysIn400Years) + 1;  // right, or one too small
    if (days >= daysBeforeYear(year + 1)) ++year;
    const auto dayOfYear = static_cast<int>(days - daysBeforeYear(year));

    year_ = static_cast<int>(year);
    month_ = 12;
    while (month_ > 1 && dayOfYear < daysBeforeMonth(year, month_)) --month_;
    day_ = dayOfYear - daysBeforeMonth(year, month_) + 1;
}

int daysBeforeMonth(int64_t year, int month) {
    return kMonthStart[std::clamp(month, 1, 12) - 1] + (month > 2 && isLeapYear(year) ? 1 : 0);
}

int dayOfWeek(int64_t time) {
    return static_cast<int>(floorMod(floorDiv(time, kSecondsPerDay) + 1, 7));
}

int getChartYMD(int64_t time) {
    const CalendarTime date = CalendarTime::fromSeconds(time);
    return saturate((int64_t{date.getYear()} * 100 + date.getMonth()) * 100 + date.getDay());
}

}  // namespace qlx
