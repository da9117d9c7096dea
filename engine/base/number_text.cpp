/*
 * Writes numbers with to_chars into a fixed buffer and reads them with from_chars, neither of
 * which looks at the locale. The scanners handle what from_chars does not: leading white space, a
 * plus sign, the "0x" prefix and values out of range. The parse functions keep only the scanned
 * value, so text without a number gives 0, and those that return an int saturate.
 */
#include "engine/base/number_text.h"

#include <algorithm>
#include <charconv>

#include "engine/base/arrays.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

int limitedPrecision(int precision) {
    return std::clamp(precision, 0, NumberText::kMaxWrittenPrecision);
}

/// What stands before the digits of a number.
struct Lead {
    std::size_t length = 0;
    bool negative = false;
};

// Takes at most one sign. Text of nothing but white space gives its full length, which leaves the
// callers no digits.
Lead scanLead(std::string_view text) {
    Lead lead{std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size())};
    if (lead.length < text.size() && (text[lead.length] == '+' || text[lead.length] == '-')) {
        lead.negative = text[lead.length++] == '-';
    }
    return lead;
}

// Asks for a digit after the "x", so that "0xg" is read as the number 0 that ends before the "x".
bool hasHexPrefix(std::string_view digits) {
    constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
    return digits.size() > 2 && (digits.starts_with("0x") || digits.starts_with("0X")) &&
           kHexDigits.find(digits[2]) != std::string_view::npos;
}

/// For a number that no double can hold: whether it is too large, rather than too small.
bool isTooLarge(std::string_view number, bool hex) {
    const std::size_t mark = number.find_first_of(hex ? "pP" : "eE");
    const std::string_view digits = number.substr(0, mark);
    const auto point = static_cast<double>(std::min(digits.find('.'), digits.size()));
    // The places from the first nonzero digit to the point: 1 for "1e400", so 1 + 400 is too
    // large; -3 for "0.001e-400", so -403 is too small. A hexadecimal digit counts as four, since
    // its exponent is a power of two.
    const double places = point - static_cast<double>(digits.find_first_not_of("0."));
    const double exponent = mark == std::string_view::npos ? 0 : parseInt(number.substr(mark + 1));
    return places * (hex ? 4 : 1) + exponent > 0;
}

}  // namespace

// The callers limit the precision first, so the text fits the buffer and the error of to_chars
// needs no test.
template <class... Args>
NumberText NumberText::write(Args... args) {
    NumberText text;
    text.size_ =
        static_cast<std::size_t>(std::to_chars(text.buffer_, std::end(text.buffer_), args...).ptr - text.buffer_);
    return text;
}

NumberText NumberText::integer(std::int64_t value) {
    return write(value);
}

NumberText NumberText::hex(std::uint64_t value, int minDigits, bool upperCase) {
    const char* const digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    NumberText text;
    // Digits come lowest first and are reversed afterwards: 10 with four digits is built as
    // "a000". The loop runs at least once, so zero gives "0".
    do {
        text.buffer_[text.size_++] = digits[value % 16];
        value /= 16;
    } while (value != 0 || static_cast<int>(text.size_) < limitedPrecision(minDigits));
    std::reverse(text.buffer_, text.buffer_ + text.size_);
    return text;
}

NumberText NumberText::fixed(double value, int decimals) {
    return write(value, std::chars_format::fixed, limitedPrecision(decimals));
}

NumberText NumberText::trimmed(double value, int maxDecimals) {
    NumberText text = fixed(value, maxDecimals);
    // Without decimals there is no point to stop at, and "100" would shrink to "1". With them,
    // "2.500" becomes "2.5" and "3.00" becomes "3".
    if (maxDecimals > 0 && std::isfinite(value)) {
        while (text.view().back() == '0') --text.size_;
        if (text.view().back() == '.') --text.size_;
    }
    // A small negative value gets here: -0.001 with two decimals is "-0.00", then "-0".
    if (text.view() == "-0") {
        text.buffer_[0] = '0';
        text.size_ = 1;
    }
    return text;
}

NumberText NumberText::scientific(double value, int decimals) {
    return write(value, std::chars_format::scientific, limitedPrecision(decimals));
}

NumberText NumberText::general(double value, int digits) {
    return write(value, std::chars_format::general, limitedPrecision(digits));
}

ScannedNumber<double> scanDouble(std::string_view text) {
    const Lead lead = scanLead(text);
    std::string_view digits = text.substr(lead.length);
    // from_chars would accept a minus sign of its own, and so a second sign as in "+-5".
    if (digits.empty() || digits.front() == '-') return {};
    const bool hex = hasHexPrefix(digits);
    if (hex) digits.remove_prefix(2);

    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              hex ? std::chars_format::hex : std::chars_format::general);
    if (error == std::errc::invalid_argument) return {};
    // from_chars leaves the value untouched when out of range, but still sets the end past the
    // whole number.
    if (error == std::errc::result_out_of_range) value = isTooLarge({digits.data(), end}, hex) ? HUGE_VAL : 0;
    // The length counts from the start of the text, with white space, sign and prefix: "  -2.5kg"
    // gives -2.5 and 6.
    return {lead.negative ? -value : value, static_cast<std::size_t>(end - text.data())};
}

ScannedNumber<std::int64_t> scanInteger(std::string_view text, int base) {
    const Lead lead = scanLead(text);
    std::string_view digits = text.substr(lead.length);
    if (digits.empty() || digits.front() == '-') return {};
    if (base == 16 && hasHexPrefix(digits)) digits.remove_prefix(2);

    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error == std::errc::invalid_argument) return {};
    // Negating this cannot overflow, so a negative number out of range gives -INT64_MAX.
    if (error == std::errc::result_out_of_range) value = INT64_MAX;
    return {lead.negative ? -value : value, static_cast<std::size_t>(end - text.data())};
}

double parseDouble(std::string_view text) {
    return scanDouble(text).value;
}

double parseDouble(const char* text) {
    return scanDouble(orEmpty(text)).value;
}

int parseInt(std::string_view text) {
    return saturate(scanInteger(text).value);
}

// The lead is skipped only to find the base; the scan takes the whole text, so "-0x10" gives -16.
// "010" gives 8, and "09" gives 0, as 9 is no octal digit.
int parseIntWithBasePrefix(std::string_view text) {
    const std::string_view digits = text.substr(scanLead(text).length);
    const int base = hasHexPrefix(digits) ? 16 : digits.starts_with('0') ? 8 : 10;
    return saturate(scanInteger(text, base).value);
}

}  // namespace qlx
