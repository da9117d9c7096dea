#pragma once

#include "engine/chart/scale/scale_types.h"

namespace qlx {

/// ln(value / base), also where the quotient passes the largest or the smallest double. Both must have one sign.
double logRatio(double value, double base);
/// base * e^distance, also where e^distance alone passes the largest or the smallest double.
double timesExp(double base, double distance);

/// Maps values to their fraction of a scale (0 at its first end, 1 at its second) and back.
class ScaleMapping {
public:
    /// Linear, from 0 to 100.
    ScaleMapping() = default;

    /// Equal ends are moved slightly apart; a linear mapping's ends may lie farther apart than the largest double. The
    /// ends of a logarithmic mapping must have the same sign.
    static ScaleMapping linear(ScaleRange ends);
    static ScaleMapping logarithmic(ScaleRange ends);

    /// Whether finite ends lie farther apart than the largest double, so that a linear mapping subtracts their halves.
    static bool halvesEnds(ScaleRange ends);

    const ScaleRange& ends() const { return ends_; }

    /// On a logarithmic scale, zero and values of the other sign lie at the end that is nearer to zero.
    double toRelative(double value) const;
    double fromRelative(double fraction) const;

private:
    ScaleMapping(bool isLog, ScaleRange ends, double factor, bool halved = false)
        : isLog_(isLog), halved_(halved), ends_(ends), factor_(factor) {}

    bool isLog_ = false;
    /// Whether a linear mapping subtracts halves of the values, where the distance between the ends passes the
    /// largest double.
    bool halved_ = false;
    ScaleRange ends_{0, 100};
    double factor_ = 0.01;
};

}  // namespace qlx
