#include "engine/data/random_fill.h"

#include <stdexcept>

#include "engine/base/calendar.h"
#include "engine/base/numeric.h"
#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"

namespace qlx {
namespace {

/// Chart times of some 285 million years either way: a double holds each exactly, and a step of less than a nominal
/// month, however often it is taken to leave a weekend, stays far within the calendar's range.
constexpr std::int64_t kClockTimes = std::int64_t{1} << 53;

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

    /// Whether the step moves the time of day alone, so that the calendar adds it as seconds.
    bool movesTimeOnly() const { return seconds_ < kSecondsPerNominalMonth; }

    /// The step, where it moves the time of day alone, of a time that lies within `kClockTimes`.
    std::int64_t after(std::int64_t time) const { return backward_ ? time - seconds_ : time + seconds_; }

    /// Steps on to a weekday. False, with the time unchanged, when this step does not lead to one.
    template <class Time>
    bool leaveWeekend(Time& time) const {
        Time later = time;
        for (int steps = 0; isWeekend(secondsOf(later)); ++steps) {
            if (steps == 2 * kSecondsPerDay) return false;  // as many as a step of one second needs
            stepOn(later);
        }
        time = later;
        return true;
    }

private:
    static std::int64_t secondsOf(const CalendarTime& time) { return time.toSeconds(); }
    static std::int64_t secondsOf(std::int64_t time) { return time; }
    void stepOn(CalendarTime& time) const { apply(time); }
    void stepOn(std::int64_t& time) const { time = after(time); }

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
    std::size_t i = 0;
    if (step.movesTimeOnly()) {
        // Seconds added to a calendar time are seconds added to its chart time, so the calendar is left alone, but near
        // the ends of its range, where it stops.
        std::int64_t seconds = time.toSeconds();
        for (; i < values.size() && std::abs(seconds) <= kClockTimes; ++i) {
            values[i] = static_cast<double>(seconds);
            seconds = step.after(seconds);
            weekDayOnly = weekDayOnly && step.leaveWeekend(seconds);
        }
        time = CalendarTime::fromSeconds(seconds);
    }
    for (std::int64_t seconds = time.toSeconds(); i < values.size(); ++i) {
        values[i] = static_cast<double>(seconds);
        step.apply(time);
        seconds = time.toSeconds();
        if (weekDayOnly && isWeekend(seconds)) {
            weekDayOnly = step.leaveWeekend(time);
            seconds = time.toSeconds();
        }
    }
}

}  // namespace qlx
