/*
 * Chooses the ends and ticks of a logarithmic scale. The first pass makes both ends positive,
 * which the second needs to take their logarithms. Steps, start and ticks are then worked out as
 * exponents, and only the results are raised to powers of ten. A step is either a number of
 * decades or a code for ticks at fixed mantissas. Ranges of few decades are first tried as linear
 * scales.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/numeric.h"
#include "engine/chart/scale/auto_scale.h"
#include "engine/chart/scale/tick_generator.h"

// The helpers of this file work on common logarithms.

namespace qlx {
namespace {

// Absorbs rounding errors of logarithms, so that a value already on a tick is not moved to the
// next one.
constexpr double kTolerance = 0.000001;

/// A scale of fewer decades than this gets linear ticks.
constexpr double kFewestDecades = 0.8;
/// Below these numbers of decades to a major interval, ticks stand at every mantissa, and at 1, 2 and 5.
constexpr double kDecadesForEveryMantissa = 0.05;
constexpr double kDecadesFor125 = 0.3;

double roundDownToMantissa(double value) {
    const double decade = std::floor(value);
    // 350 has the mantissa 3.5 and goes down to 300. Without the tolerance, 300 itself could come
    // out as 2.9999999 and fall to 200.
    return decade + std::log10(std::floor(std::pow(10.0, value - decade + kTolerance)));
}

double roundUpToMantissa(double value) {
    const double decade = std::floor(value);
    return decade + std::log10(std::ceil(std::pow(10.0, value - decade - kTolerance)));
}

double roundDownLog125(double value) {
    const double decade = std::floor(value);
    // Stops are tried from the top, so the first hit is the largest; 350 goes down to 200. The
    // stop at 1.0 catches values a hair below the next decade.
    for (const double stop : {1.0, kLog5, kLog2}) {
        if (value - decade > stop - kTolerance) return decade + stop;
    }
    return decade;
}

double roundUpLog125(double value) {
    const double decade = std::floor(value);
    // Here the stops ascend, and 350 goes up to 500. Anything above 5 moves on to the next decade.
    for (const double stop : {0.0, kLog2, kLog5}) {
        if (value - decade <= stop + kTolerance) return decade + stop;
    }
    return decade + 1;
}

/// The minor step under a major step of one decade, which has room for `minorsPerDecade` minor intervals.
double minorStepInDecade(double minorsPerDecade, int minorCount) {
    constexpr double kRoomForEveryMantissa = 20;
    constexpr double kRoomFor125 = 3;
    if (minorsPerDecade >= kRoomForEveryMantissa) return kLinearTick;
    return minorsPerDecade >= kRoomFor125 && minorCount > 1 ? kLogTick : 1;
}

/// The largest divisor of `decades`, above 2 and below `minorCount`; else `decades` itself.
double minorStepOverDecades(int decades, int minorCount) {
    // Fewer parts come first, so the first hit is the largest divisor: 6 decades with a count of 5
    // get minor steps of 3.
    for (int parts = 1; 2 * parts < decades; ++parts) {
        if (decades % parts == 0 && decades / parts < minorCount) return decades / parts;
    }
    return decades;
}

TickSteps chooseSteps(double decadesPerInterval, int minorCount) {
    constexpr double kRoomForMantissasIn125 = 6;
    if (decadesPerInterval < kDecadesForEveryMantissa) return {kLinearTick, 0};
    if (decadesPerInterval < kDecadesFor125) {
        // With a count of 5, an interval of 0.2 decades gives 7.5 and gets minor ticks; one of
        // 0.28 gives about 5.4 and gets none.
        const bool withMinor = minorCount * kDecadesFor125 / decadesPerInterval >= kRoomForMantissasIn125;
        return {kLogTick, withMinor ? kLinearTick : 0};
    }
    const double decades = std::ceil(decadesPerInterval);
    // The room is measured before rounding up: 5 minor intervals over 0.4 decades make 12.5 to a
    // decade, enough for ticks at 1, 2 and 5.
    if (decades == 1) return {1, minorStepInDecade(minorCount / decadesPerInterval, minorCount)};
    return {decades, minorStepOverDecades(truncToInt(decades), minorCount)};
}

/// The tick at or below `min`, unless `least` (minus infinity for none) is larger than that.
double chooseStart(double min, double majorStep, double least) {
    if (majorStep == kLinearTick) {
        const double start = roundDownToMantissa(min);
        return least > start ? roundUpToMantissa(least) : start;
    }
    if (majorStep == kLogTick) {
        const double start = roundDownLog125(min);
        return least > start ? roundUpLog125(least) : start;
    }
    // A `least` of minus infinity drops out of the maximum. The tolerance keeps a limit a hair
    // above 3 from being raised to 4.
    return std::max(std::floor(min), std::ceil(least - kTolerance));
}

double roundUpToTick(double max, double start, double majorStep) {
    // Codes must be handled first, since they are not distances that could be counted from
    // `start`.
    if (majorStep == kLogTick) return roundUpLog125(max);
    if (majorStep == kLinearTick) return roundUpToMantissa(max);
    return start + std::ceil((max - start) / majorStep) * majorStep;
}

}  // namespace

ScaleRange logPrePass(const TickScale& scale, ScaleRange data) {
    data = widenSingleValue(data);
    // This follows the widening because a lone zero becomes 0 to 100 there, and then 0.01 to 100
    // here.
    if (data.min <= 0) data.min = data.max / kLogRangeForZero;

    const double top = *scale.topExtension.get();
    const double bottom = *scale.bottomExtension.get();
    if ((top == 0 && bottom == 0) || !(top + bottom < 1)) return data;
    // Extending the logarithms makes the shares hold for the drawn length: 10 to 1000 with 0.2 at
    // the top gains half a decade and ends near 3162. The base cancels out, so natural logarithms
    // do.
    const double high = std::log(data.max);
    const double low = std::log(data.min);
    const double dataShare = 1 - top - bottom;
    return {std::exp(low - (high - low) * bottom / dataShare), std::exp(high + (high - low) * top / dataShare)};
}

AutoScale logAutoScale(const TickScale& scale, ScaleRange range, TickCounts counts) {
    ScaleRange logs{std::log10(range.min), std::log10(range.max)};
    const double decades = logs.max - logs.min;
    // An end of zero or infinity leads here; `scaleAscending` rejects such a range and falls back
    // to the data's ends.
    if (!std::isfinite(decades)) return {range, {}};
    if (decades < kFewestDecades) {
        AutoScale linear = linearAutoScale(scale, range, counts);
        // Rounding may take the linear scale down to zero, as for 2 to 9 with a step of 5. Zero
        // has no logarithm, so the logarithmic choice below is made instead.
        if (linear.range.min != 0) return linear;
    }

    const TickSteps steps = chooseSteps(decades / counts.major, counts.minor);
    // Here `minTickInc` bounds the first tick from below: 0.01 gives an exponent of -2.
    const double least = scale.minTickInc > 0 ? std::log10(scale.minTickInc) : -HUGE_VAL;
    const double start = chooseStart(logs.min, steps.major, least);
    // `logs` drives the ticks and `range` is returned, so both must change together. An end that
    // is not rounded keeps its exact value.
    if (scale.roundsMin()) {
        logs.min = start;
        range.min = std::pow(10.0, start);
    }
    if (scale.roundsMax()) {
        logs.max = roundUpToTick(logs.max, start, steps.major);
        range.max = std::pow(10.0, logs.max);
    }
    Ticks ticks = LogTickGenerator().generateOrEnds(logs, start, steps);
    raiseTenTo(ticks);
    return {range, std::move(ticks)};
}

}  // namespace qlx
