/*
 * Supplies the calendar arithmetic for date ticks: choosing a customary step, moving a time by a
 * step and finding the period start from which ticks are counted. Times and steps are in seconds,
 * but months and years as steps are nominal lengths of 30 and 360 days. Such a step is taken apart
 * into calendar units before it is added, so ticks keep to the first of a month although months
 * differ in length.
 */
#include "engine/chart/scale/date_steps.h"

#include <algorithm>
#include <array>

#include "engine/base/numeric.h"
#include "engine/chart/scale/nice_step.h"

namespace qlx {
namespace {

constexpr int kMinute = kSecondsPerMinute;
constexpr int kHour = kSecondsPerHour;
constexpr int kDay = kSecondsPerDay;
constexpr int kMonth = kMonthStep;
constexpr int kYear = kYearStep;

struct DateStep {
    int major;
    std::array<int, 3> minors;  ///< ascending; 0 fills the row
};

// Rows must ascend by major step, because the search takes the first one that is not below the
// wanted step.
constexpr DateStep kDateStepTable[] = {
    {15, {1, 5}},
    {20, {1, 5, 10}},
    {30, {5, 10, 15}},
    {kMinute, {10, 15, 30}},
    {2 * kMinute, {20, 30, kMinute}},
    {5 * kMinute, {kMinute, 150}},
    {10 * kMinute, {kMinute, 2 * kMinute, 5 * kMinute}},
    {20 * kMinute, {2 * kMinute, 5 * kMinute, 10 * kMinute}},
    {30 * kMinute, {5 * kMinute, 10 * kMinute, 15 * kMinute}},
    {kHour, {5 * kMinute, 15 * kMinute, 30 * kMinute}},
    {2 * kHour, {15 * kMinute, 30 * kMinute, kHour}},
    {3 * kHour, {15 * kMinute, 30 * kMinute, kHour}},
    {6 * kHour, {kHour, 2 * kHour, 3 * kHour}},
    {12 * kHour, {2 * kHour, 3 * kHour, 6 * kHour}},
    {kDay, {3 * kHour, 6 * kHour, 12 * kHour}},
    {2 * kDay, {6 * kHour, 12 * kHour, kDay}},
    {3 * kDay, {6 * kHour, 12 * kHour, kDay}},
    {4 * kDay, {12 * kHour, kDay, 2 * kDay}},
    {5 * kDay, {6 * kHour, 12 * kHour, kDay}},
    {10 * kDay, {kDay, 2 * kDay, 5 * kDay}},
    {15 * kDay, {kDay, 3 * kDay, 5 * kDay}},
    {kMonth, {5 * kDay, 10 * kDay, 15 * kDay}},
    {2 * kMonth, {10 * kDay, 15 * kDay, kMonth}},
    {3 * kMonth, {10 * kDay, 15 * kDay, kMonth}},
    {6 * kMonth, {kMonth, 2 * kMonth, 3 * kMonth}},
    {kYear, {2 * kMonth, 3 * kMonth, 6 * kMonth}},
    {2 * kYear, {6 * kMonth, kYear}},
    {3 * kYear, {kYear}},
    {4 * kYear, {kYear, 2 * kYear}},
    {5 * kYear, {kYear}},
    {10 * kYear, {kYear, 2 * kYear, 5 * kYear}},
};

double secondsOf(const CalendarTime& time) {
    return static_cast<double>(time.toSeconds());
}

// Splits the size of the step from the largest unit down; each call of `take` leaves the remainder
// for the next, so their order matters. A step of 450 days becomes 1 year and 3 months, not 450
// days.
double addCalendarStep(double time, double step) {
    std::int64_t rest = truncToInt64(std::abs(step) + 0.5);
    const auto take = [&rest](int unit) {
        const std::int64_t count = rest / unit;
        rest %= unit;
        return saturate(count);
    };
    const int years = take(kYear);
    const int months = take(kMonth);
    const int days = take(kDay);
    const int hours = take(kHour);
    const int minutes = take(kMinute);
    const int seconds = take(1);

    CalendarTime date = calendarOf(time);
    // The units were taken from the absolute step, so its sign has to be applied here.
    if (step < 0) {
        date.subtract(years, months, days, hours, minutes, seconds);
    } else {
        date.add(years, months, days, hours, minutes, seconds);
    }
    return secondsOf(date);
}

}  // namespace

CalendarTime calendarOf(double time) {
    return CalendarTime::fromSeconds(truncToInt64(std::floor(time + 0.5)));
}

double addDateStep(double time, double step) {
    constexpr double kShortestCalendarStep = 29 * kDay;
    constexpr double kPartsPerSecond = 10000;
    if (std::abs(step) >= kShortestCalendarStep) return addCalendarStep(time, step);
    // Rounding each sum keeps binary errors of fractional steps from piling up when a caller adds
    // them repeatedly.
    return std::floor((time + step) * kPartsPerSecond + 0.5) / kPartsPerSecond;
}

double stepDateUpTo(double time, double step, double target) {
    for (int i = 0; i < kMaxTickSteps && time < target; ++i) {
        const double next = addDateStep(time, step);
        // The negated comparison also ends the loop for NaN, and for a step too small to change
        // the time.
        if (!(next > time)) break;
        time = next;
    }
    return time;
}

TickSteps dateStepForRange(double raw, int minorCount) {
    // Below the table's first row of 15 s, plain decimal steps take over.
    if (raw < kDateStepTable[0].major) return niceSteps(raw, minorCount);
    const auto* row = std::ranges::find_if(kDateStepTable, [raw](const DateStep& step) { return step.major >= raw; });
    if (row == std::end(kDateStepTable)) {
        // Beyond the last row the choice is made in years and turned back into seconds, so 12
        // years is looked up as 12.
        const TickSteps years = niceSteps(raw / kYear, minorCount);
        return {years.major * kYear, years.minor * kYear};
    }
    const double major = row->major;
    for (const double minor : row->minors) {
        // The minors ascend, so the first hit is the finest that suits, and the zeros that fill a
        // row never match. For a raw step of 40 s and 5 minor intervals, the row is one minute and
        // the minor 10 s, the first above 8. If none is large enough, the major step serves as the
        // minor too.
        if (minor > raw / minorCount) return {major, minor};
    }
    return {major, major};
}

DateAlignment alignDateStart(double time, double step, double span) {
    const CalendarTime date = calendarOf(time);
    const double year = secondsOf({date.getYear(), 1, 1});
    const double month = secondsOf({date.getYear(), date.getMonth(), 1});
    const double day = month + (date.getDay() - 1) * kDay;
    const double hour = day + date.getHour() * kHour;
    const double minute = hour + date.getMinute() * kMinute;
    // A scale that covers the next larger period counts its ticks from the start of that period.
    const auto covers = [&](int period) { return span >= 3 * step && span >= period; };

    if (step >= kYear) return {year, kYear};
    // Quarterly steps over 12 months count from January 1, so ticks fall in January, April, July
    // and October. Over 9 months they count from the first of the current month, and the start may
    // move by single months.
    if (step >= kMonth) return covers(kYear) ? DateAlignment{year, step} : DateAlignment{month, kMonth};
    if (step >= kDay) return {day, kDay};
    if (step >= kHour) return covers(kDay) ? DateAlignment{day, step} : DateAlignment{hour, kHour};
    if (step >= kMinute) return covers(kHour) ? DateAlignment{hour, step} : DateAlignment{minute, kMinute};
    // Steps between 1 s and a minute count from a full minute, which puts 15 s ticks at 0, 15, 30
    // and 45.
    return {step > 1 ? minute : std::floor(time), step};
}

}  // namespace qlx
