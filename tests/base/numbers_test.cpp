/*
 * Checks conversions from double to integers, number text in both directions, and a bounds-checked
 * byte reader. Rounding is tested against a table of literals, then by running the same inputs
 * once in a constant expression and once at run time and comparing the two. The text tests pin the
 * characters written and, when reading, how many characters were taken as well as the value. The
 * reader test is one sequence on a single reader, so its order matters: a failed read decides what
 * the later steps return.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/base/byte_reader.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

// Halves round towards positive infinity, not away from zero: 2.5 gives 3, but -2.5 gives -2.
TEST(Rounding, SaturatesAndTakesNaNForZero) {
    const struct {
        double value;
        int trunc, floor, ceil, round;
    } cases[] = {
        {2.5, 2, 2, 3, 3},
        {-2.5, -2, -3, -2, -2},
        {-3, -3, -3, -3, -3},
        {NAN, 0, 0, 0, 0},
        {2147483647.5, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {-INFINITY, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(truncToInt(c.value), c.trunc);
        EXPECT_EQ(floorToInt(c.value), c.floor);
        EXPECT_EQ(ceilToInt(c.value), c.ceil);
        EXPECT_EQ(roundToInt(c.value), c.round);
    }
    EXPECT_EQ(truncToInt64(NoValue), INT64_MAX);
}

// At run time the conversions take the processor's truncation where it holds; in a constant expression they compare
// with the range first. Both must agree, most of all beside the ends of the range.
constexpr double kEdgeValues[] = {0.0,           -0.0,         0.5,           -0.5,          0.49999999999999994,
                                  -1.5,          1e-300,       -1e-300,       2147483646.5,  2147483647.0,
                                  2147483647.5,  2147483648.0, -2147483647.5, -2147483648.0, -2147483648.5,
                                  -2147483649.0, 1e15,         -1e15,         NoValue,       -INFINITY,
                                  INFINITY,      NAN,          -NAN};
// Being constexpr, the table forces all four conversions down their compile-time path.
constexpr auto kEdgeResults = [] {
    std::array<std::array<int, 4>, std::size(kEdgeValues)> results{};
    for (std::size_t i = 0; i < std::size(kEdgeValues); ++i) {
        const double value = kEdgeValues[i];
        results[i] = {truncToInt(value), floorToInt(value), ceilToInt(value), roundToInt(value)};
    }
    return results;
}();

TEST(Rounding, AtRunTimeAsInConstantExpressions) {
    for (std::size_t i = 0; i < std::size(kEdgeValues); ++i) {
        // Through a volatile, so that the compiler cannot fold the calls.
        volatile double given = kEdgeValues[i];
        const double value = given;
        SCOPED_TRACE(value);
        const std::array<int, 4> atRunTime{truncToInt(value), floorToInt(value), ceilToInt(value), roundToInt(value)};
        EXPECT_EQ(atRunTime, kEdgeResults[i]);
    }
}

TEST(NumberText, WritesAsPrintfDoes) {
    EXPECT_EQ(NumberText::fixed(-1.255, 1).view(), "-1.3");
    EXPECT_EQ(NumberText::scientific(12345, 2).view(), "1.23e+04");
    EXPECT_EQ(NumberText::general(1234567).view(), "1.23457e+06");
    EXPECT_EQ(NumberText::hex(0xAB, 4, true).view(), "00AB");
    EXPECT_EQ(NumberText::trimmed(100.5, 3).view(), "100.5");
    EXPECT_EQ(NumberText::trimmed(100, 3).view(), "100");
    // Rounding to two places leaves only zeros, and the minus sign must go with them.
    EXPECT_EQ(NumberText::trimmed(-0.0001, 2).view(), "0");
    // The 311 characters are the sign, 309 digits before the point, and the point itself; the
    // requested precision is cut to the maximum.
    EXPECT_EQ(NumberText::fixed(-NoValue, INT_MAX).view().size(), 311u + NumberText::kMaxWrittenPrecision);
}

TEST(NumberText, ReadsAsStrtodDoes) {
    const struct {
        const char* text;
        double value;
        std::size_t length;
    } cases[] = {
        {" +2.5px", 2.5, 5}, {"-.5e1", -5, 5}, {"1e", 1, 1},  {"0x1.8", 1.5, 5},        {"0xg", 0, 1},    {"1,5", 1, 1},
        {"--1", 0, 0},       {"", 0, 0},       {"abc", 0, 0}, {"-1e999", -INFINITY, 6}, {"1e-999", 0, 6},
    };
    // The length counts leading blanks and the sign: " +2.5px" stops after 5 characters. An
    // exponent or 0x without digits is not consumed, so "1e" and "0xg" both take 1.
    for (const auto& c : cases) {
        EXPECT_EQ(scanDouble(c.text).value, c.value) << c.text;
        EXPECT_EQ(scanDouble(c.text).length, c.length) << c.text;
    }
    EXPECT_EQ(parseDouble(nullptr), 0);
    EXPECT_EQ(parseInt("-99999999999999999999999"), INT_MIN);
    EXPECT_EQ(scanInteger("0xFF8000", 16).value, 0xFF8000);
}

TEST(ByteReader, FailsForGoodAtTheEnd) {
    const std::uint8_t bytes[] = {1, 2, 3, 4, 5};
    ByteReader reader{Bytes(bytes)};
    EXPECT_EQ(reader.u16be(), 0x0102);
    EXPECT_EQ(reader.u16le(), 0x0403);
    EXPECT_TRUE(reader.slice(1, 4).ok());
    // In 64 bits 2 + UINT64_MAX wraps to 1, so a bounds check that adds the two would accept this
    // slice.
    EXPECT_FALSE(reader.slice(2, UINT64_MAX).ok());
    // One byte is left of five, too few for two, so the read gives 0.
    EXPECT_EQ(reader.u16be(), 0);
    // Seeking back does not clear the failure: the byte at 0 is 1, yet 0 is returned.
    EXPECT_EQ(reader.seek(0).u8(), 0);
    EXPECT_FALSE(reader.ok());
}

}  // namespace
}  // namespace qlx
