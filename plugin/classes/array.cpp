// QlpArrayXRV: the array calculator.
#include <vector>

#include "abc/array_math.h"
#include "engine/base/numeric.h"
#include "plugin/runtime/array_object.h"
#include "plugin/runtime/class_builder.h"
#include "plugin/runtime/class_info.h"
#include "plugin/runtime/host_arrays.h"
#include "plugin/runtime/host_values.h"

namespace qlx::plugin {
namespace {

using abc::ArrayMath;
using Builder = ClassBuilder<ArrayMath>;

/// The values of a calculator given as an argument.
DoubleArray operand(const Object<ArrayMath>& other) {
    if (other.isNil()) failNil("value", "Array is nil");
    if (!other.get()) failNotInitialized("ptr");
    return other->result();
}

/// A new `Double` array, which is empty rather than nil when there are no values.
ObjectRef toHostArray(DoubleArray values) {
    ObjectRef array = NewDoubleArray(-1);
    for (int i = 0; array && i < values.len; ++i) InsertArrayDouble(array.get(), i, values[i]);
    return array;
}

/// The engine aggregates in place, and `source` may be the program's own array: it works on a copy.
template <ObjectRef (*Convert)(DoubleArray)>
ObjectRef aggregate(ArrayMath& a, DoubleArray source, int method, double param) {
    std::vector<double> copy = source.toVector();
    return Convert(a.aggregate(copy, method, param));
}

void addArray(ArrayMath& a, DoubleArray values) {
    DebugTrace("a.count", values.len);
    if (Debugging) DebugTrace("n.count", a.result().len);
    a.addArray(values);
    if (Debugging) {
        DebugTrace("d.data", a.result().data);
        DebugTrace("d.len", a.result().len);
    }
}

std::unique_ptr<ArrayMath> newEmptyArray() {
    if (Debugging) DebugTrace("difference", classNamed("QlpArrayXRV").record.dataOffset);
    return std::make_unique<ArrayMath>(DoubleArray());
}

void declareConstructors(Builder& c) {
    c.constructor<"Constructor">(newEmptyArray,
                                 tag("ArrayMathConstructor3") | doc("Creates an empty array calculator."));
    c.constructor<"Constructor(data() as double)">(
        [](DoubleArray data) { return std::make_unique<ArrayMath>(data); },
        tag("ArrayMathConstructor") |
            doc("Creates an array calculator holding a copy of `data`; a NaN becomes NoValue (1.7e308)."));
    c.constructor<"Constructor(a as QlpArrayXRV)">(
        [](Object<ArrayMath> a) { return std::make_unique<ArrayMath>(a.isNil() ? DoubleArray() : operand(a)); },
        tag("ArrayMathConstructor2") |
            doc("Creates an array calculator holding a copy of the values of `a`; empty when `a` is Nil."));
}

void declareSelections(Builder& c) {
    c.method<"selectStartOfSecond(majorTickStep as integer = 1, initialMargin as double = 0.1)">(
        &ArrayMath::selectStartOfSecond,
        doc("Keeps each chart time that starts a new second and makes every other one NoValue, for use "
            "with aggregate. `majorTickStep`: of the starts, every so many keeps its value and those "
            "between become -1.7e308; `initialMargin`: the seconds into its second that the first time "
            "may lie and still count as a start."));
    c.method<"selectStartOfMinute(majorTickStep as integer = 1, initialMargin as double = 5.0)">(
        &ArrayMath::selectStartOfMinute,
        doc("Keeps each chart time that starts a new minute and makes every other one NoValue, for use "
            "with aggregate. `majorTickStep`: of the starts, every so many keeps its value and those "
            "between become -1.7e308; `initialMargin`: the seconds into its minute that the first time "
            "may lie and still count as a start."));
    c.method<"selectStartOfHour(majorTickStep as integer = 1, initialMargin as double = 300.0)">(
        &ArrayMath::selectStartOfHour,
        doc("Keeps each chart time that starts a new hour and makes every other one NoValue, for use with "
            "aggregate. `majorTickStep`: of the starts, every so many keeps its value and those between "
            "become -1.7e308; `initialMargin`: the seconds into its hour that the first time may lie and "
            "still count as a start."));
    c.method<"selectStartOfDay(majorTickStep as integer = 1, initialMargin as double = 10800.0)">(
        &ArrayMath::selectStartOfDay,
        doc("Keeps each chart time that starts a new day and makes every other one NoValue, for use with "
            "aggregate. `majorTickStep`: of the starts, every so many keeps its value and those between "
            "become -1.7e308; `initialMargin`: the seconds into its day that the first time may lie and "
            "still count as a start."));
    c.method<"selectStartOfWeek(majorTickStep as integer = 1, initialMargin as double = 172800.0)">(
        &ArrayMath::selectStartOfWeek,
        doc("Keeps each chart time that starts a new week, which begins on Sunday, and makes every other "
            "one NoValue, for use with aggregate. `majorTickStep`: of the starts, every so many keeps its "
            "value and those between become -1.7e308; `initialMargin`: the seconds into its week that the "
            "first time may lie and still count as a start."));
    c.method<"selectStartOfMonth(majorTickStep as integer = 1, initialMargin as double = 432000.0)">(
        &ArrayMath::selectStartOfMonth,
        doc("Keeps each chart time that starts a new month and makes every other one NoValue, for use "
            "with aggregate. `majorTickStep`: of the starts, every so many keeps its value and those "
            "between become -1.7e308; `initialMargin`: the seconds into its month that the first time may "
            "lie and still count as a start."));
    c.method<"selectStartOfYear(majorTickStep as integer = 1, initialMargin as double = 5184000.0)">(
        &ArrayMath::selectStartOfYear,
        doc("Keeps each chart time that starts a new year and makes every other one NoValue, for use with "
            "aggregate. `majorTickStep`: of the starts, every so many keeps its value and those between "
            "become -1.7e308; `initialMargin`: the seconds into its year that the first time may lie and "
            "still count as a start."));
    c.method<
        "selectRegularSpacing(majorTickStep as integer, minorTickStep as integer = 0, initialMargin as integer = 0)">(
        &ArrayMath::selectRegularSpacing,
        doc("Keeps the values at the distances from position `initialMargin` that are multiples of "
            "`majorTickStep`, sets those at multiples of `minorTickStep` (0: the major step) to -1.7e308 "
            "and the others to NoValue. A `majorTickStep` of 0 changes nothing."));

    c.method<"selectGTZ">(
        [](ArrayMath& a) { a.selectGTZ(DoubleArray(), 0); },
        tag("selectGTZ0") |
            doc("Keeps each value that is above 0 and sets the others to 0; missing values stay missing."));
    c.method<"selectGEZ">(
        [](ArrayMath& a) { a.selectGEZ(DoubleArray(), 0); },
        tag("selectGEZ0") |
            doc("Keeps each value that is 0 or more and sets the others to 0; missing values stay missing."));
    c.method<"selectLTZ">(
        [](ArrayMath& a) { a.selectLTZ(DoubleArray(), 0); },
        tag("selectLTZ0") |
            doc("Keeps each value that is below 0 and sets the others to 0; missing values stay missing."));
    c.method<"selectLEZ">(
        [](ArrayMath& a) { a.selectLEZ(DoubleArray(), 0); },
        tag("selectLEZ0") |
            doc("Keeps each value that is 0 or less and sets the others to 0; missing values stay missing."));
    c.method<"selectEQZ">(
        [](ArrayMath& a) { a.selectEQZ(DoubleArray(), 0); },
        tag("selectEQZ0") | doc("Keeps each value that is 0 and sets the others to 0; missing values stay missing."));
    c.method<"selectNEZ">(
        [](ArrayMath& a) { a.selectNEZ(DoubleArray(), 0); },
        tag("selectNEZ0") |
            doc("Keeps each value that is not 0 and sets the others to 0; missing values stay missing."));
    c.method<"selectGTZ(decisionArray() as double, fillValue as double = 0)">(
        &ArrayMath::selectGTZ,
        tag("selectGTZ1") | doc("Keeps each value whose element of `decisionArray` is above 0 and sets the others to "
                                "`fillValue`; a missing value in either stays missing, and values past the end of "
                                "`decisionArray` are kept."));
    c.method<"selectGEZ(decisionArray() as double, fillValue as double = 0)">(
        &ArrayMath::selectGEZ,
        tag("selectGEZ1") | doc("Keeps each value whose element of `decisionArray` is 0 or more and sets the others to "
                                "`fillValue`; a missing value in either stays missing, and values past the end of "
                                "`decisionArray` are kept."));
    c.method<"selectLTZ(decisionArray() as double, fillValue as double = 0)">(
        &ArrayMath::selectLTZ,
        tag("selectLTZ1") | doc("Keeps each value whose element of `decisionArray` is below 0 and sets the others to "
                                "`fillValue`; a missing value in either stays missing, and values past the end of "
                                "`decisionArray` are kept."));
    c.method<"selectLEZ(decisionArray() as double, fillValue as double = 0)">(
        &ArrayMath::selectLEZ,
        tag("selectLEZ1") | doc("Keeps each value whose element of `decisionArray` is 0 or less and sets the others to "
                                "`fillValue`; a missing value in either stays missing, and values past the end of "
                                "`decisionArray` are kept."));
    c.method<"selectEQZ(decisionArray() as double, fillValue as double = 0)">(
        &ArrayMath::selectEQZ,
        tag("selectEQZ1") |
            doc("Keeps each value whose element of `decisionArray` is 0 and sets the others to `fillValue`; a "
                "missing value in either stays missing, and values past the end of `decisionArray` are kept."));
    c.method<"selectNEZ(decisionArray() as double, fillValue as double = 0)">(
        &ArrayMath::selectNEZ,
        tag("selectNEZ1") | doc("Keeps each value whose element of `decisionArray` is not 0 and sets the others to "
                                "`fillValue`; a missing value in either stays missing, and values past the end of "
                                "`decisionArray` are kept."));
}

void declareArithmetic(Builder& c) {
    c.method<"subArray(value() as double)">(
        &ArrayMath::subArray,
        tag("sub1") | doc("Subtracts from each value the element of `value` at its index; a missing value in either "
                          "gives NoValue, and values past the end of `value` stay as they are."));
    c.method<"subValue(value as double)">(
        &ArrayMath::subValue,
        tag("sub2") | doc("Subtracts `value` from each value; a missing value, or a missing `value`, gives NoValue."));
    c.method<"subArray(value as QlpArrayXRV)">(
        [](ArrayMath& a, Object<ArrayMath> b) { a.subArray(operand(b)); },
        tag("sub3") | doc("Subtracts from each value the element of the array `value` at its index; a missing value in "
                          "either gives NoValue, and values past the end of the array `value` stay as they are."));
    c.method<"addArray(value() as double)">(
        addArray,
        tag("add1") | doc("Adds to each value the element of `value` at its index; a missing value in either gives "
                          "NoValue, and values past the end of `value` stay as they are."));
    c.method<"addValue(value as double)">(
        &ArrayMath::addValue,
        tag("add2") | doc("Adds `value` to each value; a missing value, or a missing `value`, gives NoValue."));
    c.method<"addArray(value as QlpArrayXRV)">(
        [](ArrayMath& a, Object<ArrayMath> b) { a.addArray(operand(b)); },
        tag("add3") | doc("Adds to each value the element of the array `value` at its index; a missing value in either "
                          "gives NoValue, and values past the end of the array `value` stay as they are."));
    c.method<"mulArray(value() as double)">(
        &ArrayMath::mulArray,
        tag("mul1") | doc("Multiplies each value by the element of `value` at its index; a missing value in either "
                          "gives NoValue, and values past the end of `value` stay as they are."));
    c.method<"mulValue(value as double)">(
        &ArrayMath::mulValue,
        tag("mul2") | doc("Multiplies each value by `value`; a missing value, or a missing `value`, gives NoValue."));
    c.method<"mulArray(value as QlpArrayXRV)">(
        [](ArrayMath& a, Object<ArrayMath> b) { a.mulArray(operand(b)); },
        tag("mul3") | doc("Multiplies each value by the element of the array `value` at its index; a missing value in "
                          "either gives NoValue, and values past the end of the array `value` stay as they are."));
    c.method<"divArray(value() as double)">(
        &ArrayMath::divArray,
        tag("div1") | doc("Divides each value by the element of `value` at its index; a missing value in either gives "
                          "NoValue, and values past the end of `value` stay as they are. A division by 0 gives "
                          "infinity, or NaN for 0 / 0."));
    c.method<"divValue(value as double)">(
        &ArrayMath::divValue,
        tag("div2") | doc("Divides each value by `value`; a missing value, or a missing `value`, gives NoValue, and 0 "
                          "gives infinity, or NaN for 0 / 0."));
    c.method<"divArray(value as QlpArrayXRV)">(
        [](ArrayMath& a, Object<ArrayMath> b) { a.divArray(operand(b)); },
        tag("div3") | doc("Divides each value by the element of the array `value` at its index; a missing value in "
                          "either gives NoValue, and values past the end of the array `value` stay as they are. A "
                          "division by 0 gives infinity, or NaN for 0 / 0."));
    c.method<"financeDiv(values() as double, zeroByZeroValue as double)">(
        &ArrayMath::financeDiv,
        doc("Divides each value by the element of `values` at its index, as divArray does, except that 0 "
            "/ 0 gives `zeroByZeroValue` and any other value by 0 gives NoValue (1.7e308)."));
    c.method<"abs">(&ArrayMath::abs, tag("abs_") | doc("Makes each value positive; missing values stay missing."));
    c.method<"replace(a as double, b as double)">(
        &ArrayMath::replace,
        doc("Sets each value that equals `a` to `b`; NoValue (1.7e308) or NaN as `a` stands for the "
            "missing values, and as `b` makes the values missing."));
}

void declareTransformations(Builder& c) {
    c.method<"shift(offset as integer = 1)">(
        [](ArrayMath& a, int offset) { a.shift(offset, NoValue); },
        tag("shift1") |
            doc("Replaces each value by the one `offset` values before it, passing over missing values; the "
                "first `offset` positions become NoValue (1.7e308). An `offset` below 1 changes nothing."));
    c.method<"shift(offset as integer, fillValue as double)">(
        &ArrayMath::shift,
        tag("shift2") |
            doc("Replaces each value by the one `offset` values before it, passing over missing values; the "
                "first `offset` positions take `fillValue`. An `offset` below 1 changes nothing."));
    c.method<"insert(value() as double, insertPoint as integer = -1)">(
        with<DoubleArray, int>(&ArrayMath::insert),
        tag("insert1") |
            doc("Inserts the values of `value` before position `insertPoint`; -1, or a point past the end, "
                "appends them. A NaN becomes NoValue (1.7e308)."));
    c.method<"insert(value as double, len as integer, insertPoint as integer = -1)">(
        with<double, int, int>(&ArrayMath::insert),
        tag("insert2") |
            doc("Inserts `len` copies of `value` before position `insertPoint`; -1, or a point past the end, "
                "appends them."));
    c.method<"trim(startIndex as integer = 0, len as integer = -1)">(
        &ArrayMath::trim,
        doc("Keeps `len` values from position `startIndex` on, and drops the rest. `len`: -1 keeps all to "
            "the end."));
    c.method<"delta(offset as integer = 1)">(
        &ArrayMath::delta,
        doc("Replaces each value by its difference from the value `offset` values before it, passing over "
            "missing values; the first `offset` values become NoValue (1.7e308). An `offset` below 1 "
            "changes nothing."));
    c.method<"rate(offset as integer = 1)">(
        &ArrayMath::rate,
        doc("Replaces each value by its ratio to the value `offset` values before it, passing over "
            "missing values; the first `offset` values become NoValue (1.7e308), and a ratio to 0 gives 1 "
            "for 0 and NoValue otherwise."));
    c.method<"acc">(&ArrayMath::acc,
                    doc("Replaces each value by the running total up to it; missing values stay missing and add "
                        "nothing."));
    c.method<"expAvg(smoothingFactor as double)">(
        &ArrayMath::expAvg,
        doc("Replaces the values by their exponential moving average: from the first value on, each "
            "becomes (1 - `smoothingFactor`) x the previous average + `smoothingFactor` x the value; "
            "missing values stay missing. 2 / (n + 1) gives the usual average over n values."));
    c.method<"movAvg(interval as integer)">(
        &ArrayMath::movAvg,
        doc("Replaces each value by the mean of the last `interval` values. The window passes over "
            "missing values; an element whose window is not yet full becomes NoValue, and an `interval` "
            "below 2 changes nothing."));
    c.method<"movMed(interval as integer)">(
        &ArrayMath::movMed,
        doc("Replaces each value by the median of the last `interval` values. The window passes over "
            "missing values; an element whose window is not yet full becomes NoValue, and an `interval` "
            "below 2 changes nothing."));
    c.method<"movMax(interval as integer)">(
        &ArrayMath::movMax,
        doc("Replaces each value by the largest of the last `interval` values. The window passes over "
            "missing values; an element whose window is not yet full becomes NoValue, and an `interval` "
            "below 2 changes nothing."));
    c.method<"movMin(interval as integer)">(
        &ArrayMath::movMin,
        doc("Replaces each value by the smallest of the last `interval` values. The window passes over "
            "missing values; an element whose window is not yet full becomes NoValue, and an `interval` "
            "below 2 changes nothing."));
    c.method<"movStdDev(interval as integer)">(
        &ArrayMath::movStdDev,
        doc("Replaces each value by the standard deviation (of the population) of the last `interval` "
            "values. The window passes over missing values; an element whose window is not yet full "
            "becomes NoValue, and an `interval` below 2 changes nothing."));
    c.method<"movPercentile(interval as integer, percentile as double)">(
        &ArrayMath::movPercentile,
        doc("Replaces each value by the `percentile` (0 to 100) of the last `interval` values, "
            "interpolated between them. The window passes over missing values; an element whose window is "
            "not yet full becomes NoValue, and an `interval` below 2 changes nothing."));
    c.method<"movCorr(interval as integer, value() as double)">(
        &ArrayMath::movCorr,
        doc("Replaces each value by the correlation of the last `interval` values with the elements of "
            "`value` at the same indices; an empty `value` stands for the positions 0, 1, 2 and so on. "
            "Values where either is missing, and past the end of `value`, become NoValue (1.7e308)."));
    c.method<"lowess(smoothness as double = 0.25, iteration as integer = 0)">(
        with<double, int>(&ArrayMath::lowess),
        doc("Replaces the values by a LOWESS curve, with the positions 0, 1, 2 and so on as x. "
            "`smoothness`: the fraction of the values (0 to 1) that each local fit uses; `iteration`: "
            "robustness passes, 0 to 50."));
    c.method<"lowess(values() as double, smoothness as double = 0.25, iteration as integer = 0)">(
        with<DoubleArray, double, int>(&ArrayMath::lowess),
        tag("lowess2") |
            doc("Replaces the values by a LOWESS curve, with `values` as x, which must ascend. `smoothness`: "
                "the fraction of the points (0 to 1) that each local fit uses; `iteration`: robustness "
                "passes, 0 to 50. Values where either is missing, and past the end of `values`, become "
                "NoValue (1.7e308)."));
}

void declareResults(Builder& c) {
    c.method<"percentile(p as double) as double">(
        &ArrayMath::percentile,
        doc("Returns the `p`-th percentile (0 to 100) of the values present, interpolated between them; 0 "
            "when there are none."));
    c.method<"maxIndex as integer">(&ArrayMath::maxIndex,
                                    doc("Returns the index of the first largest value, or -1 when there is none."));
    c.method<"minIndex as integer">(&ArrayMath::minIndex,
                                    doc("Returns the index of the first smallest value, or -1 when there is none."));
    c.method<"max as double">(
        &ArrayMath::max, tag("maxValue") | doc("Returns the largest value present, or -1.7e308 when there is none."));
    c.method<"min as double">(
        &ArrayMath::min,
        tag("minValue") | doc("Returns the smallest value present, or NoValue (1.7e308) when there is none."));
    c.method<"med as double">(&ArrayMath::med, doc("Returns the median of the values present; 0 when there are none."));
    c.method<"sum as double">(&ArrayMath::sum, doc("Returns the sum of the values present; 0 when there are none."));
    c.method<"avg as double">(&ArrayMath::avg, doc("Returns the mean of the values present; 0 when there are none."));
    c.method<"stdDev as double">(
        &ArrayMath::stdDev,
        doc("Returns the standard deviation (of the population) of the values present; 0 when there are "
            "none."));
    c.method<"aggregate(srcArray() as double, aggregateMethod as integer, param as double = 50.0) as QlpArrayXRV">(
        aggregate<NewArrayMathXRV>,
        doc("Returns `srcArray` reduced group by group, a group starting at each value of this array that "
            "is not NoValue (as a selectStartOf... method leaves them), or Nil when there is nothing. "
            "`aggregateMethod`: QlpBaseChartXRV.kAggregateSum, kAggregateAvg and their kin; `param`: the "
            "percentile of kAggregatePercentile."));
    c.method<"aggregateValues(srcArray() as double, aggregateMethod as integer, param as double = 50.0) as double()">(
        aggregate<toHostArray>, doc("Returns `srcArray` reduced group by group as aggregate does, as a Double array."));

    c.method<"Values as double()">([](ArrayMath& a) { return toHostArray(a.result()); },
                                   doc("Returns a copy of the values as a Double array."));
    c.method<"result as memoryblock">(
        [](ArrayMath& a) {
            const DoubleArray values = a.result();
            return REALBuildMemoryblock({reinterpret_cast<const char*>(values.data), values.size() * sizeof(double)});
        },
        doc("Returns a copy of the values as a MemoryBlock of 8-byte doubles."));
    c.method<"count as integer">([](ArrayMath& a) { return a.result().len; }, doc("Returns the number of values."));
    c.method<"getvalue(index as integer) as double">(
        [](ArrayMath& a, int index) { return a.result().valueOr(index, 0); },
        doc("Returns the value at `index`, or 0 for an index outside the values."));
}

void declare(Builder& c) {
    declareConstructors(c);
    declareSelections(c);
    declareArithmetic(c);
    declareTransformations(c);
    declareResults(c);
}

const HostClass kClass("QlpArrayXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
