#pragma once

#include "engine/base/calendar.h"
#include "engine/chart/scale/scale_types.h"

namespace qlx {

/// As steps, these stand for a calendar month and a calendar year.
inline constexpr int kMonthStep = 30 * kSecondsPerDay;
inline constexpr int kYearStep = 12 * kMonthStep;

/// The calendar fields of a chart time, rounded to whole seconds.
CalendarTime calendarOf(double time);

/// A chart time moved by a step. Under 29 days the sum is kept to 0.0001 s; a longer step is split into years, months,
/// days and less, and follows the calendar.
double addDateStep(double time, double step);

/// Steps from `time` until `target` is reached or passed. It ends earlier when a step does not advance, or after
/// `kMaxTickSteps`.
double stepDateUpTo(double time, double step, double target);

/// The customary date step that is not below `raw` seconds, with a minor step for about `minorCount` intervals.
TickSteps dateStepForRange(double raw, int minorCount);

/// The start of the period from which ticks are counted, and the unit by which that start may be moved.
struct DateAlignment {
    double start = 0;
    double unit = 0;
};

/// The alignment, at or before `time`, for ticks `step` apart on a scale that covers `span`.
DateAlignment alignDateStart(double time, double step, double span);

}  // namespace qlx
