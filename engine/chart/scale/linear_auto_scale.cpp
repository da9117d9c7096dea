/*
 * Makes a linear scale in two passes. The first widens the data, may draw an end to zero and adds
 * the extensions; the second plans start and steps from that range, rounds the ends that the scale
 * lets it round, and generates the ticks. Logarithmic scales of few decades use the second pass
 * too.
 */
#include <algorithm>
#include <cmath>

#include "engine/chart/scale/auto_scale.h"
#include "engine/chart/scale/nice_step.h"
#include "engine/chart/scale/tick_generator.h"

namespace qlx {
namespace {

/// The least step with which `count` intervals cover the range.
double rawStep(const TickScale& scale, ScaleRange range, int count) {
    const double span = range.max - range.min;
    if (!(range.min < 0 && range.max > 0 && (scale.roundsMin() || scale.roundsMax()))) return span / count;
    // Zero will be a tick, so each side of it needs a whole number of intervals.
    const double total = std::max(count, 2);
    // Each side of zero gets its share of the intervals, but at least one. For -10 to 90 in 5
    // intervals, 4 lie above and 1 below, so the step must be 22.5, not 20.
    const double above = std::clamp(std::floor(range.max / span * total + 0.5), 1.0, total - 1);
    return std::max(-range.min / (total - above), range.max / above);
}

double roundDown(double value, double step) {
    // Floor, unlike truncation, also moves negative values down: -7 with a step of 5 gives -10.
    return std::floor(value / step) * step;
}

struct TickPlan {
    double start;
    TickSteps steps;
};

TickPlan planManyIntervals(const TickScale& scale, ScaleRange range, TickCounts counts) {
    const TickSteps natural = niceSteps(rawStep(scale, range, counts.major), counts.minor);
    const TickSteps steps = applyMinTickInc(natural, scale.minTickInc, niceStep(scale.minTickInc));
    return {roundDown(range.min, steps.major), steps};
}

/// The only major interval is the whole range, rounded to the minor step.
TickPlan planOneInterval(const TickScale& scale, ScaleRange range, int minorCount) {
    double step = niceStep(rawStep(scale, range, minorCount));
    if (scale.minTickInc > step) step = niceStep(scale.minTickInc);
    const double start = roundDown(range.min, step);
    // With a step of 10, a range of 3 to 47 starts at 0 and gets one major interval of 50.
    const double major = std::ceil(range.max / step) * step - start;
    return {start, {major, minorCount == 1 ? major : step}};
}

}  // namespace

ScaleRange linearPrePass(const TickScale& scale, ScaleRange data) {
    auto [min, max] = widenSingleValue(data);
    const double affinity = *scale.zeroAffinity.get();
    // With an affinity of 0.5, data from 40 to 100 start at zero, while data from 60 to 100 keep
    // their lower end.
    if (min > 0 && affinity * max >= min) {
        min = 0;
    } else if (max < 0 && max >= min * affinity) {
        max = 0;
    }

    // An end that lies at zero is not extended.
    const double top = max == 0 ? 0 : *scale.topExtension.get();
    const double bottom = min == 0 ? 0 : *scale.bottomExtension.get();
    if (!(top + bottom < 1)) return {min, max};
    // Extensions are shares of the finished range, not of the data: 100 to 180 with 0.1 at both
    // ends becomes 90 to 190.
    const double dataShare = 1 - top - bottom;
    const double extendedMax = max + (max - min) * top / dataShare;
    const double extendedMin = min - (max - min) * bottom / dataShare;
    // An extension never carries an end across zero.
    return {min >= 0 ? std::max(0.0, extendedMin) : extendedMin, max <= 0 ? std::min(0.0, extendedMax) : extendedMax};
}

AutoScale linearAutoScale(const TickScale& scale, ScaleRange range, TickCounts counts) {
    constexpr double kRoundingTolerance = 1e-10;
    const auto [start, steps] =
        counts.major > 1 ? planManyIntervals(scale, range, counts) : planOneInterval(scale, range, counts.minor);
    if (scale.roundsMin()) range.min = start;
    if (scale.roundsMax()) {
        // The tolerance keeps a quotient such as 5.00000000001 from adding an empty sixth
        // interval.
        range.max = start + std::ceil((range.max - start) / steps.major - kRoundingTolerance) * steps.major;
    }
    return {range, LinearTickGenerator().generateOrEnds(range, start, steps)};
}

}  // namespace qlx
