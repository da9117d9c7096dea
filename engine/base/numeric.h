#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/base/limits.h"

namespace qlx {

/// Marks a missing value in data, and "leave unchanged" in a setter of doubles.
inline constexpr double NoValue = 1.7e308;

/// Marks an integer setting that was never set (0x80000001).
inline constexpr int kUnset = -INT_MAX;

/// True unless the value is `NoValue` or NaN.
inline bool isValidValue(double value) {
    return value != NoValue && !std::isnan(value);
}

// Every step from double to integer goes through these. Values beyond the integer's range saturate and NaN gives 0, so
// any data may be passed.

/// What `quickTruncation` gives for a value that it cannot truncate.
inline constexpr int kNotTruncated = INT_MIN;

/// The truncation of a value above INT_MIN that an int holds, in the one instruction of the processor, which gives
/// INT_MIN for every other value and for NaN: the range need not be tested first. Always `kNotTruncated` in a
/// constant expression, and where the processor has no such instruction.
constexpr int quickTruncation([[maybe_unused]] double value) {
#if defined(__SSE2__)
    if (!std::is_constant_evaluated()) return _mm_cvttsd_si32(_mm_set_sd(value));
#endif
    return kNotTruncated;
}

/// Rounds toward zero.
constexpr int truncToInt(double value) {
    if (const int whole = quickTruncation(value); whole != kNotTruncated) [[likely]] {
        return whole;
    }
    if (value > INT_MIN && value < INT_MAX) return static_cast<int>(value);
    return value > 0 ? INT_MAX : value < 0 ? INT_MIN : 0;
}

/// Rounds toward zero.
constexpr std::int64_t truncToInt64(double value) {
    constexpr double kBeyond = 0x1p63;
    if (value > -kBeyond && value < kBeyond) return static_cast<std::int64_t>(value);
    return value > 0 ? INT64_MAX : value < 0 ? INT64_MIN : 0;
}

constexpr int floorToInt(double value) {
    // Above INT_MIN, the step down stays in range.
    if (const int whole = quickTruncation(value); whole != kNotTruncated) [[likely]] {
        return value < whole ? whole - 1 : whole;
    }
    const int whole = truncToInt(value);
    return value < whole && whole != INT_MIN ? whole - 1 : whole;
}

constexpr int ceilToInt(double value) {
    const int whole = truncToInt(value);
    return value > whole && whole != INT_MAX ? whole + 1 : whole;
}

/// Rounds half up: floor(value + 0.5).
constexpr int roundToInt(double value) {
    return floorToInt(value + 0.5);
}

/// Rounds half away from zero.
constexpr int roundAwayToInt(double value) {
    return truncToInt(value < 0 ? value - 0.5 : value + 0.5);
}

/// 1, -1 or 0 (also for NaN).
constexpr int signOf(double value) {
    return (value > 0) - (value < 0);
}

/// The nearest value that an int can hold.
constexpr int saturate(std::int64_t value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

constexpr int satAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

constexpr int satSub(int a, int b) {
    return saturate(std::int64_t{a} - b);
}

constexpr int satMul(int a, int b) {
    return saturate(std::int64_t{a} * b);
}

constexpr int satAbs(int value) {
    return value < 0 ? satSub(0, value) : value;
}

/// Limits a pixel position or size to +-`kMaxCoord`, so that layout code may add a hundred of them in an int.
/// Test for sentinels such as `kUnset` first.
constexpr int clampCoord(std::int64_t value) {
    return value > kMaxCoord ? kMaxCoord : value < -kMaxCoord ? -kMaxCoord : static_cast<int>(value);
}

/// The whole pixels of a size or position: truncated toward zero, then limited as by `clampCoord`.
constexpr int wholePixels(double value) {
    return clampCoord(truncToInt(value));
}

/// a + b, or the largest double of its sign where a sum of finite values passes it: a stack of data stays finite.
inline double finiteSum(double a, double b) {
    const double sum = a + b;
    if (!std::isinf(sum) || !std::isfinite(a) || !std::isfinite(b)) return sum;
    return std::copysign(std::numeric_limits<double>::max(), sum);
}

/// a + fraction (b - a), also where b - a passes the largest double: then the way runs over halves of both.
inline double interpolate(double a, double b, double fraction) {
    const double span = b - a;
    if (std::isfinite(span) || !std::isfinite(a) || !std::isfinite(b)) return a + fraction * span;
    return (a * 0.5 + fraction * (b * 0.5 - a * 0.5)) * 2;
}

/// Whether `value` lies between `a` and `b`, both included, in either order.
template <typename T>
constexpr bool liesBetween(T value, T a, T b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

/// Divides rounding down. The divisor is positive.
constexpr std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// The remainder of `floorDiv`: 0 to divisor - 1.
constexpr std::int64_t floorMod(std::int64_t value, std::int64_t divisor) {
    const std::int64_t rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

/// A container's size as an int, at most INT_MAX. An unsigned size is tested at its upper end only, as a grid asks for
/// its counts of rows and columns at each of its points; a signed one saturates at both ends.
template <class Container>
constexpr int countOf(const Container& container) {
    const auto size = container.size();
    if constexpr (std::is_signed_v<decltype(size)>) {
        return saturate(static_cast<std::int64_t>(size));
    } else {
        return size > INT_MAX ? INT_MAX : static_cast<int>(size);
    }
}

}  // namespace qlx
