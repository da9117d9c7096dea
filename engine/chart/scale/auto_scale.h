#pragma once

#include "engine/chart/scale/tick_scale.h"

namespace qlx {

/// The ends and the ticks that an automatic scale has chosen.
struct AutoScale {
    ScaleRange range;
    Ticks ticks;
};

/// Chooses a scale of the kind in `scale` (linear while undecided) for the data. The result runs in the direction of
/// `data`. Any data may be passed: the ends are always finite, though they may lie farther apart than the largest
/// double, and on a logarithmic scale of one sign.
AutoScale autoScaleDispatch(const TickScale& scale, ScaleRange data, TickCounts counts);

// The two steps of each kind: making room around ascending data, then choosing the ticks and rounding the ends.

ScaleRange linearPrePass(const TickScale& scale, ScaleRange data);
AutoScale linearAutoScale(const TickScale& scale, ScaleRange range, TickCounts counts);

/// The data must not be negative.
ScaleRange logPrePass(const TickScale& scale, ScaleRange data);
AutoScale logAutoScale(const TickScale& scale, ScaleRange range, TickCounts counts);

/// The data must not be negative.
ScaleRange datePrePass(const TickScale& scale, ScaleRange data);
AutoScale dateAutoScale(const TickScale& scale, ScaleRange range, TickCounts counts);

/// A range around a single value: half of it on either side, and 0 to 100 for zero. Other ranges stay.
ScaleRange widenSingleValue(ScaleRange data);

/// A logarithmic scale whose data reach zero ends at its other end divided by this.
inline constexpr double kLogRangeForZero = 10000;

}  // namespace qlx
