#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qlx {

class ValueFormatter;

/// The template that shows a number with the formatter's default precision.
inline constexpr std::string_view kDefaultNumberTemplate = "@";

/// The label of a value, with prefixes. The template may use the fields "value" and "tickInc".
std::string formatAxisValue(const ValueFormatter& formatter, double value, std::string_view format, double tickInc);

/// Counts the bytes of the labels that an axis makes at once, and refuses them with `RefusedAllocation` as they pass
/// `kMaxAxisLabelBytes`.
class AxisLabelBytes {
public:
    /// Passes the label on.
    std::string count(std::string label);

private:
    std::int64_t bytes_ = 0;
};

/// The decimals that tell the values apart, or -1 when each should get as many as it needs.
int labelPrecision(std::span<const double> values, bool logScale);

/// The shortest customary template that tells the chart times apart. `twoLines` puts the time under the date.
std::string_view defaultDateTemplate(std::span<const double> times, bool twoLines);

/// The format for a value on its own: a date, with the time unless `wholeDay`; empty for a number.
std::string_view standaloneFormat(double value, bool wholeDay);

}  // namespace qlx
