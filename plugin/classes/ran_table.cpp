// QlpRanTableXRV: a table of sample data.
#include "abc/ran_table.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::RanTable;

constexpr double kNoLimit = 1e308;

void declare(ClassBuilder<RanTable>& c) {
    c.constructor<"Constructor(seed as integer, noOfCols as integer, noOfRows as integer)">(
        [](int seed, int columns, int rows) { return std::make_unique<RanTable>(seed, columns, rows); },
        tag("RanTableConstructor"));
    c.method<"setCol(colNo as integer, minValue as double, maxValue as double)">(
        with<int, double, double>(&RanTable::setCol));
    c.method<"setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double)">(
        [](RanTable& table, int column, double start, double minDelta, double maxDelta) {
            table.setCol(column, start, minDelta, maxDelta, -kNoLimit, kNoLimit);
        },
        tag("setCol2"));
    c.method<
        "setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double)">([](RanTable& table, int column, double start, double minDelta, double maxDelta,
                                    double lower) { table.setCol(column, start, minDelta, maxDelta, lower, kNoLimit); },
                                 tag("setCol3"));
    c.method<
        "setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double, upperLimit as double)">(
        with<int, double, double, double, double, double>(&RanTable::setCol), tag("setCol4"));
    c.method<"setDateCol(i as integer, startTime as double, tickInc as double, weekDayOnly as boolean=false)">(
        &RanTable::setDateCol);
    c.method<
        "setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double, upperLimit as double)">(&RanTable::setHLOCCols, tag("setHLOCCols1"));
    c.method<
        "setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double = 0.0)">(
        [](RanTable& table, int column, double start, double minDelta, double maxDelta, double lower) {
            table.setHLOCCols(column, start, minDelta, maxDelta, lower, kNoLimit);
        },
        tag("setHLOCCols2"));
    c.method<"selectDate(colNo as integer, minDate as double, maxDate as double) as integer">(&RanTable::selectDate);
    c.method<"getCol(colNo as integer) as QlpArrayXRV">(&RanTable::getCol);
}

const HostClass kClass("QlpRanTableXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
