/*
 * Turns numbers and times into text through formatValue and compares the results with exact
 * strings. The rows of a table run through expectFormats with one formatter, so a test varies the
 * format strings, the formatter's settings or both. Times travel as a double count of seconds,
 * made by timeOf, because date and number formats share one value parameter. The last test
 * switches the locale of the whole process and has to put it back for whatever runs after it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "engine/base/calendar.h"
#include "engine/base/numeric.h"
#include "engine/text/format/json_writer.h"
#include "engine/text/format/label_template.h"

namespace qlx {
namespace {

struct FormatCase {
    const char* format;
    double value;
    const char* expected;
};

double timeOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return static_cast<double>(CalendarTime(year, month, day, hour, minute, second).toSeconds());
}

void expectFormats(const ValueFormatter& formatter, std::initializer_list<FormatCase> cases) {
    for (const FormatCase& c : cases) {
        EXPECT_EQ(formatValue(formatter, c.format, c.value), c.expected) << "format " << orEmpty(c.format);
    }
}

TEST(NumberFormat, FollowsTheGrammar) {
    // Rounding comes before the sign: -0.001 with two decimals is 0.00, without a minus. After the
    // digit come thousands separator, decimal point, sign and currency prefix, where ~ stands for
    // none, so -1234.5 loses its minus in the euro row. That row's expected text is split because
    // a hex escape swallows the hex digits after it.
    expectFormats({}, {{nullptr, 0.5, "0.5"},
                       {"", 2, "2"},
                       {"", 99.9999999, "100"},
                       {"", 123.00000001, "123"},
                       {"", -0.0000001, "0"},
                       {"2", 3.14159, "3.14"},
                       {"2", 2.999, "3.00"},
                       {"2", -0.001, "0.00"},
                       {"2,.", 1234567.891, "1,234,567.89"},
                       {"0,", 123456, "123,456"},
                       {"2,.-$", -1234.5, "-$1,234.50"},
                       {"2~.-$", 1234.5, "$1234.50"},
                       {"1.,~\xE2\x82\xACx", -1234.5,
                        "\xE2\x82\xAC"
                        "1.234,5"},
                       {"E", 12345.678, "1.235E+4"},
                       {"E2", 9.999, "1.00E+1"},
                       {"E", 0, "0.000E+0"},
                       {"e1", 4.9406564584124654e-324, "4.9e-324"},
                       {"G", 12345.678, "1.235E4"},
                       {"G", 0.012345, "0.0123"},
                       {"g", 1234.5678, "1235"},
                       {"G6", 0.012345, "0.012345"},
                       {"P", 1234.5, "1235"},
                       {"P", 0.012345, "0.012"},
                       {"2", NoValue, ""},
                       {"\x01", 0.5, "5.000000000000000000E-1"},
                       {"\x01", 12.5, "1.250000000000000000E+1"},
                       {"\x01", 3, "3"}});
}

TEST(NumberFormat, InheritsAllButThePrecision) {
    ValueFormatter parent, child;
    parent.setNumberFormat('.', ',', '_');
    parent.setDefaultPrecision(3);
    child.setParent(&parent);
    // The child takes both separators from the parent but not its precision: -1234.5 prints as
    // -1.234,5, while the parent prints three decimals.
    child.setNumberFormat(ValueFormatter::kInherit, ValueFormatter::kInherit, '-');
    expectFormats(child, {{"@", -1234.5, "-1.234,5"},
                          {"1?;", 1234.5, "1.234;5"},
                          {"\x01"
                           "1",
                           1234.5, "1234.5"}});
    expectFormats(parent, {{"@", -1234.5, "_1.234,500"}});
}

TEST(NumberFormat, CutsOverlongTexts) {
    // The number has 309 digits and 102 commas, 411 characters, enough to fill the limit.
    EXPECT_EQ(formatValue({}, "0,", 1.79e308).size(), kMaxFormattedLength);
    // This precision is too large for a 64-bit integer and must still end as zeros up to the
    // limit.
    EXPECT_EQ(formatValue({}, "99999999999999999999", 0.5), "0.5" + std::string(kMaxFormattedLength - 3, '0'));
}

TEST(DateFormat, FollowsTheGrammar) {
    const double day = timeOf(2024, 3, 5);
    // An unquoted a switches hours to the 12-hour clock, even inside a word: "at" prints pmt, and
    // hour 15 becomes 03. Quoted or escaped, it is plain text and 13 stays 13.
    expectFormats({}, {{"mmm dd, yyyy", day, "Mar 05, 2024"},
                       {"w m/d/y mmmm", day, "Tue 3/5/2024 Mar3"},
                       {"hh:nn a", timeOf(2024, 3, 5, 13, 7), "01:07 pm"},
                       {"h a", day, "12 am"},
                       {"hh:nn:ss 'a'\\a", timeOf(2024, 3, 5, 13, 7, 9), "13:07:09 aa"},
                       {"M MM MMM", day, "M MA MAR"},
                       {"yy yyy", timeOf(2009, 1, 1), "09 009"},
                       {"d \"d'd\" 'open d", day, "5 d'd open d"},
                       {"dd mmm yyyy at hh", timeOf(2024, 3, 5, 15), "05 Mar 2024 pmt 03"},
                       {"fff f\\", 0.1234, "123 1"},
                       {"w", -86400, "Sun"},
                       {"yyyy", NoValue, ""}});
}

TEST(DateFormat, UsesTheGivenNames) {
    // Names may be null or missing: April, beyond the array, prints nothing. MMM cuts by
    // character, not by byte, and leaves the ä small, so März becomes MäR.
    const char* months[] = {"J", nullptr, "M\xC3\xA4rz"};
    ValueFormatter formatter;
    formatter.setMonthNames(months);
    formatter.setAMPM("vorm.", nullptr);
    expectFormats(formatter,
                  {{"MMM a", timeOf(2024, 3, 5), "M\xC3\xA4R vorm."}, {"mmm.a", timeOf(2024, 4, 5, 13), "."}});
}

TEST(DateFormat, SurvivesAnyTime) {
    for (const double time : {1e308, -1e308, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_LE(formatValue({}, "w mmm MMM yyyy a fff" + std::string(400, 'w'), time).size(), kMaxFormattedLength);
    }
}

TEST(ValueFormat, IgnoresADecimalCommaLocale) {
    // Copied into a string because the next setlocale call may overwrite the returned buffer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "German")) {
        GTEST_SKIP() << "no German locale is installed";
    }
    // Without a decimal comma in force, the checks below would prove nothing.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    expectFormats({}, {{"2,.", 1234.5, "1,234.50"}, {"E", 0.25, "2.500E-1"}, {"w mmm", timeOf(2024, 3, 5), "Tue Mar"}});
    EXPECT_EQ(LabelTemplate("{=1.5*1.5}").evalExpressions({}), "2.25");
    JsonWriter json;
    json.elementDouble(0.5);
    EXPECT_EQ(json.text(), "0.5");
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace qlx
