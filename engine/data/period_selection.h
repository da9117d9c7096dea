#pragma once

#include <span>

// Selections: a major position keeps its value, a minor one becomes `kMinorPosition` and any other `NoValue`.

namespace qlx {

/// A week begins on Sunday.
enum class Period { second, minute, hour, day, week, month, year };

/// Selects the chart times that are the first of their period; see `ArrayMath::selectStartOfDay`.
void selectPeriodStarts(std::span<double> times, Period period, int majorStep, double initialMargin);

/// Selects the positions at a multiple of a step from position `origin`. A minor step below 1 means none.
void selectEvenlySpaced(std::span<double> series, int majorStep, int minorStep, int origin);

}  // namespace qlx
