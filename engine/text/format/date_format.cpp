/*
 * Writes a date value, a count of seconds, as text by a format of letters, quoted text and escaped
 * characters. formatDateTime() goes over the format twice: once to learn whether an AM/PM mark
 * occurs, which changes how the hours are written, and once to hand each token to a DateWriter.
 * The writer works out the calendar fields a single time and takes the names from the formatter.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/ascii.h"
#include "engine/base/calendar.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/text/format/value_formatter.h"

namespace qlx {
namespace {

/// A token is only begun while the text leaves room for the longest number.
constexpr std::size_t kLastTokenStart = kMaxFormattedLength - 10;
constexpr int kFractionUnits = 10000;

/// One character of a format, or a run of one letter.
struct Token {
    char letter = '\0';
    int length = 1;
    bool isLiteral = false;
};

/// Splits a date format into tokens, taking away its quotes and backslashes.
class TokenReader {
public:
    explicit TokenReader(std::string_view format) : rest_(format) {}

    std::optional<Token> next() {
        while (!rest_.empty()) {
            const char c = take();
            // An escape works inside quotes too; a backslash at the very end is dropped.
            if (c == '\\') return rest_.empty() ? std::nullopt : std::optional(Token{take(), 1, true});
            // Only the same mark closes a quote, so "it's" in double quotes keeps its apostrophe.
            // A quote left open makes the rest literal.
            if (quote_ ? c == quote_ : c == '\'' || c == '"') {
                quote_ = quote_ ? '\0' : c;
                continue;
            }
            Token token{c, 1, quote_ != '\0'};
            // A longer run is split: "yyyyy" becomes "yyyy" and "y" and writes 2024 twice.
            for (; !token.isLiteral && token.length < longestRun(c) && rest_.starts_with(c); take()) ++token.length;
            return token;
        }
        return std::nullopt;
    }

private:
    static int longestRun(char letter) {
        if (letter == 'y') return 4;
        if (letter == 'm' || letter == 'M' || letter == 'f') return 3;
        return letter == 'd' || letter == 'h' || letter == 'n' || letter == 's' ? 2 : 1;
    }

    char take() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    std::string_view rest_;
    char quote_ = '\0';
};

bool usesTwelveHourClock(std::string_view format) {
    TokenReader reader(format);
    while (const std::optional<Token> token = reader.next()) {
        if (!token->isLiteral && token->letter == 'a') return true;
    }
    return false;
}

/// As "%0*d".
void appendPadded(std::string& out, int value, int width) {
    const NumberText digits = NumberText::integer(satAbs(value));
    if (value < 0) out += '-';
    // The sign takes one place of the width: -5 in 3 places is "-05". A number too long for the
    // width is written in full.
    out.append(static_cast<std::size_t>(std::max(width - (value < 0 ? 1 : 0) - countOf(digits.view()), 0)), '0');
    out += digits;
}

void appendUpperCasePrefix(std::string& out, std::string_view name, int characters) {
    for (const char c : name) {
        // Continuation bytes of UTF-8 go with the character before them and are not counted: two
        // characters of "März" are three bytes, "Mä".
        const bool continuesCharacter = (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
        if (!continuesCharacter && characters-- == 0) return;
        out += toUpperAscii(c);
    }
}

class DateWriter {
public:
    DateWriter(const ValueFormatter& formatter, double value, bool twelveHours)
        : formatter_(formatter),
          time_(CalendarTime::fromSeconds(truncToInt64(value))),
          fraction_(std::clamp(roundToInt((value - std::trunc(value)) * kFractionUnits), 0, kFractionUnits - 1)),
          hour_(twelveHours ? (time_.getHour() + 11) % 12 + 1 : time_.getHour()) {}

    void append(std::string& out, const Token& token) const {
        constexpr int kPowersOfTen[] = {1, 10, 100, 1000};
        const int length = token.length;
        // A literal goes to the default case, whatever its letter.
        switch (token.isLiteral ? '\0' : token.letter) {
            case 'y': {
                // Two or three letters keep the last digits: 2024 gives "24" and "024".
                const bool wholeYear = length == 1 || length == 4;
                return appendPadded(out, wholeYear ? time_.getYear() : time_.getYear() % kPowersOfTen[length], length);
            }
            case 'm':
                if (length < 3) return appendPadded(out, time_.getMonth(), length);
                out += monthName();
                return;
            case 'M': return appendUpperCasePrefix(out, monthName(), length);
            case 'd': return appendPadded(out, time_.getDay(), length);
            case 'h': return appendPadded(out, hour_, length);
            case 'n': return appendPadded(out, time_.getMinute(), length);
            case 's': return appendPadded(out, time_.getSecond(), length);
            // Cuts off instead of rounding: 0.256 is 2560 units, and "ff" writes 25.
            case 'f': return appendPadded(out, kPowersOfTen[length] * fraction_ / kFractionUnits, length);
            // Asks the 24-hour field, since `hour_` may no longer tell morning from afternoon.
            case 'a': out += formatter_.getAmPmNames()[time_.getHour() < 12 ? 0 : 1]; return;
            case 'w': out += formatter_.getWeekDayNames()[static_cast<std::size_t>(time_.dayOfWeek())]; return;
            default: out += token.letter;
        }
    }

private:
    const std::string& monthName() const {
        return formatter_.getMonthNames()[static_cast<std::size_t>(time_.getMonth() - 1)];
    }

    const ValueFormatter& formatter_;
    // Has to stay before `hour_`, whose initializer reads it.
    CalendarTime time_;
    int fraction_;
    int hour_;
};

}  // namespace

std::string formatDateTime(const ValueFormatter& formatter, TextArg format, double value) {
    if (value == NoValue) return {};
    const DateWriter writer(formatter, value, usesTwelveHourClock(format));
    TokenReader reader(format);
    std::string out;
    for (std::optional<Token> token; out.size() <= kLastTokenStart && (token = reader.next());) {
        writer.append(out, *token);
    }
    // A name begun within the limit can still run past it.
    if (out.size() > kMaxFormattedLength) out.resize(kMaxFormattedLength);
    return out;
}

bool isDateValue(double value) {
    return value >= kFirstLikelyDate && value <= kLastLikelyDate;
}

}  // namespace qlx
