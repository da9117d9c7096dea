/*
 * Turns axis values into label texts and chooses formats for them. `formatAxisValue` yields raw
 * texts in which prefixes still have a meaning, so a formatted minus sign is escaped while the "-"
 * of a minor tick is not. `labelPrecision` and `defaultDateTemplate` look at a whole set of
 * values, so that its labels get one common form.
 */
#include "engine/chart/axis/label_text.h"

#include <algorithm>

#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"
#include "engine/chart/axis/label_map.h"
#include "engine/chart/scale/date_steps.h"
#include "engine/text/format/label_template.h"

namespace qlx {
namespace {

/// The decimals of a value, as far as four of them show.
int decimalsOfValue(double value) {
    constexpr int kMostDecimals = 4;
    constexpr int kUnit = 10000;
    // `floor` makes the fraction positive for negative values too. 2.25 gives 2500, whose two
    // trailing zeros leave 2 decimals; a fraction that rounds to 0 or to a whole unit needs none.
    int digits = roundToInt((value - std::floor(value)) * kUnit);
    if (digits < 1 || digits >= kUnit) return 0;
    int decimals = kMostDecimals;
    for (; digits % 10 == 0; digits /= 10) --decimals;
    return decimals;
}

/// The decimals that show a positive gap to three significant digits.
int decimalsOfGap(double gap) {
    // The gap must be positive for the logarithm. For 0.25 this is 1, and the three digits 250
    // need one decimal more, which makes 2.
    const int firstDigit = ceilToInt(-std::log10(gap));
    if (firstDigit < 0) return 0;
    const int digits = roundToInt(std::pow(10.0, firstDigit + 2) * gap);
    // Rounding may carry into a fourth digit: 0.9999 gives 1000, so it is treated as 1 and needs
    // no decimals.
    if (digits >= 1000) return firstDigit - 1;
    return firstDigit + (digits % 10 != 0 ? 2 : digits % 100 != 0 ? 1 : 0);
}

}  // namespace

std::string formatAxisValue(const ValueFormatter& formatter, double value, std::string_view format, double tickInc) {
    // Both special values are dealt with before any formatting, as they are not numbers to show.
    if (value == NoValue) return {};
    if (value == kMinorTickOnly) return "-";
    if (format == kDefaultNumberTemplate) return escapeMinusSign(formatter.formatValue(format, value), format);
    if (format.empty() || format == "{value}") return escapeMinusSign(formatter.formatValue({}, value), format);

    const auto fillField = [&](LabelTemplate& label, std::string_view name) {
        if (name == "value") label.setFieldNumber(formatter, value);
        if (name == "tickInc") label.setFieldNumber(formatter, tickInc);
    };
    return escapeMinusSign(expandTemplate(format, kAmpersandFields, formatter, fillField), format);
}

std::string AxisLabelBytes::count(std::string label) {
    // The total only grows, so one object has to count all labels of a set for the limit to hold
    // for them together.
    bytes_ += static_cast<std::int64_t>(label.size());
    refuseAbove<RefusedAllocation>({"A set of axis labels", bytes_, "bytes", kMaxAxisLabelBytes});
    return label;
}

int labelPrecision(std::span<const double> values, bool logScale) {
    constexpr int kAutomatic = -1;
    constexpr double kUnevenGaps = 9.9999;
    if (values.size() < 2) return kAutomatic;

    int decimals = decimalsOfValue(values[0]);
    double smallestGap = HUGE_VAL;
    double largestGap = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        decimals = std::max(decimals, decimalsOfValue(values[i]));
        const double gap = std::abs(values[i] - values[i - 1]);
        // Equal neighbours say nothing about precision and would break the logarithm; the negated
        // test skips NaN as well.
        if (!(gap > 0)) continue;
        smallestGap = std::min(smallestGap, gap);
        largestGap = std::max(largestGap, gap);
        // Values such as 1, 10 and 100 have gaps of 9 and 90. One precision would not suit them
        // all, so each gets its own; the limit just under 10 allows for rounding.
        if (logScale && largestGap > kUnevenGaps * smallestGap) return kAutomatic;
        decimals = std::max(decimals, decimalsOfGap(gap));
    }
    return decimals;
}

std::string_view defaultDateTemplate(std::span<const double> times, bool twoLines) {
    bool monthStarts = true;
    bool inJanuary = true;
    for (const double time : times) {
        const CalendarTime date = calendarOf(time);
        if (date.getHour() != 0) return twoLines ? "{value|mm/dd/yy\nhh:nn:ss}" : "{value|mm/dd/yy hh:nn:ss}";
        monthStarts &= date.getDay() == 1;
        inJanuary &= date.getMonth() == 1;
    }
    // January counts only when all times are first days of a month: 1 February and 1 March give
    // month and year. An empty set gives the year alone.
    if (!monthStarts) return "{value|mm/dd/yyyy}";
    return inJanuary ? "{value|yyyy}" : "{value|mm/yyyy}";
}

std::string_view standaloneFormat(double value, bool wholeDay) {
    if (!isDateValue(value)) return {};
    return wholeDay ? "mmm dd, yyyy" : "mmm dd, yyyy hh:nn:ss";
}

}  // namespace qlx
