#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/base/arrays.h"
#include "engine/text/format/text_arg.h"

namespace qlx {

/// The number and date settings of a chart. What is unset here comes from the parent, else from the built-in
/// defaults: no thousands separator, ".", "-" and English abbreviations. The system locale is never consulted.
class ValueFormatter {
public:
    template <std::size_t N>
    using Names = std::array<std::string, N>;

    /// A separator or sign of this value is inherited.
    static constexpr char kInherit = '\xff';
    /// A separator or sign of this value is left out.
    static constexpr char kNone = '~';

    void setNumberFormat(char thousandsSeparator, char decimalPoint, char negativeSign);
    /// Sets the precision that "@" stands for (negative: automatic) and returns the previous one. Not inherited.
    int setDefaultPrecision(int precision);
    void setAMPM(const char* am, const char* pm);
    /// Sunday first. Entries that `names` lacks become empty.
    void setWeekDayNames(StringArray names);
    /// January first. Entries that `names` lacks become empty.
    void setMonthNames(StringArray names);
    /// `parent` may be null; it must outlive this formatter.
    void setParent(const ValueFormatter* parent) { parent_ = parent; }

    char getThousandsSeparator() const;
    char getDecimalPoint() const;
    char getNegativeSign() const;
    int getDefaultPrecision() const { return defaultPrecision_; }
    const Names<2>& getAmPmNames() const;
    const Names<7>& getWeekDayNames() const;
    const Names<12>& getMonthNames() const;

    /// The same as the free function.
    std::string formatValue(TextArg format, double value) const;

private:
    template <class T>
    const T& resolve(std::optional<T> ValueFormatter::*setting, const T& builtIn) const;

    std::optional<char> thousandsSeparator_;
    std::optional<char> decimalPoint_;
    std::optional<char> negativeSign_;
    int defaultPrecision_ = -1;
    std::optional<Names<2>> amPmNames_;
    std::optional<Names<7>> weekDayNames_;
    std::optional<Names<12>> monthNames_;
    const ValueFormatter* parent_ = nullptr;
};

/// No formatted value is longer than this many bytes.
inline constexpr std::size_t kMaxFormattedLength = 255;

/// A format that begins with any other letter is a date format.
inline constexpr std::string_view kNumberFormatLetters = "eEgGpP";

/// In front of a format, asks for a number that an arithmetic field can read back without loss.
inline constexpr char kPlainNumberMarker = '\x01';

/// Formats a number or, when `format` begins with a letter other than "eEgGpP", a chart time. `NoValue` gives "".
std::string formatValue(const ValueFormatter& formatter, TextArg format, double value);

/// The format is `[eEgGpP][digits or @][thousands separator[decimal point[negative sign[prefix]]]]`; in the last four
/// places "?" keeps the formatter's setting and "~" means none. `plain` is what `kPlainNumberMarker` asks for.
std::string formatNumber(const ValueFormatter& formatter, TextArg format, double value, bool plain = false);

/// The tokens are runs of y, m, M, d, h, n, s and f, "w" (weekday) and "a" (AM or PM, with a 12-hour clock). Quotes
/// and backslashes make literals.
std::string formatDateTime(const ValueFormatter& formatter, TextArg format, double value);

/// Whether `value`, as a chart time, lies from 1800-01-01 to 2200-01-01, both included.
bool isDateValue(double value);

}  // namespace qlx
