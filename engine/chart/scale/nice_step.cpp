/*
 * Rounds raw steps up to 1, 2 or 5 times a power of ten, and derives minor steps that divide them.
 * The factor is kept apart from the power because the choice of a minor step depends on it. A
 * finished pair can then be raised to a required least increment.
 */
#include "engine/chart/scale/nice_step.h"

namespace qlx {
namespace {

struct NiceNumber {
    double power;
    double factor;

    double value() const { return power * factor; }
};

NiceNumber roundUpToNice(double raw) {
    constexpr double kTolerance = 1e-7;
    const double logarithm = std::log10(raw);
    const double exponent = std::floor(logarithm);
    const double mantissa = std::pow(10.0, logarithm - exponent);
    const double power = std::pow(10.0, exponent);
    for (const double factor : {1.0, 2.0, 5.0}) {
        // Rounding in the logarithm can leave an exact 2 slightly above 2, which would jump to 5
        // without the tolerance.
        if (mantissa <= factor + kTolerance) return {power, factor};
    }
    return {power, 10};
}

}  // namespace

double niceStep(double raw) {
    return roundUpToNice(raw).value();
}

TickSteps niceSteps(double raw, int minorCount) {
    const NiceNumber nice = roundUpToNice(raw);
    const double major = nice.value();
    if (minorCount <= 1) return {major, major};
    // 2 does not divide 5, so with too little room for fifths the step is halved.
    if (nice.factor == 5 && minorCount < 5) return {major, major * 0.5};
    return {major, niceStep(major / minorCount)};
}

TickSteps applyMinTickInc(TickSteps steps, double minTickInc, double roundedMinTickInc) {
    constexpr double kTolerance = 0.0001;
    if (minTickInc > steps.major) return {roundedMinTickInc, roundedMinTickInc};
    if (!(minTickInc > steps.minor)) return steps;
    // The exact increment goes first: with major 10, an increment of 2.5 is kept, while 3, rounded
    // to 5, gives 5.
    for (const double minor : {minTickInc, roundedMinTickInc}) {
        if (isNearlyWhole(steps.major / minor, kTolerance)) return {steps.major, minor};
    }
    return {steps.major, steps.major};
}

}  // namespace qlx
