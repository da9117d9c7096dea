#pragma once

#include <optional>
#include <span>
#include <vector>

namespace qlx {

/// The values with `NoValue` in place of those that a filter code (see `encodeFilter`) rejects. Nothing for a code that
/// is no filter.
std::optional<std::vector<double>> applyLabelFilter(int filter, std::span<const double> values);

/// Whether every value is a multiple of `step`. Steps of 30 and 360 days ask for the starts of months and of years.
bool alignCondition(std::span<const double> values, double step);

}  // namespace qlx
