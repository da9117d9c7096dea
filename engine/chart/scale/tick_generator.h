#pragma once

#include <optional>

#include "engine/chart/scale/scale_types.h"

namespace qlx {

/// Turns a start value and two steps into ticks. The derived classes say what a step is.
class TickGenerator {
public:
    /// The ticks of the sequence through `start` that lie within `range`, ascending. A range that runs backwards needs
    /// negative steps; nothing is returned for a major step of 0 or against the range. The run ends after
    /// `kMaxTickSteps` steps.
    std::optional<Ticks> generate(ScaleRange range, double start, TickSteps steps) const;
    /// The same, but where there are no ticks to speak of, the two ends are the ticks.
    Ticks generateOrEnds(ScaleRange range, double start, TickSteps steps) const;

    virtual double nextTick(double value, double step) const = 0;

protected:
    ~TickGenerator() = default;

    /// Where the sequence through `start` begins for a range whose lower end is `lower`.
    virtual double firstTick(double lower, double start, double step) const;

private:
    Ticks fill(ScaleRange range, double start, TickSteps steps) const;
};

class LinearTickGenerator final : public TickGenerator {
public:
    double nextTick(double value, double step) const override { return value + step; }
};

/// Works on common logarithms: a step is a number of decades, or `kLinearTick` or `kLogTick`.
class LogTickGenerator final : public TickGenerator {
public:
    double nextTick(double value, double step) const override;

private:
    double firstTick(double lower, double start, double step) const override;
};

/// Works on chart times; see `addDateStep`.
class TimeTickGenerator final : public TickGenerator {
public:
    double nextTick(double value, double step) const override;

private:
    double firstTick(double lower, double start, double step) const override;
};

constexpr bool isLogStepCode(double step) {
    return step == kLinearTick || step == kLogTick;
}

inline constexpr double kLog2 = 0.30102999566398119521;
inline constexpr double kLog5 = 0.69897000433601880479;

/// Replaces every tick t by 10^t.
void raiseTenTo(Ticks& ticks);
void negate(Ticks& ticks);
/// Multiplies every tick by `factor`, and drops those that pass the largest double.
void multiply(Ticks& ticks, double factor);

}  // namespace qlx
