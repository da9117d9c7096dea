#include "engine/text/format/value_formatter.h"

#include <algorithm>
#include <utility>

#include "engine/base/process_wide.h"

namespace qlx {
namespace {

std::optional<char> unlessInherited(char setting) {
    return setting == ValueFormatter::kInherit ? std::nullopt : std::optional(setting);
}

template <std::size_t N>
ValueFormatter::Names<N> copyNames(StringArray names) {
    ValueFormatter::Names<N> table;
    std::size_t count = 0;
    for (const char* name : names) {
        if (count == N) break;
        table[count++] = TextArg(name);
    }
    return table;
}

bool isDateFormat(std::string_view format) {
    if (format.empty()) return false;
    const char first = format.front();
    const bool isLetter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
    return isLetter && kNumberFormatLetters.find(first) == std::string_view::npos;
}

}  // namespace

void ValueFormatter::setNumberFormat(char thousandsSeparator, char decimalPoint, char negativeSign) {
    thousandsSeparator_ = unlessInherited(thousandsSeparator);
    decimalPoint_ = unlessInherited(decimalPoint);
    negativeSign_ = unlessInherited(negativeSign);
}

int ValueFormatter::setDefaultPrecision(int precision) {
    return std::exchange(defaultPrecision_, precision);
}

void ValueFormatter::setAMPM(const char* am, const char* pm) {
    amPmNames_ = Names<2>{std::string(TextArg(am)), std::string(TextArg(pm))};
}

void ValueFormatter::setWeekDayNames(StringArray names) {
    weekDayNames_ = copyNames<7>(names);
}

void ValueFormatter::setMonthNames(StringArray names) {
    monthNames_ = copyNames<12>(names);
}

template <class T>
const T& ValueFormatter::resolve(std::optional<T> ValueFormatter::*setting, const T& builtIn) const {
    for (const ValueFormatter* formatter = this; formatter; formatter = formatter->parent_) {
        if (formatter->*setting) return *(formatter->*setting);
    }
    return builtIn;
}

char ValueFormatter::getThousandsSeparator() const {
    return resolve(&ValueFormatter::thousandsSeparator_, '\0');
}

char ValueFormatter::getDecimalPoint() const {
    return resolve(&ValueFormatter::decimalPoint_, '.');
}

char ValueFormatter::getNegativeSign() const {
    return resolve(&ValueFormatter::negativeSign_, '-');
}

const ValueFormatter::Names<2>& ValueFormatter::getAmPmNames() const {
    static const Names<2>& kEnglish = processWide<Names<2>>(Names<2>{"am", "pm"});
    return resolve(&ValueFormatter::amPmNames_, kEnglish);
}

const ValueFormatter::Names<7>& ValueFormatter::getWeekDayNames() const {
    static const Names<7>& kEnglish = processWide<Names<7>>(Names<7>{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});
    return resolve(&ValueFormatter::weekDayNames_, kEnglish);
}

const ValueFormatter::Names<12>& ValueFormatter::getMonthNames() const {
    static const Names<12>& kEnglish = processWide<Names<12>>(
        Names<12>{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
    return resolve(&ValueFormatter::monthNames_, kEnglish);
}

std::string ValueFormatter::formatValue(TextArg format, double value) const {
    return qlx::formatValue(*this, format, value);
}

std::string formatValue(const ValueFormatter& formatter, TextArg format, double value) {
    const bool plain = format.starts_with(kPlainNumberMarker);
    if (plain) format.remove_prefix(1);
    return isDateFormat(format) ? formatDateTime(formatter, format, value)
                                : formatNumber(formatter, format, value, plain);
}

}  // namespace qlx
