#include <algorithm>

#include "engine/base/limits.h"
#include "engine/chart/scale/auto_scale.h"
#include "engine/chart/scale/date_steps.h"
#include "engine/chart/scale/nice_step.h"
#include "engine/chart/scale/tick_generator.h"

namespace qlx {
namespace {

/// On a long scale, steps that split a year, a month or a day give way to the whole period.
double preferWholePeriods(double step, double span) {
    if (step == 6 * kMonthStep && span >= 3 * kYearStep) return kYearStep;
    if ((step == 10 * kSecondsPerDay || step == 15 * kSecondsPerDay) && span >= 3 * kMonthStep) return kMonthStep;
    if (step == 12 * kSecondsPerHour && span >= 2 * kSecondsPerDay) return kSecondsPerDay;
    return step > 0 ? step : span;
}

TickSteps chooseSteps(const TickScale& scale, double span, TickCounts counts) {
    TickSteps steps = dateStepForRange(span / counts.major, counts.minor);
    steps.major = preferWholePeriods(steps.major, span);
    return applyMinTickInc(steps, scale.minTickInc, dateStepForRange(scale.minTickInc, 1).major);
}

double lastTickAtOrBefore(double time, double first, double step) {
    for (int i = 0; i < kMaxTickSteps; ++i) {
        const double next = addDateStep(first, step);
        if (!(next > first && next <= time)) break;
        first = next;
    }
    return first;
}

/// Moves `first` back unit by unit, until the tick after it is the first unit boundary at or after `time`.
double pullSecondTickTo(double time, double first, double step, double unit) {
    for (int i = 0; i < kMaxTickSteps; ++i) {
        const double earlier = addDateStep(first, -unit);
        if (!(earlier < first && addDateStep(earlier, step) >= time)) break;
        first = earlier;
    }
    return first;
}

/// Unlike other scales, a date scale rounds an end by itself only when the user has extended it.
bool roundsEnd(const ScaleSetting<bool>& rounding, const ScaleSetting<double>& extension) {
    return rounding.get().value_or(extension.own.value_or(0) != 0);
}

}  // namespace

ScaleRange datePrePass(const TickScale& scale, ScaleRange data) {
    auto [min, max] = data;
    if (min == max) {
        min = std::max(0.0, min - kSecondsPerMinute);
        max = min == 0 ? 2 * kSecondsPerMinute : max + kSecondsPerMinute;
    }
    const double top = scale.topExtension.own.value_or(0);
    const double bottom = scale.bottomExtension.own.value_or(0);
    const double dataShare = 1 - top - bottom;
    max += (max - min) * top / dataShare;
    min -= (max - min) * bottom / dataShare;
    return {std::max(0.0, min), max};
}

AutoScale dateAutoScale(const TickScale& scale, ScaleRange range, TickCounts counts) {
    const double span = range.max - range.min;
    const TickSteps steps = chooseSteps(scale, span, counts);
    const DateAlignment alignment = alignDateStart(range.min, steps.major, span);

    double first = lastTickAtOrBefore(range.min, alignment.start, steps.major);
    if (roundsEnd(scale.roundMin, scale.bottomExtension)) {
        range.min = first;
    } else if (steps.major > alignment.unit) {
        first = pullSecondTickTo(range.min, first, steps.major, alignment.unit);
    }
    if (roundsEnd(scale.roundMax, scale.topExtension)) {
        range.max = std::max(range.max, stepDateUpTo(first, steps.major, range.max));
    }
    return {range, TimeTickGenerator().generateOrEnds(range, first, steps)};
}

}  // namespace qlx
