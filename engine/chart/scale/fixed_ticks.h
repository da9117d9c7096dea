#pragma once

#include <optional>

#include "engine/chart/scale/scale_types.h"

// The ticks of a scale whose ends and steps the user has given. With `fromFirstEnd` they are counted from `range.min`,
// else from a round value. Nothing is returned for a step of 0, or one that runs against the range.

namespace qlx {

std::optional<Ticks> fixedLinearTicks(ScaleRange range, TickSteps steps, bool fromFirstEnd);

/// The ends have one sign. A step is a factor, or `kLinearTick` or `kLogTick`, which run either way.
std::optional<Ticks> fixedLogTicks(ScaleRange range, TickSteps factors, bool fromFirstEnd);

std::optional<Ticks> fixedDateTicks(ScaleRange range, TickSteps steps, bool fromFirstEnd);

}  // namespace qlx
