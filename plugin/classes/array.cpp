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
    c.constructor<"Constructor">(newEmptyArray, tag("ArrayMathConstructor3"));
    c.constructor<"Constructor(data() as double)">([](DoubleArray data) { return std::make_unique<ArrayMath>(data); },
                                                   tag("ArrayMathConstructor"));
    c.constructor<"Constructor(a as QlpArrayXRV)">(
        [](Object<ArrayMath> a) { return std::make_unique<ArrayMath>(a.isNil() ? DoubleArray() : operand(a)); },
        tag("ArrayMathConstructor2"));
}

void declareSelections(Builder& c) {
    c.method<"selectStartOfSecond(majorTickStep as integer = 1, initialMargin as double = 0.1)">(
        &ArrayMath::selectStartOfSecond);
    c.method<"selectStartOfMinute(majorTickStep as integer = 1, initialMargin as double = 5.0)">(
        &ArrayMath::selectStartOfMinute);
    c.method<"selectStartOfHour(majorTickStep as integer = 1, initialMargin as double = 300.0)">(
        &ArrayMath::selectStartOfHour);
    c.method<"selectStartOfDay(majorTickStep as integer = 1, initialMargin as double = 10800.0)">(
        &ArrayMath::selectStartOfDay);
    c.method<"selectStartOfWeek(majorTickStep as integer = 1, initialMargin as double = 172800.0)">(
        &ArrayMath::selectStartOfWeek);
    c.method<"selectStartOfMonth(majorTickStep as integer = 1, initialMargin as double = 432000.0)">(
        &ArrayMath::selectStartOfMonth);
    c.method<"selectStartOfYear(majorTickStep as integer = 1, initialMargin as double = 5184000.0)">(
        &ArrayMath::selectStartOfYear);
    c.method<
        "selectRegularSpacing(majorTickStep as integer, minorTickStep as integer = 0, initialMargin as integer = 0)">(
        &ArrayMath::selectRegularSpacing);

    c.method<"selectGTZ">([](ArrayMath& a) { a.selectGTZ(DoubleArray(), 0); }, tag("selectGTZ0"));
    c.method<"selectGEZ">([](ArrayMath& a) { a.selectGEZ(DoubleArray(), 0); }, tag("selectGEZ0"));
    c.method<"selectLTZ">([](ArrayMath& a) { a.selectLTZ(DoubleArray(), 0); }, tag("selectLTZ0"));
    c.method<"selectLEZ">([](ArrayMath& a) { a.selectLEZ(DoubleArray(), 0); }, tag("selectLEZ0"));
    c.method<"selectEQZ">([](ArrayMath& a) { a.selectEQZ(DoubleArray(), 0); }, tag("selectEQZ0"));
    c.method<"selectNEZ">([](ArrayMath& a) { a.selectNEZ(DoubleArray(), 0); }, tag("selectNEZ0"));
    c.method<"selectGTZ(decisionArray() as double, fillValue as double = 0)">(&ArrayMath::selectGTZ, tag("selectGTZ1"));
    c.method<"selectGEZ(decisionArray() as double, fillValue as double = 0)">(&ArrayMath::selectGEZ, tag("selectGEZ1"));
    c.method<"selectLTZ(decisionArray() as double, fillValue as double = 0)">(&ArrayMath::selectLTZ, tag("selectLTZ1"));
    c.method<"selectLEZ(decisionArray() as double, fillValue as double = 0)">(&ArrayMath::selectLEZ, tag("selectLEZ1"));
    c.method<"selectEQZ(decisionArray() as double, fillValue as double = 0)">(&ArrayMath::selectEQZ, tag("selectEQZ1"));
    c.method<"selectNEZ(decisionArray() as double, fillValue as double = 0)">(&ArrayMath::selectNEZ, tag("selectNEZ1"));
}

void declareArithmetic(Builder& c) {
    c.method<"subArray(value() as double)">(&ArrayMath::subArray, tag("sub1"));
    c.method<"subValue(value as double)">(&ArrayMath::subValue, tag("sub2"));
    c.method<"subArray(value as QlpArrayXRV)">([](ArrayMath& a, Object<ArrayMath> b) { a.subArray(operand(b)); },
                                               tag("sub3"));
    c.method<"addArray(value() as double)">(addArray, tag("add1"));
    c.method<"addValue(value as double)">(&ArrayMath::addValue, tag("add2"));
    c.method<"addArray(value as QlpArrayXRV)">([](ArrayMath& a, Object<ArrayMath> b) { a.addArray(operand(b)); },
                                               tag("add3"));
    c.method<"mulArray(value() as double)">(&ArrayMath::mulArray, tag("mul1"));
    c.method<"mulValue(value as double)">(&ArrayMath::mulValue, tag("mul2"));
    c.method<"mulArray(value as QlpArrayXRV)">([](ArrayMath& a, Object<ArrayMath> b) { a.mulArray(operand(b)); },
                                               tag("mul3"));
    c.method<"divArray(value() as double)">(&ArrayMath::divArray, tag("div1"));
    c.method<"divValue(value as double)">(&ArrayMath::divValue, tag("div2"));
    c.method<"divArray(value as QlpArrayXRV)">([](ArrayMath& a, Object<ArrayMath> b) { a.divArray(operand(b)); },
                                               tag("div3"));
    c.method<"financeDiv(values() as double, zeroByZeroValue as double)">(&ArrayMath::financeDiv);
    c.method<"abs">(&ArrayMath::abs, tag("abs_"));
    c.method<"replace(a as double, b as double)">(&ArrayMath::replace);
}

void declareTransformations(Builder& c) {
    c.method<"shift(offset as integer = 1)">([](ArrayMath& a, int offset) { a.shift(offset, NoValue); }, tag("shift1"));
    c.method<"shift(offset as integer, fillValue as double)">(&ArrayMath::shift, tag("shift2"));
    c.method<"insert(value() as double, insertPoint as integer = -1)">(with<DoubleArray, int>(&ArrayMath::insert),
                                                                       tag("insert1"));
    c.method<"insert(value as double, len as integer, insertPoint as integer = -1)">(
        with<double, int, int>(&ArrayMath::insert), tag("insert2"));
    c.method<"trim(startIndex as integer = 0, len as integer = -1)">(&ArrayMath::trim);
    c.method<"delta(offset as integer = 1)">(&ArrayMath::delta);
    c.method<"rate(offset as integer = 1)">(&ArrayMath::rate);
    c.method<"acc">(&ArrayMath::acc);
    c.method<"expAvg(smoothingFactor as double)">(&ArrayMath::expAvg);
    c.method<"movAvg(interval as integer)">(&ArrayMath::movAvg);
    c.method<"movMed(interval as integer)">(&ArrayMath::movMed);
    c.method<"movMax(interval as integer)">(&ArrayMath::movMax);
    c.method<"movMin(interval as integer)">(&ArrayMath::movMin);
    c.method<"movStdDev(interval as integer)">(&ArrayMath::movStdDev);
    c.method<"movPercentile(interval as integer, percentile as double)">(&ArrayMath::movPercentile);
    c.method<"movCorr(interval as integer, value() as double)">(&ArrayMath::movCorr);
    c.method<"lowess(smoothness as double = 0.25, iteration as integer = 0)">(with<double, int>(&ArrayMath::lowess));
    c.method<"lowess(values() as double, smoothness as double = 0.25, iteration as integer = 0)">(
        with<DoubleArray, double, int>(&ArrayMath::lowess), tag("lowess2"));
}

void declareResults(Builder& c) {
    c.method<"percentile(p as double) as double">(&ArrayMath::percentile);
    c.method<"maxIndex as integer">(&ArrayMath::maxIndex);
    c.method<"minIndex as integer">(&ArrayMath::minIndex);
    c.method<"max as double">(&ArrayMath::max, tag("maxValue"));
    c.method<"min as double">(&ArrayMath::min, tag("minValue"));
    c.method<"med as double">(&ArrayMath::med);
    c.method<"sum as double">(&ArrayMath::sum);
    c.method<"avg as double">(&ArrayMath::avg);
    c.method<"stdDev as double">(&ArrayMath::stdDev);
    c.method<"aggregate(srcArray() as double, aggregateMethod as integer, param as double = 50.0) as QlpArrayXRV">(
        aggregate<NewArrayMathXRV>);
    c.method<"aggregateValues(srcArray() as double, aggregateMethod as integer, param as double = 50.0) as double()">(
        aggregate<toHostArray>);

    c.method<"Values as double()">([](ArrayMath& a) { return toHostArray(a.result()); });
    c.method<"result as memoryblock">([](ArrayMath& a) {
        const DoubleArray values = a.result();
        return REALBuildMemoryblock({reinterpret_cast<const char*>(values.data), values.size() * sizeof(double)});
    });
    c.method<"count as integer">([](ArrayMath& a) { return a.result().len; });
    c.method<"getvalue(index as integer) as double">(
        [](ArrayMath& a, int index) { return a.result().valueOr(index, 0); });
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
