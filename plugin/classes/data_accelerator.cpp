// QlpDataAcceleratorXRV: reduces very long series for drawing.
#include "abc/data_accelerator.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "abc/array_math.h"
#include "engine/base/numeric.h"
#include "plugin/runtime/array_object.h"
#include "plugin/runtime/class_builder.h"
#include "plugin/runtime/host_arrays.h"

namespace qlx::plugin {

/// A `Double` array itself, rather than its values. Null for nil.
struct DoubleSource {
    HostArray array;
};

template <>
struct Parameter<DoubleSource> : ParameterOf<DoubleSource, Conversion::Storage> {
    static DoubleSource from(const Argument& a) { return {a.source}; }
};

namespace {

/// A host array or a calculator, kept alive so that what the program appends to it can be read later.
class Source {
public:
    Source() = default;
    Source(DoubleSource values) : object_(ObjectRef::share(values.array)) {}
    Source(Object<abc::ArrayMath> calculator)
        : object_(ObjectRef::share(calculator.hostObject())), calculator_(calculator) {}

    int count() const { return calculator_.isNil() ? arrayLength(object_.get()) : valuesOf(calculator_).len; }

    /// Appends its values to those that `copy` has, up to `end`, which is at most its count.
    void appendTo(std::vector<double>& copy, int end) const {
        const auto* const packed = calculator_.isNil() ? static_cast<const double*>(DirectArrayData(object_.get()))
                                                       : valuesOf(calculator_).data;
        for (int i = countOf(copy); i < end; ++i)
            copy.push_back(packed ? packed[i] : REALGetArrayValueDouble(object_.get(), i));
    }

private:
    ObjectRef object_;
    AnyObject calculator_;
};

/// The engine reads its arrays whenever a chart is drawn, and the program may resize its own at any time. So the engine
/// gets copies, which `extendLength` brings up to date.
class Accelerator : public abc::DataAccelerator {
public:
    explicit Accelerator(const Source& xData) : DataAccelerator(nullptr, 0) { add("", xData); }

    /// The empty id is that of the x data.
    void add(const std::string& id, const Source& source) {
        Column& column = columns_[id];
        column.source = source;
        load(id, column, 0, source.count());
    }

    void extendTo(int len) {
        for (auto& [id, column] : columns_) {  // the x data comes first
            const int end = std::clamp(len, 0, column.source.count());
            load(id, column, end < countOf(column.values) ? 0 : countOf(column.values), end);
        }
    }

private:
    struct Column {
        Source source;
        std::vector<double> values;
    };

    /// Keeps the first values, and reads the others up to `end`.
    void load(const std::string& id, Column& column, int kept, int end) {
        if (column.values.capacity() < static_cast<std::size_t>(end)) {
            std::vector<double> roomier;
            roomier.reserve(std::max<std::size_t>(end, 2 * std::size_t(kept)));
            roomier.assign(column.values.begin(), column.values.begin() + kept);
            outgrown_[id].push_back(std::move(column.values));
            column.values = std::move(roomier);
        }
        column.values.resize(kept);
        column.source.appendTo(column.values, end);
        addDataSeries(id.c_str(), column.values.data(), end);
        outgrown_.erase(id);
    }

    std::map<std::string, Column> columns_;
    /// Buffers that the engine may read until it has been given the new ones, which can fail.
    std::map<std::string, std::vector<std::vector<double>>> outgrown_;
};

Source traced(const char* label, Source source) {
    if (Debugging) DebugTrace(label, source.count());
    return source;
}

void declare(ClassBuilder<Accelerator, abc::DataAccelerator>& c) {
    c.constructor<"Constructor(xData() as double)">(
        [](DoubleSource xData) { return std::make_unique<Accelerator>(traced("xDataLen", xData)); },
        tag("DataAcceleratorConstructor") |
            doc("Creates a data accelerator over a copy of the x values `xData`, which must ascend; it keeps "
                "`xData` so that extendLength can read values appended to it."));
    c.constructor<"Constructor(xData as QlpArrayXRV)">(
        [](Object<abc::ArrayMath> xData) { return std::make_unique<Accelerator>(traced("d.len", xData)); },
        tag("DataAcceleratorConstructorArrayMath") |
            doc("Creates a data accelerator over a copy of the values of the array calculator `xData`, which "
                "must ascend; it keeps `xData` so that extendLength can read values appended to it."));
    c.constructor<"Constructor">(
        [] { return std::make_unique<Accelerator>(Source()); },
        tag("DataAcceleratorConstructorEmpty") |
            doc("Creates a data accelerator without x values; addDataSeries with an empty id gives it some."));
    c.method<"addDataSeries(id as string, yData() as double)">(
        [](Accelerator& accelerator, const char* id, DoubleSource yData) {
            accelerator.add(id, traced("yDataLen", yData));
        },
        noHandleLine |
            doc("Adds a copy of the series `yData` under `id`, one value an x value, and reduces it for "
                "drawing; the accelerator keeps `yData` for extendLength. An empty `id` replaces the x values "
                "instead; NoValue (1.7e308) marks a missing value."));
    c.method<"addDataSeries(id as string, yData as QlpArrayXRV)">(
        [](Accelerator& accelerator, const char* id, Object<abc::ArrayMath> yData) {
            accelerator.add(id, traced("d.len", yData));
        },
        tag("addDataSeriesArrayMath") | noHandleLine |
            doc("Adds a copy of the values of the array calculator `yData` under `id`, one value an x value, "
                "and reduces it for drawing; the accelerator keeps `yData` for extendLength. An empty `id` "
                "replaces the x values instead."));
    c.method<"extendLength(len as Integer)">(
        &Accelerator::extendTo,
        noHandleLine |
            doc("Reads again the first `len` values of the x values and of each series, as far as each holds, "
                "so that values appended to their arrays are drawn too."));
    c.method<"setSubsetRange(xStart as double, xEnd as double, resolution as Integer = 0)">(
        &Accelerator::setSubsetRange,
        noHandleLine |
            doc("Sets the x range, from `xStart` to `xEnd`, that line layers drawn from the accelerator show. "
                "`resolution`: the pixels that the range is reduced for, 0 for the plot area's size; without "
                "a range every point is drawn."));
}

const HostClass kClass("QlpDataAcceleratorXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
