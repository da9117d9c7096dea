/*
 * Marks positions in place, either where a time enters a new calendar period or at fixed distances
 * from an origin. Times are reduced to integer period keys, and a key that differs from the one
 * before marks a start.
 */
#include "engine/data/period_selection.h"

#include <optional>

#include "engine/base/calendar.h"
#include "engine/data/array_math.h"

namespace qlx {
namespace {

/// Equal for two times exactly when they lie in one period.
std::int64_t periodKey(Period period, double wholeSeconds) {
    const std::int64_t time = truncToInt64(wholeSeconds);
    switch (period) {
        case Period::second: return time;
        case Period::minute: return time / kSecondsPerMinute;
        case Period::hour: return time / kSecondsPerHour;
        case Period::day: return time / kSecondsPerDay;
        case Period::week: return (time / kSecondsPerDay + 1) / 7;
        case Period::month:
        case Period::year: break;
    }
    const CalendarTime date = CalendarTime::fromSeconds(time);
    return std::int64_t{date.getYear()} * 12 + (period == Period::month ? date.getMonth() : 0);
}

}  // namespace

void selectPeriodStarts(std::span<double> times, Period period, int majorStep, double initialMargin) {
    std::optional<std::int64_t> previousKey;
    // Begins at the step so that the first start found is major; a step of 3 then gives major,
    // minor, minor, major.
    std::int64_t sinceMajor = majorStep;
    for (double& time : times) {
        if (time == NoValue || time == kMinorPosition) continue;
        // The first time has no predecessor, so it is compared with the second before it, moved
        // back by the margin. It counts as a start only if a new period begins within that
        // stretch.
        if (!previousKey) previousKey = periodKey(period, std::floor(time - initialMargin + 0.5) - 1);
        const std::int64_t key = periodKey(period, std::floor(time + 0.5));
        if (key == previousKey) {
            time = NoValue;
        } else if (++sinceMajor < majorStep) {
            time = kMinorPosition;
        } else {
            sinceMajor = 0;
        }
        previousKey = key;
    }
}

void selectEvenlySpaced(std::span<double> series, int majorStep, int minorStep, int origin) {
    if (majorStep == 0) return;
    std::int64_t distance = -std::int64_t{origin};
    for (double& element : series) {
        // With origin 2 and steps 4 and 2, position 0 has distance -2 and becomes minor, while
        // positions 2 and 6 keep their values.
        if (distance % majorStep != 0) element = minorStep >= 1 && distance % minorStep == 0 ? kMinorPosition : NoValue;
        ++distance;
    }
}

}  // namespace qlx
