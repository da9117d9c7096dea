#pragma once

#include <optional>

namespace qlx {

/// The value of pi with which all drawing is computed. It is shorter than a double allows, and pixels depend on that.
inline constexpr double kDrawPi = 3.14159265358979;

constexpr double toRadians(double degrees) {
    return degrees * kDrawPi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / kDrawPi;
}

/// The same direction, from 0 to 360. NaN for an angle that is not finite.
double normalizeDegrees(double degrees);

/// The multiple of 90 degrees nearest to `degrees`, where it lies within a tenth of a degree of it: a picture turned
/// that close to a quarter turn is turned by the quarter turn, pixel for pixel. None further off, or for NaN.
std::optional<double> quarterTurnNear(double degrees);

/// Exactly 0, 1 or -1 at multiples of 90 degrees.
double sinDeg(double degrees);
double cosDeg(double degrees);

}  // namespace qlx
