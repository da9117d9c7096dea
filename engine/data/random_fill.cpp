#include "engine/data/random_fill.h"

#include <stdexcept>

#include "engine/base/calendar.h"
#include "engine/base/numeric.h"
#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"

namespace qlx {
namespace {

/// A number of seconds, taken apart into calendar amounts.
class CalendarStep {
public:
    explicit CalendarStep(double seconds)
        : backward_(std::floor(seconds + 0.5) < 0), seconds_(truncToInt64(std::abs(std::floor(seconds + 0.5)))) {}

    void apply(CalendarTime& time) const {
        const std::int64_t months = seconds_ / kSecondsPerNominalMonth;
        (time.*(backward_ ? &CalendarTime::subtract : &CalendarTime::add))(
            saturate(months / 12), saturate(months % 12), 0, 0, 0, saturate(seconds_ % kSecondsPerNominalMonth));
    }

    /// Steps on to a weekday. False, with the time unchanged, when this step does not lead to one.
    bool leaveWeekend(CalendarTime& time) const {
        CalendarTime later = time;
        for (int steps = 0; isWeekend(later.toSeconds()); ++steps) {
            if (steps == 2 * kSecondsPerDay) return false;  // as many as a step of one second needs
            apply(later);
        }
        time = later;
        return true;
    }

private:
    bool backward_;
    std::int64_t seconds_;
};

}  // namespace

void refuseMoreRandomValues(std::string_view what, std::int64_t count) {
    refuseAbove<RefusedAllocation>({what, count, "values", kMaxRandomValues});
}

std::vector<double> allocateSeries(std::int64_t count) {
    refuseBelow<std::length_error>({"A random series", count, "values", 0});
    refuseMoreRandomValues("A random series", count);
    return std::vector<double>(count);
}

bool isWeekend(std::int64_t time) {
    return dayOfWeek(time) % 6 == 0;
}

void fillUniform(std::span<double> values, IsaacRandom& random, double minValue, double maxValue) {
    for (double& value : values) value = random.nextUnit() * (maxValue - minValue) + minValue;
}

void fillWalk(std::span<double> values, IsaacRandom& random, double startValue, double minDelta, double maxDelta,
              WalkLimits limits) {
    double next = startValue;
    for (double& value : values) {
        value = next;
        next = limits.drawWithin([&] { return random.nextUnit() * (maxDelta - minDelta) + value + minDelta; });
    }
}

void fillDates(std::span<double> values, double startTime, double tickInc, bool weekDayOnly) {
    if (tickInc < kSecondsPerNominalMonth && !weekDayOnly) {
        for (double& value : values) {
            value = startTime;
            startTime += tickInc;
        }
        return;
    }
    const CalendarStep step(tickInc);
    CalendarTime time = CalendarTime::fromSeconds(truncToInt64(std::floor(startTime + 0.5)));
    for (double& value : values) {
        value = static_cast<double>(time.toSeconds());
        step.apply(time);
        weekDayOnly = weekDayOnly && step.leaveWeekend(time);
    }
}

}  // namespace qlx
