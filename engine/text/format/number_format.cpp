/*
 * Turns a double into text by a compact format: a letter, a precision, then single symbols for
 * thousands separator, decimal point, minus sign and prefix. `parseFormat` fills these from the
 * text and the formatter's settings, and `chooseNotation` decides between plain and exponent form.
 * `splitAndRound` must run before `fractionDigits`, because it settles carries and may change the
 * number of decimals. All of this works on the magnitude; the sign is added last, once it is known
 * whether a nonzero digit shows.
 */
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/base/limits.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/text/format/value_formatter.h"

namespace qlx {
namespace {

// Any negative precision means automatic, so code may pass `precision - 1` without a special case.
constexpr int kAutomatic = -1;
constexpr int kAutomaticDecimals = 6;
constexpr int kDefaultDecimals = 3;
constexpr int kDefaultSignificantDigits = 4;
constexpr int kLosslessDecimals = 18;
constexpr double kLargestPlainInteger = 1e25;

/// A parsed number format. A separator or sign of '\0' is left out.
struct NumberFormat {
    char letter = '\0';
    int precision = kAutomatic;
    char thousandsSeparator = '\0';
    char decimalPoint = '.';
    char negativeSign = '-';
    std::string_view prefix;
};

/// How one magnitude is written: `mantissa` with `decimals` places, then the exponent if there is a letter for it.
struct Notation {
    double mantissa = 0;
    int decimals = kAutomatic;
    bool trimZeros = false;
    char exponentLetter = '\0';
    int exponent = 0;
};

struct Digits {
    double whole = 0;
    double fraction = 0;
};

int takePrecision(std::string_view& format, const ValueFormatter& formatter) {
    if (format.starts_with('@')) {
        format.remove_prefix(1);
        return std::clamp(formatter.getDefaultPrecision(), kAutomatic, kMaxFormatPrecision);
    }
    int precision = kAutomatic;
    for (; !format.empty() && format.front() >= '0' && format.front() <= '9'; format.remove_prefix(1)) {
        // Capped after every digit, so a long run of digits cannot overflow. The maximum with 0
        // replaces the automatic -1 at the first digit; without digits the precision stays
        // automatic.
        precision = std::min(std::max(precision, 0) * 10 + (format.front() - '0'), kMaxFormatPrecision);
    }
    return precision;
}

// Symbols are positional, and each call consumes one character. "?" keeps the formatter's setting,
// `kNone` leaves the symbol out, and an exhausted format keeps the setting too.
char takeSymbol(std::string_view& format, char setting) {
    if (!format.empty()) {
        if (format.front() != '?') setting = format.front();
        format.remove_prefix(1);
    }
    return setting == ValueFormatter::kNone ? '\0' : setting;
}

std::string_view firstCharacter(std::string_view text) {
    if (text.empty()) return {};
    constexpr int kLongestSequence = 6;
    // In UTF-8 the leading one bits of the first byte give the length of the sequence: 0xE2 has
    // three, so a euro sign is taken whole. ASCII has none and is raised to one byte.
    const int leadingOnes = std::countl_one(static_cast<unsigned char>(text.front()));
    return text.substr(0, static_cast<std::size_t>(std::clamp(leadingOnes, 1, kLongestSequence)));
}

NumberFormat parseFormat(std::string_view text, const ValueFormatter& formatter, bool plain) {
    NumberFormat format;
    if (!text.empty() && kNumberFormatLetters.find(text.front()) != std::string_view::npos) {
        format.letter = text.front();
        text.remove_prefix(1);
    }
    format.precision = takePrecision(text, formatter);
    // These three calls must keep this order, since each takes the next character. A plain number
    // ignores the formatter's separator and decimal point, though the format itself can still name
    // others.
    format.thousandsSeparator = takeSymbol(text, plain ? '\0' : formatter.getThousandsSeparator());
    format.decimalPoint = takeSymbol(text, plain ? '.' : formatter.getDecimalPoint());
    format.negativeSign = takeSymbol(text, formatter.getNegativeSign());
    if (!text.starts_with('?') && !text.starts_with(ValueFormatter::kNone)) format.prefix = firstCharacter(text);
    return format;
}

Notation scientific(double magnitude, int exponent, char letter, int decimals) {
    // The powers of ten below the normal range lose digits, so tiny values are lifted out of it first.
    constexpr int kTinyExponent = -300;
    constexpr int kLift = 100;
    // For exponent -310 this computes magnitude * 1e100 / 1e-210, and both powers are in the
    // normal range.
    const double mantissa = exponent < kTinyExponent
                                ? magnitude * std::pow(10.0, kLift) / std::pow(10.0, exponent + kLift)
                                : magnitude / std::pow(10.0, exponent);
    return {mantissa, decimals < 0 ? kDefaultDecimals : decimals, false, letter, exponent};
}

Notation general(double magnitude, int exponent, const NumberFormat& format) {
    const int significant = format.precision < 0 ? kDefaultSignificantDigits : format.precision;
    // Precision counts significant digits here: 1234.5 with precision 6 has exponent 3 and gets 6
    // - 3 - 1 = 2 decimals, shown as 1234.5 once the zero is trimmed.
    if (exponent > -kDefaultSignificantDigits && exponent < significant) {
        const int decimals =
            exponent < 0 ? std::max(kDefaultSignificantDigits, format.precision) : significant - exponent - 1;
        return {magnitude, decimals, true};
    }
    // One digit stands before the point, hence the minus 1. By default 123456 becomes 1.235e5 for
    // "g".
    Notation notation = scientific(magnitude, exponent, format.letter == 'g' ? 'e' : 'E', format.precision - 1);
    notation.trimZeros = true;
    return notation;
}

Notation chooseNotation(double magnitude, const NumberFormat& format, bool plain) {
    const bool isPlainInteger = magnitude == std::floor(magnitude) && magnitude <= kLargestPlainInteger;
    // Only a plain fraction or a very large plain number without a given precision goes on without
    // a letter; it ends in the default case, which keeps enough digits to read the value back.
    if (!format.letter && (!plain || format.precision >= 0 || isPlainInteger)) return {magnitude, format.precision};

    // The logarithm of 0 is minus infinity, so zero gets exponent 0.
    const int exponent = magnitude > 0 ? floorToInt(std::log10(magnitude)) : 0;
    switch (format.letter) {
        case 'e':
        case 'E': return scientific(magnitude, exponent, format.letter, format.precision);
        case 'g':
        case 'G': return general(magnitude, exponent, format);
        case 'p':
        case 'P': {
            const int precision = format.precision < 0 ? kDefaultDecimals : format.precision;
            // Digits before the point beyond the first use up the precision: 123.456 with
            // precision 4 has exponent 2, so 2 decimals remain and 123.46 is shown.
            return {magnitude, std::max(precision - std::max(exponent, 0), 0), true};
        }
        default: return scientific(magnitude, exponent, 'E', kLosslessDecimals);
    }
}

/// Splits the mantissa and carries a fraction that rounds up to 1. Other fractions are rounded as they are printed.
Digits splitAndRound(Notation& notation) {
    constexpr double kNoise = 1e-12;
    constexpr double kAlmostOne = 0.999999999999;
    constexpr double kNegligibleRatio = 1e8;
    constexpr double kAutomaticHalfUnit = 5e-7;

    const double whole = std::floor(notation.mantissa);
    const double fraction = notation.mantissa - whole;
    if (fraction > kAlmostOne) return {whole + 1, 0};
    if (fraction < kNoise) return {whole, 0};

    // Automatic precision drops a fraction that is tiny beside the whole part: 50000000.25 is
    // shown as 50000000.
    if (notation.decimals < 0 && fraction * kNegligibleRatio <= whole) notation.decimals = 0;
    const double halfUnit = notation.decimals < 0 ? kAutomaticHalfUnit : 0.5 * std::pow(10.0, -notation.decimals);
    // 2.996 with 2 decimals gives floor(3.001) = 3. Without the carry the fraction alone would
    // print as "1.00" and, cut at its point, leave 2.00.
    const double rounded = std::floor(notation.mantissa + halfUnit);
    return rounded == whole ? Digits{whole, fraction} : Digits{rounded, 0};
}

/// The digits after the point; empty when the point is left out too.
std::string fractionDigits(double fraction, const Notation& notation) {
    const bool trim = notation.trimZeros || notation.decimals < 0;
    if (notation.decimals == 0 || (trim && fraction == 0)) return {};
    std::string digits(NumberText::fixed(fraction, notation.decimals < 0 ? kAutomaticDecimals : notation.decimals));
    // Cuts "0.46" down to "46"; the whole part is printed separately.
    digits.erase(0, digits.find('.') + 1);
    if (trim) digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

void appendGrouped(std::string& out, double whole, char separator) {
    constexpr std::size_t kGroup = 3;
    const std::size_t start = out.size();
    out += NumberText::fixed(whole, 0);
    if (!separator) return;
    // Works from the right and stops at `start`, so a sign or prefix already in `out` is not
    // grouped. 1234567 becomes 1234,567 and then 1,234,567.
    for (std::size_t end = out.size(); end - start > kGroup; end -= kGroup) out.insert(end - kGroup, 1, separator);
}

void appendExponent(std::string& out, const Notation& notation) {
    out += notation.exponentLetter;
    // Notations with trimmed zeros also omit the plus: 1.5e7 for "g", but 1.500e+7 for "e".
    if (notation.exponent >= 0 && !notation.trimZeros) out += '+';
    out += NumberText::integer(notation.exponent);
}

}  // namespace

std::string formatNumber(const ValueFormatter& formatter, TextArg formatText, double value, bool plain) {
    if (value == NoValue) return {};
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";

    const NumberFormat format = parseFormat(formatText, formatter, plain);
    Notation notation = chooseNotation(std::abs(value), format, plain);
    Digits digits = splitAndRound(notation);
    // Rounding can lift the mantissa to 10: 99996 with "e" is 9.9996, which rounds to 10.000 and
    // becomes 1.000e+5.
    if (notation.exponentLetter && digits.whole == 10) {
        digits = {1, digits.fraction / 10};
        ++notation.exponent;
    }
    const std::string fraction = fractionDigits(digits.fraction, notation);
    // Tests the digits as printed, not the value, so -0.001 with 2 decimals shows 0.00 without a
    // minus.
    const bool showsZero = digits.whole == 0 && fraction.find_first_not_of('0') == std::string::npos;

    std::string out;
    if (value < 0 && !showsZero && format.negativeSign) out += format.negativeSign;
    out += format.prefix;
    appendGrouped(out, digits.whole, format.thousandsSeparator);
    if (!fraction.empty()) {
        // A point that was left out is still written before a fraction, or 1.5 would read as 15.
        out += format.decimalPoint ? format.decimalPoint : '.';
        out += fraction;
    }
    if (notation.exponentLetter) appendExponent(out, notation);
    if (out.size() > kMaxFormattedLength) out.resize(kMaxFormattedLength);
    return out;
}

}  // namespace qlx
