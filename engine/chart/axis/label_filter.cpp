/*
 * Picks which axis values pass a filter and tests whether values fall on a step. A rejected value
 * becomes NoValue in its place, so the result lines up with the input index by index. Filters on
 * calendar periods go through kPeriodFilters and ArrayMath; the others look at the index alone, or
 * pass or reject everything.
 */
#include "engine/chart/axis/label_filter.h"

#include <algorithm>

#include "engine/base/label_filter_code.h"
#include "engine/base/numeric.h"
#include "engine/chart/scale/date_steps.h"
#include "engine/data/array_math.h"

namespace qlx {
namespace {

/// A filter that selects the starts of a period.
struct PeriodFilter {
    int tag;
    ArrayMath& (ArrayMath::*select)(int, double);
    int marginSeconds;  ///< what a margin of 1 stands for
    /// Periods that repeat in a cycle, such as the 24 hours of a day, and the place of a time in that cycle.
    int cycle = 0;
    int (*placeInCycle)(const CalendarTime&) = nullptr;
};

// Day, week and year have no cycle, so their steps are left to ArrayMath. Margins use the longest
// month and year, and January is place 0, so a step of 3 keeps January, April, July and October.
constexpr PeriodFilter kPeriodFilters[] = {
    {kStartOfSecondTag, &ArrayMath::selectStartOfSecond, 0, 60, [](const CalendarTime& t) { return t.getSecond(); }},
    {kStartOfMinuteTag, &ArrayMath::selectStartOfMinute, kSecondsPerMinute, 60,
     [](const CalendarTime& t) { return t.getMinute(); }},
    {kStartOfHourTag, &ArrayMath::selectStartOfHour, kSecondsPerHour, 24,
     [](const CalendarTime& t) { return t.getHour(); }},
    {kStartOfDayTag, &ArrayMath::selectStartOfDay, kSecondsPerDay},
    {kStartOfWeekTag, &ArrayMath::selectStartOfWeek, 7 * kSecondsPerDay},
    {kStartOfMonthTag, &ArrayMath::selectStartOfMonth, 31 * kSecondsPerDay, 12,
     [](const CalendarTime& t) { return t.getMonth() - 1; }},
    {kStartOfYearTag, &ArrayMath::selectStartOfYear, 366 * kSecondsPerDay},
};

// A step of 6 on hours divides 24: every hour start is selected, and those at 0, 6, 12 and 18 are
// kept. A step of 5 does not, and goes to ArrayMath as it is.
std::vector<double> selectPeriodStarts(const PeriodFilter& period, const LabelFilterCode& code,
                                       std::span<const double> times) {
    // A step that divides the cycle follows the clock rather than the first label.
    const bool byClock = period.placeInCycle && code.labelStep >= 2 && period.cycle % code.labelStep == 0;
    const std::unique_ptr<ArrayMath> math = createArrayMath(times);
    ((*math).*period.select)(byClock ? 1 : code.labelStep, roundToInt(code.initialMargin() * period.marginSeconds));
    std::vector<double> selected = math->replace(kMinorTickOnly, NoValue).result().toVector();
    if (!byClock) return selected;
    for (double& time : selected) {
        if (time != NoValue && period.placeInCycle(calendarOf(time)) % code.labelStep != 0) time = NoValue;
    }
    return selected;
}

template <class Passes>
std::vector<double> selectByIndex(std::span<const double> values, Passes passes) {
    std::vector<double> selected(values.size(), NoValue);
    for (int i = 0; i < countOf(values); ++i) {
        if (passes(i)) selected[i] = values[i];
    }
    return selected;
}

bool isAligned(double value, double step) {
    if (step == kMonthStep || step == kYearStep) {
        const CalendarTime date = calendarOf(value);
        return std::fmod(value, kSecondsPerDay) == 0 && date.getDay() == 1 &&
               (step == kMonthStep || date.getMonth() == 1);
    }
    // A step of 0 ends here, and since fmod then gives NaN, no value is aligned.
    if (step == std::trunc(step) && std::abs(step) <= INT_MAX) return std::fmod(value, step) == 0;
    const double tolerance = std::abs(step) / 1e8;
    // The rest may fall just short of a full step: 0.3 by 0.1 leaves about 0.09999999999999998, so
    // both ends of the step are tested.
    const double rest = std::fmod(std::abs(value), std::abs(step));
    return rest <= tolerance || std::abs(step) - rest <= tolerance;
}

}  // namespace

std::optional<std::vector<double>> applyLabelFilter(int filter, std::span<const double> values) {
    const LabelFilterCode code(filter);
    for (const PeriodFilter& period : kPeriodFilters) {
        if (period.tag == code.tag) return selectPeriodStarts(period, code, values);
    }
    switch (code.tag) {
        case kRegularSpacingTag:
            // A margin of 1 and a step of 3 keep the indices 1, 4 and 7; the least step of 1
            // avoids a division by zero.
            return selectByIndex(values, [first = code.marginUnits, step = std::max(1, code.labelStep)](int i) {
                return i >= first && (i - first) % step == 0;
            });
        case kAllPassTag: return std::vector<double>(values.begin(), values.end());
        case kNonePassTag: return std::vector<double>(values.size(), NoValue);
        case kSelectItemTag: return selectByIndex(values, [&code](int i) { return i == code.labelStep; });
        default: return std::nullopt;
    }
}

bool alignCondition(std::span<const double> values, double step) {
    // NoValue is passed over, so a list with nothing else in it counts as aligned.
    return std::ranges::all_of(values, [step](double value) { return value == NoValue || isAligned(value, step); });
}

}  // namespace qlx
