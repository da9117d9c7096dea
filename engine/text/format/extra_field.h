#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/text/format/text_arg.h"

namespace qlx {

class LabelTemplate;
class ValueFormatter;

/// A column of the user's own numbers or texts that label templates can refer to.
using ExtraField = std::variant<std::vector<double>, std::vector<std::string>>;
using ExtraFields = std::vector<ExtraField>;

/// Appends a column that holds a copy of the array. A null text reads as empty.
void addExtraFieldNumbers(ExtraFields& columns, DoubleArray numbers);
void addExtraFieldTexts(ExtraFields& columns, StringArray texts);

/// Fills the current field of `label` when `name` refers to an existing column, and says whether it does:
/// "fieldN" and "diFieldN" are row `dataItem` of column N, "dsFieldN" is row `dataSet` of column N, and "dsdiFieldN" is
/// row `dataItem` of column N + `dataSet`. A missing row gives "" for texts and leaves the field as it is for numbers.
bool formatExtraField(const ExtraFields& columns, LabelTemplate& label, const ValueFormatter& formatter, int dataSet,
                      int dataItem, TextArg name);

}  // namespace qlx
