/*
 * Walks from a start value through a range, collecting major ticks and the minor ticks between
 * them. The shared walk runs upwards only, so backward ranges are first mirrored and the start is
 * moved to or below the lower end. What one step means is left to the virtual functions, which
 * lets decades and calendar steps use the same loop. The free functions at the end transform
 * finished ticks in place.
 */
#include "engine/chart/scale/tick_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/limits.h"
#include "engine/chart/scale/date_steps.h"

namespace qlx {
namespace {

// For lower 3, start 10 and step 4, 7 / 4 rounds up to 2 steps, giving 10 - 8 = 2. The step must
// be positive.
double tickAtOrBelow(double lower, double start, double step) {
    return start - std::ceil((start - lower) / step) * step;
}

/// Absorbs the rounding errors that repeated steps gather.
class TickWindow {
public:
    // The range must ascend, or both tolerances turn negative. For 0 to 100 the slack is 1e-5 and
    // the tiny distance 1e-8.
    explicit TickWindow(ScaleRange range)
        : range_(range), slack_((range.max - range.min) * kSlack), tiny_(slack_ * kTinyPartOfSlack) {}

    bool reaches(double tick) const { return tick <= range_.max + slack_; }

    // The walk goes on from the snapped value, so an error gathered on the way to an end is not
    // carried further.
    double snapToEnds(double tick) const {
        if (std::abs(range_.max - tick) < tiny_) return range_.max;
        return std::abs(tick - range_.min) < tiny_ ? range_.min : tick;
    }

    void keepIfInside(double tick, std::vector<double>& ticks) const {
        // Steps of 0.1 from -0.3 can end at about 1e-17 instead of zero; such a tick is stored as
        // 0.
        if (tick >= range_.min - slack_ && reaches(tick)) ticks.push_back(std::abs(tick) < tiny_ ? 0 : tick);
    }

private:
    static constexpr double kSlack = 1e-7;
    static constexpr double kTinyPartOfSlack = 0.001;

    ScaleRange range_;
    double slack_;
    double tiny_;
};

template <class Change>
void changeEach(Ticks& ticks, Change change) {
    for (double& tick : ticks.major) tick = change(tick);
    for (double& tick : ticks.minor) tick = change(tick);
}

}  // namespace

std::optional<Ticks> TickGenerator::generate(ScaleRange range, double start, TickSteps steps) const {
    const bool backwards = range.min > range.max;
    if (steps.major == 0 || (backwards && steps.major > 0) || (range.max > range.min && steps.major < 0)) return {};
    if (backwards) {
        range = {range.max, range.min};
        steps = {-steps.major, -steps.minor};
        // From 10 down to 0 by -3, the start becomes 10 - 4 * 3 = -2, and the walk finds 1, 4, 7
        // and 10, the same ticks in ascending order. The -2 is dropped as outside.
        start = firstTick(range.min, start, steps.major);
    }
    // The walk can only climb, so a start above the lower end would lose the ticks before it.
    if (start > range.min) {
        start = isLogStepCode(steps.major) ? std::floor(range.min) : tickAtOrBelow(range.min, start, steps.major);
    }
    return fill(range, start, steps);
}

Ticks TickGenerator::generateOrEnds(ScaleRange range, double start, TickSteps steps) const {
    Ticks ticks = generate(range, start, steps).value_or(Ticks{});
    // A single major tick is enough when minor ticks accompany it.
    if (ticks.major.size() < 2 && ticks.minor.empty()) ticks.major = {range.min, range.max};
    return ticks;
}

double TickGenerator::firstTick(double lower, double start, double step) const {
    return tickAtOrBelow(lower, start, step);
}

Ticks TickGenerator::fill(ScaleRange range, double start, TickSteps steps) const {
    const TickWindow window(range);
    // The step codes are huge numbers and would fail the comparison with the major step, so they
    // are tested first.
    const bool withMinor = isLogStepCode(steps.minor) || (steps.minor > 0 && steps.minor < steps.major);
    Ticks ticks;
    // Major and minor steps share one budget, which also ends the walk when a step is too small to
    // change the value.
    int stepsTaken = 0;
    double major = start;
    while (window.reaches(major) && ++stepsTaken <= kMaxTickSteps) {
        double previous = window.snapToEnds(major);
        window.keepIfInside(previous, ticks.major);
        major = nextTick(previous, steps.major);
        if (!withMinor) continue;
        // A minor tick within half a step of the next major tick would crowd it.
        double minor = nextTick(previous, steps.minor);
        // If a minor tick lies 7 after the previous tick and 3 before the next major one, 2 * 3 >
        // 7 fails and it is left out.
        while (minor < major && 2 * (major - minor) > minor - previous && ++stepsTaken <= kMaxTickSteps) {
            window.keepIfInside(minor, ticks.minor);
            previous = minor;
            minor = nextTick(minor, steps.minor);
        }
    }
    return ticks;
}

double LogTickGenerator::nextTick(double value, double step) const {
    if (!isLogStepCode(step)) return value + step;
    const double decade = std::floor(value);
    const double fraction = value - decade;
    if (step == kLogTick) {
        constexpr double kTolerance = 0.0001;
        // The tolerance makes a value that already stands at the mantissa 2 move on to 5 instead
        // of repeating itself.
        if (fraction < kLog2 - kTolerance) return decade + kLog2;
        return fraction < kLog5 - kTolerance ? decade + kLog5 : std::ceil(value);
    }
    // The value 1.301 stands for 20: its mantissa rounds to 2, the next is 3, and the result is
    // 1.477, which is 30. After 90 the mantissa reaches 10 and the next whole decade follows.
    const double mantissa = std::floor(std::pow(10.0, fraction) + 0.5) + 1;
    return mantissa < 10 ? decade + std::log10(mantissa) : std::ceil(value);
}

double LogTickGenerator::firstTick(double lower, double start, double step) const {
    // A step code is no distance and cannot be divided by, so the walk begins at the whole decade.
    return isLogStepCode(step) ? std::floor(lower) : TickGenerator::firstTick(lower, start, step);
}

double TimeTickGenerator::nextTick(double value, double step) const {
    return addDateStep(value, step);
}

double TimeTickGenerator::firstTick(double lower, double start, double step) const {
    return stepDateUpTo(start, step, lower);
}

void raiseTenTo(Ticks& ticks) {
    changeEach(ticks, [](double tick) { return std::pow(10.0, tick); });
}

// The order of the elements stays, so ascending ticks become descending ones.
void negate(Ticks& ticks) {
    changeEach(ticks, [](double tick) { return -tick; });
}

void multiply(Ticks& ticks, double factor) {
    changeEach(ticks, [factor](double tick) { return tick * factor; });
    for (std::vector<double>* values : {&ticks.major, &ticks.minor}) {
        std::erase_if(*values, [](double tick) { return !std::isfinite(tick); });
    }
}

}  // namespace qlx
