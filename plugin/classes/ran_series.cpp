// QlpRanSeriesXRV: series of sample data.
#include "abc/ran_series.h"
#include "engine/base/limits.h"
#include "plugin/runtime/class_builder.h"
#include "plugin/runtime/host_arrays.h"

namespace qlx::plugin {
namespace {

using abc::RanSeries;

// Stands for a missing limit. It is just inside the range of a double, whose largest value is
// about 1.798e308, and equals the defaults written out in the second fillSeries signature, so both
// must change together.
constexpr double kNoLimit = 1e308;

// Serves the constructor and the shared `create` alike, so both ways of making a generator give
// the same values for a seed. The caller owns the result.
std::unique_ptr<RanSeries> create(int seed) {
    return std::make_unique<RanSeries>(seed);
}

// Called while the arguments of a fill are evaluated, so an array without reachable storage raises
// the exception before the engine is entered. The test is on the pointer and not on the count.
double* writable(DoubleStorage values) {
    if (!values.data) fail("UnsupportedOperationException", "Failed to access array?");
    return values.data;
}

/// A new host array of `len` values that `fill` writes in place: the host's array is the only copy, and the engine
/// keeps none. Where the host's storage cannot be reached, and for the counts that the engine refuses, the engine's
/// `get` makes the result, which it keeps as long as the series.
template <class Fill, class Get>
ObjectRef newSeries(int len, Fill fill, Get get) {
    // The range is tested before the cast to size_t: a `len` of -1 would otherwise become an
    // enormous unsigned count and be asked of the host as an array size. Zero, negative and too
    // large counts go to `get`, which leaves the answer to the engine.
    if (len > 0 && len <= kMaxRandomValues) {
        ObjectRef array = NewDoubleArrayOf(static_cast<std::size_t>(len));
        // When there is no direct pointer, the new array is dropped at the end of this block and
        // control falls through to `get`. `fill` has not run by then, so one call draws from the
        // generator once, by one path or the other.
        if (auto* storage = static_cast<double*>(DirectArrayData(array.get()))) {
            fill(storage);
            return array;
        }
    }
    // `values` refers to memory that the series keeps, so the host's array is made from it here,
    // while `series` is certainly alive.
    const DoubleArray values = get();
    return Doubles2RB({values.data, values.size()});
}

// The common end of the walks with 4, 5 and 6 arguments; the shorter ones put kNoLimit or its
// negative in place of a missing limit. Capturing by reference is sound because newSeries runs the
// lambdas before it returns.
ObjectRef walk(RanSeries& series, int len, double start, double minDelta, double maxDelta, double lower, double upper) {
    return newSeries(
        len, [&](double* values) { series.fillSeries(values, len, start, minDelta, maxDelta, lower, upper); },
        [&] { return series.getSeries(len, start, minDelta, maxDelta, lower, upper); });
}

// The number at the end of each getSeries tag is that overload's count of arguments, from 3 to 6.
void declare(ClassBuilder<RanSeries>& c) {
    c.constructor<"Constructor(seed as integer)">(
        create, tag("RanSeriesConstructor") |
                    doc("Creates a generator of random series seeded with `seed`: the same seed and the same calls "
                        "give the same values on every platform."));
    c.sharedMethod<"create(seed as integer) as QlpRanSeriesXRV">(
        create, doc("Returns a new generator of random series seeded with `seed`, as the constructor makes it."));
    // The count of arguments changes what they mean: (10, 0, 5) gives ten independent values
    // between 0 and 5, while (10, 0, 5, 6) gives a walk from 0 whose steps lie between 5 and 6.
    c.method<"getSeries(len as integer, minValue as double, maxValue as double) as double()">(
        [](RanSeries& series, int len, double min, double max) {
            return newSeries(
                len, [&](double* values) { series.fillSeries(values, len, min, max); },
                [&] { return series.getSeries(len, min, max); });
        },
        tag("getSeries3") | noHandleLine | doc("Returns `len` random values between `minValue` and `maxValue`."));
    // Both limits are passed as 1e308 in size, so the walk is free to go below zero; a script that
    // wants none of that uses the form with `lowerLimit`.
    c.method<"getSeries(len as integer, startValue as double, minDelta as double, maxDelta as double) as double()">(
        [](RanSeries& series, int len, double start, double minDelta, double maxDelta) {
            return walk(series, len, start, minDelta, maxDelta, -kNoLimit, kNoLimit);
        },
        tag("getSeries4") | noHandleLine |
            doc("Returns `len` values of a random walk from `startValue`, each step between `minDelta` and "
                "`maxDelta`."));
    c.method<
        "getSeries(len as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double) as double()">(
        [](RanSeries& series, int len, double start, double minDelta, double maxDelta, double lower) {
            return walk(series, len, start, minDelta, maxDelta, lower, kNoLimit);
        },
        tag("getSeries5") | noHandleLine |
            doc("Returns `len` values of a random walk from `startValue`, each step between `minDelta` and "
                "`maxDelta`, kept at or above `lowerLimit`."));
    c.method<
        "getSeries(len as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double, upperLimit as double) as double()">(
        walk, tag("getSeries6") | noHandleLine |
                  doc("Returns `len` values of a random walk from `startValue`, each step between `minDelta` and "
                      "`maxDelta`, kept within `lowerLimit` and `upperLimit`."));
    // The threshold is 30 x 86400 = 2592000 seconds. A step of 2591999 without `weekDayOnly` is
    // still a plain addition of seconds; one second more switches to calendar months. With
    // `weekDayOnly` and a step of 86400, the time after a Friday is the Monday.
    c.method<
        "getDateSeries(len as integer, startTime as double, tickInc as double, "
        "weekDayOnly as boolean = false) as double()">(
        [](RanSeries& series, int len, double start, double step, bool weekDayOnly) {
            return newSeries(
                len, [&](double* values) { series.fillDateSeries(values, len, start, step, weekDayOnly); },
                [&] { return series.getDateSeries(len, start, step, weekDayOnly); });
        },
        noHandleLine |
            doc("Returns `len` chart times from `startTime`, `tickInc` seconds apart; a step of 30 days "
                "(2592000) or more, or `weekDayOnly`, steps through the calendar, reading 30 days as a month "
                "and 360 as a year, and `weekDayOnly` passes over Saturdays and Sundays."));
    // Bound directly, so it does not pass through newSeries. With `xLen` 4, the value at (1, 2)
    // stands at 2 x 4 + 1 = 9, the same order that QlpSurfaceChartXRV.setData expects of its z
    // values.
    c.method<"get2DSeries(xLen as integer, yLen as Integer, minValue as double, maxValue as double) as double()">(
        &RanSeries::get2DSeries,
        noHandleLine | doc("Returns a smooth random surface of `xLen` x `yLen` values that spans exactly `minValue` to "
                           "`maxValue`, row by row: the value at (i, j) stands at index j x `xLen` + i."));
    // There is no length argument: the array's own count decides how many values are written, so a
    // script sizes the array first.
    c.method<"fillSeries(Values() as Double, minValue as double, maxValue as double)">(
        [](RanSeries& series, DoubleStorage values, double min, double max) {
            series.fillSeries(writable(values), values.count, min, max);
        },
        noHandleLine |
            doc("Fills the whole array `Values`, sized beforehand, with random values between `minValue` and "
                "`maxValue`; an array that cannot be written raises UnsupportedOperationException."));
    // The limits are optional here through declared defaults, where getSeries has an overload for
    // each case. Passing -1E+308 and 1E+308 gives the engine the same arguments as getSeries with
    // four.
    c.method<
        "fillSeries(Values() as Double, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double = -1E+308, upperLimit as double = 1E+308)">(
        [](RanSeries& series, DoubleStorage values, double start, double minDelta, double maxDelta, double lower,
           double upper) {
            series.fillSeries(writable(values), values.count, start, minDelta, maxDelta, lower, upper);
        },
        tag("fillSeries2") | noHandleLine |
            doc("Fills the whole array `Values`, sized beforehand, with a random walk from `startValue`, each "
                "step between `minDelta` and `maxDelta`, kept within `lowerLimit` and `upperLimit`; an array "
                "that cannot be written raises UnsupportedOperationException."));
    // Takes the same step rules as getDateSeries, but writes into the caller's array and returns
    // nothing.
    c.method<
        "fillDateSeries(Values() as Double, startTime as double, tickInc as double, "
        "weekDayOnly as Boolean = false)">(
        [](RanSeries& series, DoubleStorage values, double start, double step, bool weekDayOnly) {
            series.fillDateSeries(writable(values), values.count, start, step, weekDayOnly);
        },
        noHandleLine |
            doc("Fills the whole array `Values`, sized beforehand, with chart times from `startTime`, "
                "`tickInc` seconds apart; a step of 30 days (2592000) or more, or `weekDayOnly`, steps "
                "through the calendar, reading 30 days as a month and 360 as a year, and `weekDayOnly` passes "
                "over Saturdays and Sundays; an array that cannot be written raises "
                "UnsupportedOperationException."));
}

// The members are declared through this object, which is given `declare` as a function and is not
// otherwise used here.
const HostClass kClass("QlpRanSeriesXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
