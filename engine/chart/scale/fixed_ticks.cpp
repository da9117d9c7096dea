/*
 * Finds the first tick for each kind of scale and passes it with the range and steps to the
 * matching generator. Logarithmic ticks are generated as exponents and turned into values
 * afterwards.
 */
#include "engine/chart/scale/fixed_ticks.h"

#include "engine/base/numeric.h"
#include "engine/chart/scale/date_steps.h"
#include "engine/chart/scale/tick_generator.h"

namespace qlx {
namespace {

// The remainder has the sign of `value`, so the result is never farther from zero: with a step of
// 5, 7 gives 5 and -7 gives -5.
double towardZero(double value, double step) {
    return value - std::fmod(value, step);
}

double stepInDecades(double factor, bool backwards) {
    // Codes are tested first so that they are not taken for factors. A code needs the direction
    // from the range, while a factor carries its own: 100 gives 2 decades and 0.1 gives -1.
    if (isLogStepCode(factor)) return backwards ? -factor : factor;
    return factor > 0 ? std::log10(factor) : 0;
}

double roundDateStart(double time, double step) {
    const std::int64_t wholeStep = truncToInt64(std::abs(step));
    const std::int64_t wholeTime = truncToInt64(time);
    // Steps under a second leave the time as it is; this must come before the remainders, which
    // would take 0 for whole months and later divide by it.
    if (wholeStep == 0) return time;
    if (wholeStep % kMonthStep == 0) {
        const CalendarTime date = CalendarTime::fromSeconds(wholeTime);
        const int month = wholeStep % kYearStep == 0 ? 1 : date.getMonth();
        return static_cast<double>(CalendarTime(date.getYear(), month, 1).toSeconds());
    }
    // Longer steps start at midnight, shorter ones at a multiple of themselves: 6 h steps from
    // 50000 s start at 43200 s.
    const std::int64_t unit = wholeStep <= kSecondsPerDay ? wholeStep : kSecondsPerDay;
    return static_cast<double>(wholeTime - wholeTime % unit);
}

}  // namespace

std::optional<Ticks> fixedLinearTicks(ScaleRange range, TickSteps steps, bool fromFirstEnd) {
    return LinearTickGenerator().generate(range, fromFirstEnd ? range.min : towardZero(range.min, steps.major), steps);
}

std::optional<Ticks> fixedLogTicks(ScaleRange range, TickSteps factors, bool fromFirstEnd) {
    const ScaleRange logs{std::log10(std::abs(range.min)), std::log10(std::abs(range.max))};
    const bool backwards = logs.min > logs.max;
    const TickSteps steps{stepInDecades(factors.major, backwards), stepInDecades(factors.minor, backwards)};
    const double numericStart = fromFirstEnd ? logs.min : towardZero(logs.min, steps.major);
    // A step code starts at the decade at or below the first end, whatever `fromFirstEnd` says: an
    // end of 30 starts at exponent 1, which is 10.
    const double start = isLogStepCode(factors.major) ? std::floor(logs.min) : numericStart;

    std::optional<Ticks> ticks = LogTickGenerator().generate(logs, start, steps);
    if (!ticks) return {};
    raiseTenTo(*ticks);
    // The sign goes on last, since a negated exponent would give 0.01 instead of -100.
    if (range.min < 0) negate(*ticks);
    return ticks;
}

std::optional<Ticks> fixedDateTicks(ScaleRange range, TickSteps steps, bool fromFirstEnd) {
    const double start = fromFirstEnd ? range.min : roundDateStart(range.min, steps.major);
    return TimeTickGenerator().generate(range, start, steps);
}

}  // namespace qlx
