// QlpRanSeriesXRV: series of sample data.
#include "abc/ran_series.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::RanSeries;

constexpr double kNoLimit = 1e308;

std::unique_ptr<RanSeries> create(int seed) {
    return std::make_unique<RanSeries>(seed);
}

double* writable(DoubleStorage values) {
    if (!values.data) fail("UnsupportedOperationException", "Failed to access array?");
    return values.data;
}

void declare(ClassBuilder<RanSeries>& c) {
    c.constructor<"Constructor(seed as integer)">(create, tag("RanSeriesConstructor"));
    c.sharedMethod<"create(seed as integer) as QlpRanSeriesXRV">(create);
    c.method<"getSeries(len as integer, minValue as double, maxValue as double) as double()">(
        with<int, double, double>(&RanSeries::getSeries), tag("getSeries3") | noHandleLine);
    c.method<"getSeries(len as integer, startValue as double, minDelta as double, maxDelta as double) as double()">(
        [](RanSeries& series, int len, double start, double minDelta, double maxDelta) {
            return series.getSeries(len, start, minDelta, maxDelta, -kNoLimit, kNoLimit);
        },
        tag("getSeries4") | noHandleLine);
    c.method<
        "getSeries(len as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double) as double()">(
        [](RanSeries& series, int len, double start, double minDelta, double maxDelta, double lower) {
            return series.getSeries(len, start, minDelta, maxDelta, lower, kNoLimit);
        },
        tag("getSeries5") | noHandleLine);
    c.method<
        "getSeries(len as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double, upperLimit as double) as double()">(
        with<int, double, double, double, double, double>(&RanSeries::getSeries), tag("getSeries6") | noHandleLine);
    c.method<
        "getDateSeries(len as integer, startTime as double, tickInc as double, "
        "weekDayOnly as boolean = false) as double()">(&RanSeries::getDateSeries, noHandleLine);
    c.method<"get2DSeries(xLen as integer, yLen as Integer, minValue as double, maxValue as double) as double()">(
        &RanSeries::get2DSeries, noHandleLine);
    c.method<"fillSeries(Values() as Double, minValue as double, maxValue as double)">(
        [](RanSeries& series, DoubleStorage values, double min, double max) {
            series.fillSeries(writable(values), values.count, min, max);
        },
        noHandleLine);
    c.method<
        "fillSeries(Values() as Double, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double = -1E+308, upperLimit as double = 1E+308)">(
        [](RanSeries& series, DoubleStorage values, double start, double minDelta, double maxDelta, double lower,
           double upper) {
            series.fillSeries(writable(values), values.count, start, minDelta, maxDelta, lower, upper);
        },
        tag("fillSeries2") | noHandleLine);
    c.method<
        "fillDateSeries(Values() as Double, startTime as double, tickInc as double, "
        "weekDayOnly as Boolean = false)">(
        [](RanSeries& series, DoubleStorage values, double start, double step, bool weekDayOnly) {
            series.fillDateSeries(writable(values), values.count, start, step, weekDayOnly);
        },
        noHandleLine);
}

const HostClass kClass("QlpRanSeriesXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
