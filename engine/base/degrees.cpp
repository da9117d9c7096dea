/*
 * Treats whole quarter turns apart from other angles, so that sine and cosine there come from a
 * table, without the rounding residue of a shortened pi.
 */
#include "engine/base/degrees.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// The number of quarter turns (0 to 3) in an angle that is a whole number of them.
std::optional<size_t> wholeQuarterTurns(double degrees) {
    // NaN and infinities leave here too, since their remainder is NaN.
    if (std::fmod(degrees, 90) != 0) return std::nullopt;
    // The mask wraps negative turns: -90 gives -1, and -1 & 3 is 3, as for 270.
    return static_cast<size_t>(roundToInt(std::fmod(degrees, 360) / 90) & 3);
}

}  // namespace

std::optional<double> quarterTurnNear(double degrees) {
    constexpr double kTolerance = 0.1;
    const double quarter = std::round(degrees / 90) * 90;
    // Negated so that NaN, which fails every such comparison, gives none.
    if (!(std::abs(degrees - quarter) <= kTolerance)) return std::nullopt;
    return quarter;
}

double normalizeDegrees(double degrees) {
    const double rest = std::fmod(degrees, 360);
    // -90 gives 270; a tiny negative rest can round to 360 itself.
    return rest < 0 ? rest + 360 : rest;
}

double sinDeg(double degrees) {
    constexpr std::array<double, 4> kExact{0, 1, 0, -1};
    const auto turns = wholeQuarterTurns(degrees);
    return turns ? kExact[*turns] : std::sin(toRadians(degrees));
}

double cosDeg(double degrees) {
    constexpr std::array<double, 4> kExact{1, 0, -1, 0};
    const auto turns = wholeQuarterTurns(degrees);
    return turns ? kExact[*turns] : std::cos(toRadians(degrees));
}

}  // namespace qlx
