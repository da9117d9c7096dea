/*
 * Resolves template names such as "dsField2" to one cell of the caller's columns and puts that
 * cell into the current field of a label. The name becomes a column and a row, both are checked
 * against the stored sizes, and the kind of column then decides the path: a text goes in as it is,
 * a number is formatted first. The columns keep the order in which they were added, and that order
 * is the N in the names.
 */
#include "engine/text/format/extra_field.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/base/calendar.h"
#include "engine/text/format/label_template.h"

namespace qlx {
namespace {

struct CellAddress {
    // 64 bits wide because "dsdiFieldN" adds the data set to N: 2147483647 + 1 must stay a large
    // index that `elementAt` rejects, not overflow an int.
    std::int64_t column = 0;
    int row = 0;
};

std::optional<CellAddress> parseReference(TextArg name, int dataSet, int dataItem) {
    // Both failure codes of `matchIndexedField` are negative, so a bare "field" without a number
    // also falls through to nullopt.
    if (const int n = matchIndexedField(name, "dsField"); n >= 0) return CellAddress{n, dataSet};
    if (const int n = matchIndexedField(name, "diField"); n >= 0) return CellAddress{n, dataItem};
    if (const int n = matchIndexedField(name, "field"); n >= 0) return CellAddress{n, dataItem};
    // With data set 2 and data item 5, "dsdiField1" is row 5 of column 3.
    if (const int n = matchIndexedField(name, "dsdiField"); n >= 0) {
        return CellAddress{std::int64_t{n} + dataSet, dataItem};
    }
    return std::nullopt;
}

template <class T>
const T* elementAt(const std::vector<T>& values, std::int64_t index) {
    return index >= 0 && index < std::ssize(values) ? &values[static_cast<std::size_t>(index)] : nullptr;
}

/// Without a format, a number that looks like a date is shown as one.
TextArg numberFormat(const std::string& fieldFormat, double value) {
    // Inside an arithmetic field the format begins with the plain number marker and is not empty,
    // so a date stays a number there.
    if (!fieldFormat.empty() || !isDateValue(value)) return fieldFormat;
    return std::fmod(value, kSecondsPerDay) == 0 ? "mmm dd, yyyy" : "mmm dd, yyyy hh:nn:ss";
}

}  // namespace

void addExtraFieldNumbers(ExtraFields& columns, DoubleArray numbers) {
    columns.emplace_back(numbers.toVector());
}

void addExtraFieldTexts(ExtraFields& columns, StringArray texts) {
    std::vector<std::string> column;
    for (const char* text : texts) column.emplace_back(TextArg(text));
    columns.emplace_back(std::move(column));
}

bool formatExtraField(const ExtraFields& columns, LabelTemplate& label, const ValueFormatter& formatter, int dataSet,
                      int dataItem, TextArg name) {
    const std::optional<CellAddress> address = parseReference(name, dataSet, dataItem);
    const ExtraField* column = address ? elementAt(columns, address->column) : nullptr;
    if (!column) return false;

    if (const auto* texts = std::get_if<std::vector<std::string>>(column)) {
        const std::string* text = elementAt(*texts, address->row);
        label.setFieldValue(text ? TextArg(*text) : TextArg());
    } else if (const double* number = elementAt(std::get<std::vector<double>>(*column), address->row)) {
        // For a missing row no branch runs and the field stays as written, yet the result is true
        // because the column exists.
        label.setFieldValue(formatValue(formatter, numberFormat(label.fieldFormat(), *number), *number));
    }
    return true;
}

}  // namespace qlx
