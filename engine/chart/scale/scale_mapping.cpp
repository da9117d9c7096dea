/*
 * Converts between values and fractions of a scale by subtracting the first end, or its logarithm,
 * and multiplying by a stored factor. The factory functions compute that factor once, and both
 * directions must read it the same way. Intermediate results that overflow or underflow are worked
 * out again from halves or from separate logarithms.
 */
#include "engine/chart/scale/scale_mapping.h"

#include <cmath>

namespace qlx {

double logRatio(double value, double base) {
    const double ratio = value / base;
    // Ends such as 1e-300 and 1e300 have a ratio beyond the largest double, or below the smallest one.
    if (std::isfinite(ratio) && (ratio != 0 || value == 0)) return std::log(ratio);
    return std::log(std::abs(value)) - std::log(std::abs(base));
}

double timesExp(double base, double distance) {
    const double value = std::exp(distance) * base;
    // For base 1e-300 and distance 1000, e^1000 overflows, but 1000 + ln(1e-300) is about 309,
    // whose exponential is finite.
    if ((std::isfinite(value) && value != 0) || !std::isfinite(distance) || base == 0) return value;
    return std::copysign(std::exp(distance + std::log(std::abs(base))), base);
}

ScaleMapping ScaleMapping::linear(ScaleRange ends) {
    constexpr double kWidening = 0.00001;
    if (ends.min == ends.max) ends = {ends.min - kWidening, ends.max + kWidening};
    const double span = ends.max - ends.min;
    if (std::isfinite(span)) return {false, ends, 1 / span};
    // The factor now belongs to half the span, so toRelative must halve its values and
    // fromRelative must double its result.
    return {false, ends, 1 / (ends.max * 0.5 - ends.min * 0.5), true};
}

bool ScaleMapping::halvesEnds(ScaleRange ends) {
    return std::isinf(ends.max - ends.min) && std::isfinite(ends.min) && std::isfinite(ends.max);
}

ScaleMapping ScaleMapping::logarithmic(ScaleRange ends) {
    constexpr double kBelow = 0.99999;
    constexpr double kAbove = 1.00001;
    if (ends.min == ends.max) ends = {ends.min * kBelow, ends.max * kAbove};
    return {true, ends, 1 / logRatio(ends.max, ends.min)};
}

double ScaleMapping::toRelative(double value) const {
    if (!isLog_) return (halved_ ? value * 0.5 - ends_.min * 0.5 : value - ends_.min) * factor_;
    const double ratio = value / ends_.min;
    // A value of 1e-300 against an end of 1e300 gives a quotient of 0 although both are positive;
    // logRatio can still place it.
    const bool underflows = ratio == 0 && value != 0 && std::signbit(value) == std::signbit(ends_.min);
    // A negative factor means that the second end is nearer to zero, as for 1000 to 10, so zero
    // maps to 1 there.
    if (ratio <= 0 && !underflows) return factor_ < 0 ? 1 : 0;
    return logRatio(value, ends_.min) * factor_;
}

double ScaleMapping::fromRelative(double fraction) const {
    const double distance = fraction / factor_;
    if (isLog_) return timesExp(ends_.min, distance);
    return halved_ ? (ends_.min * 0.5 + distance) * 2 : ends_.min + distance;
}

}  // namespace qlx
