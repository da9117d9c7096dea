// QlpRanTableXRV: a table of sample data.
#include "abc/ran_table.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::RanTable;

// Passed for a limit that the host's call leaves out: both limits in setCol2, the upper one in
// setCol3 and setHLOCCols2.
constexpr double kNoLimit = 1e308;

void declare(ClassBuilder<RanTable>& c) {
    // Columns come before rows: (1, 5, 100) is seed 1 and five columns of 100 values, 500 in all.
    // The lambda passes ownership of the new table to its caller.
    c.constructor<"Constructor(seed as integer, noOfCols as integer, noOfRows as integer)">(
        [](int seed, int columns, int rows) { return std::make_unique<RanTable>(seed, columns, rows); },
        tag("RanTableConstructor") |
            doc("Creates a table of `noOfCols` columns of `noOfRows` values, 0 until filled, with a random "
                "generator seeded with `seed`: the same seed and the same calls give the same values on every "
                "platform. A negative count raises RuntimeException."));
    // The engine has more than one setCol, so its bare address names no single function; the types
    // in `with` pick the one with three parameters. Change them together with the signature
    // string.
    c.method<"setCol(colNo as integer, minValue as double, maxValue as double)">(
        with<int, double, double>(&RanTable::setCol),
        doc("Fills column `colNo` with random values between `minValue` and `maxValue`; a column number "
            "outside the table changes nothing."));
    // A fourth argument turns the column from independent values into a walk: (0, 10, 20) fills
    // column 0 with values between 10 and 20, while (0, 10, -1, 1) starts at 10 and moves by up to
    // 1 either way.
    c.method<"setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double)">(
        [](RanTable& table, int column, double start, double minDelta, double maxDelta) {
            table.setCol(column, start, minDelta, maxDelta, -kNoLimit, kNoLimit);
        },
        tag("setCol2") |
            doc("Fills column `colNo` with a random walk from `startValue`, each step between `minDelta` and "
                "`maxDelta`."));
    // The upper limit alone is left open: a `lowerLimit` of 0 reaches the engine as the range from
    // 0 to 1e308.
    c.method<
        "setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double)">(
        [](RanTable& table, int column, double start, double minDelta, double maxDelta, double lower) {
            table.setCol(column, start, minDelta, maxDelta, lower, kNoLimit);
        },
        tag("setCol3") |
            doc("Fills column `colNo` with a random walk from `startValue`, each step between `minDelta` and "
                "`maxDelta`, kept at or above `lowerLimit`."));
    c.method<
        "setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double, upperLimit as double)">(
        with<int, double, double, double, double, double>(&RanTable::setCol),
        tag("setCol4") |
            doc("Fills column `colNo` with a random walk from `startValue`, each step between `minDelta` and "
                "`maxDelta`, kept within `lowerLimit` and `upperLimit`."));
    // With a positive `tickInc` the column comes out ascending, which is what selectDate needs of
    // the column it searches.
    c.method<"setDateCol(i as integer, startTime as double, tickInc as double, weekDayOnly as boolean=false)">(
        &RanTable::setDateCol,
        doc("Fills column `i` with chart times from `startTime`, `tickInc` seconds apart; a step of 30 "
            "days (2592000) or more, or `weekDayOnly`, steps through the calendar, reading 30 days as a "
            "month and 360 as a year, and `weekDayOnly` passes over Saturdays and Sundays."));
    // Column order is high, low, open, close, so an `i` of 1 fills 1, 2, 3 and 4 and leaves column
    // 0 free for dates. Moves scale with the price: from 100 with moves of -2 to 2, a price of 50
    // moves by -1 to 1 and one of 200 by -4 to 4.
    c.method<
        "setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double, upperLimit as double)">(
        &RanTable::setHLOCCols,
        tag("setHLOCCols1") |
            doc("Fills the columns `i` to `i` + 3 with the highs, lows, opens and closes of a random price "
                "from `startValue`, each move between `minDelta` and `maxDelta` at that price and in "
                "proportion at others, kept within `lowerLimit` and `upperLimit`. Each open is the close "
                "before it moved once more; prices are rounded to fewer decimals the higher they are."));
    // Takes the calls with four or five arguments; six go to the form above. The default
    // `lowerLimit` is 0 and not the negative of kNoLimit, which keeps prices from turning negative
    // when a script gives no limit.
    c.method<
        "setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double = 0.0)">(
        [](RanTable& table, int column, double start, double minDelta, double maxDelta, double lower) {
            table.setHLOCCols(column, start, minDelta, maxDelta, lower, kNoLimit);
        },
        tag("setHLOCCols2") |
            doc("Fills the columns `i` to `i` + 3 with the highs, lows, opens and closes of a random price "
                "from `startValue`, each move between `minDelta` and `maxDelta` at that price and in "
                "proportion at others, kept at or above `lowerLimit`."));
    // Rows are cut from the whole table, not from one column, so the columns stay aligned. Read
    // the returned count afterwards, since the number of rows given to the constructor may no
    // longer hold.
    c.method<"selectDate(colNo as integer, minDate as double, maxDate as double) as integer">(
        &RanTable::selectDate,
        doc("Keeps, in every column, only the rows whose value in column `colNo` (ascending chart times) "
            "lies from `minDate` to `maxDate`, and returns how many remain."));
    // Calculations on the returned array leave the table as it was. A script must test for Nil
    // first, for instance after a selectDate that kept no rows.
    c.method<"getCol(colNo as integer) as QlpArrayXRV">(
        &RanTable::getCol,
        doc("Returns a copy of column `colNo` as an array calculator, or Nil for an empty column or a "
            "number outside the table."));
}

// Connects the host's class name with `declare`, which has no other use in this file.
const HostClass kClass("QlpRanTableXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
