/*
 * Calls probe functions through the host and compares what they report with what was passed, to
 * pin down how numbers, pixels, text, paths, arrays, dates and exceptions cross between the host
 * and native code. Several tests restart the host with another version, an opaque array layout or
 * a withheld entry point, which forces the fallback paths. A restart applies to the calls that
 * follow it, so the order of steps within a test matters. Scaling, traces and object lifetimes are
 * checked through chart objects as well.
 */
#include <gmock/gmock.h>

#include "tests/plugin/probe_test.h"

namespace qlx::test {
namespace {

using namespace standin;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;
using Conversion = ProbeTest;

TEST_F(Conversion, ArgumentsArriveInRegistersAndOnTheStack) {
    // Ten arguments go in and twelve values come out: 16 and the text "a,b)" come from defaults.
    // The comma and bracket inside that text must not cut it short. The boolean arrives as 1.
    EXPECT_EQ(call("many", 1, 2.0, 3, 4, 5, 6, 7, 8, true, 10.0).asString(), "1;2;3;4;5;6;7;8;1;10;16;a,b)");
}

TEST_F(Conversion, IntegersAreCutTo32BitsAndComeBackSignExtended) {
    EXPECT_EQ(call("code", (1LL << 32) + 5).asInteger(), 5);
    // As a signed 32-bit number 0xFFFF0002 is 0xFFFF0002 - 2^32 = -65534, and the sign must
    // survive the way back to a 64-bit integer.
    EXPECT_EQ(call("code", 0xFFFF0002).asInteger(), -65534);
    EXPECT_EQ(call("code", standin::Color{0xFFFF0002}).asInteger(), -65534);
}

TEST_F(Conversion, PixelsFollowTheScaleFactor) {
    // Factors outside 1 to 100 are brought to the nearer end. The last case leaves 1.5 in force
    // for the calls that follow.
    for (const auto& [given, kept] : {std::pair{0.5, 1.0}, {250.0, 100.0}, {1.5, 1.5}}) {
        host.shared().set("ScaleFactor", given);
        EXPECT_EQ(host.shared().get("ScaleFactor").asDouble(), kept);
    }
    EXPECT_EQ(call("pixels", 3, 3, 3, 3).asString(), "4;4;4;4;");
    // The four parameters follow different rules. At 1.5 the first two turn -3 into -4, the third
    // leaves a negative value alone, and the largest integer passes through the fourth without
    // overflowing.
    EXPECT_EQ(call("pixels", -3, -3, -3, 0x7FFFFFFF).asString(), "-4;-4;-3;2147483647;");
    // Only the first argument is a pixel value: 0.5 * 1.5 - 1 = -0.25.
    EXPECT_EQ(call("sum", 0.5, -1).asDouble(), -0.25);

    host.shared().set("ScaleFactor", 2);
    const int twentyByForty = static_cast<int>(0xC00A0028);
    // The second parameter keeps exactly -1, though it scaled -3 above. The fourth holds two
    // packed sizes under its top bits: 5 and 20 become 10 and 40 separately, and the top bits
    // stay.
    EXPECT_EQ(call("pixels", -1, -1, -1, 0xC0050014).asString(), "-2;-1;-1;" + std::to_string(twentyByForty) + ";");
    const Value box = host.create("QlpBaseChartXRV", "c").call("layer").call("label");
    box.call("setWidth", 7, standin::Color{3});
    EXPECT_EQ(box.get("Width").asInteger(), 10);
}

TEST_F(Conversion, TextInAnyEncodingArrivesAsUtf8) {
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"\xC3\xA9", kUtf8}, {"\xE9", kWindowsLatin1}, {"\xE9", kIsoLatin1},    {"\xE9", kNoEncoding},
        {"\x8E", kMacRoman}, {"\xE9\0"s, kUtf16},      {"\xE9\0\0\0"s, kUtf32},
    };
    for (const HostSettings& settings : {HostSettings{}, {.version = 2011.0, .unterminatedStringData = true}}) {
        restart(settings);
        for (const auto& [bytes, encoding] : cases) {
            const Value result = call("texts", encodedString(bytes, encoding), "");
            // An empty second text arrives as null, while an empty first one, tried below, arrives
            // as an empty string.
            EXPECT_EQ(result.asString(), "[\xC3\xA9]null") << encoding;
            EXPECT_EQ(result.encoding(), kUtf8);
        }
        EXPECT_EQ(call("texts", "", encodedString("A\0"s, kUtf16)).asString(), "[][A]");
    }
    restart({.withheld = {"PluginGetStringData"}});
    // Without that entry point the accented Latin-1 letter arrives as empty text, while the plain
    // letter still gets through.
    EXPECT_EQ(call("texts", encodedString("\xE9", kIsoLatin1), encodedString("e", kMacRoman)).asString(), "[][e]");
}

TEST_F(Conversion, AByRefStringIsReplaced) {
    Value text = "before";
    call("answer", byRef(text));
    EXPECT_EQ(text.asString(), "\xC3\xA9");
}

TEST_F(Conversion, BytesPassUnchanged) {
    EXPECT_EQ(call("bytes", "abc").encoding(), kAscii);
    EXPECT_EQ(call("bytes", "\x89PNG").encoding(), kNoEncoding);
    EXPECT_EQ(call("bytes", "a\0b"s).asString(), "a\0b"s);
    EXPECT_TRUE(call("bytes", nullptr).isNil());

    restart({.withheld = {"PluginCallFunctionWithExceptionHandler"}});
    // The string literal suffix keeps the zero byte, so a conversion that stopped at a terminator
    // would lose the "b".
    EXPECT_EQ(call("bytes", memoryBlock("a\0b"s)).asString(), "a\0b"s);
    restart({.withheld = {"MemoryBlock.Constructor"}});
    EXPECT_EQ(raisedBy([&] { call("bytes", memoryBlock("abc")); }),
              "OutOfMemoryException: Failed to allocate a memoryblock with 3 bytes in size.");
}

TEST_F(Conversion, APathIsNeverNil) {
    EXPECT_EQ(call("path", folderItem("/\xC3\xA9.png")).asString(), "[/\xC3\xA9.png]");
    EXPECT_EQ(call("path", "a.png").asString(), "[a.png]");
    for (const Value& nothing : {Value(), folderItem("")}) {
        // A folder item with an empty path is refused just like nil; an empty string gets a
        // message of its own.
        EXPECT_EQ(raisedBy([&] { call("path", nothing); }), "NilObjectException: folderitem is nil");
    }
    EXPECT_EQ(raisedBy([&] { call("path", ""); }), "NilObjectException: file is empty");
}

TEST_F(Conversion, ArraysWorkInBothLayoutsAndThroughTheHost) {
    for (const HostSettings& settings : {HostSettings{}, {.version = 2020.02}, {.opaqueArrays = true}}) {
        restart(settings);
        const Value values = Doubles{1.5, -2};
        EXPECT_THAT(call("doubles", values).asDoubles(), ElementsAre(1.5, -2));
        // Native code sees the host's own storage unless arrays are opaque, when it has to work on
        // a copy. The count of 1 afterwards shows that no reference to the array is left behind.
        EXPECT_EQ(call("isInPlace", values, values).asBoolean(), !settings.opaqueArrays);
        EXPECT_EQ(values.referenceCount(), 1);
        EXPECT_TRUE(call("doubles", Doubles{}).isNil());
        EXPECT_TRUE(call("doubles", nullptr).isNil());

        EXPECT_THAT(call("ints", Integers{(1LL << 32) + 5, -1}).asIntegers(), ElementsAre(5, -1));
        EXPECT_THAT(call("ints", Colors{{0x336699}, {0xFFFFFFFF}}).asIntegers(), ElementsAre(0x336699, -1));
        EXPECT_EQ(call("strings", Strings{"a", ""}).asString(), "[a];[];");
        EXPECT_EQ(call("strings", Strings{}).asString(), "null");
        EXPECT_EQ(call("strings", arrayOf("FolderItem", {folderItem("a"), nullptr})).asString(), "[a];null;");

        const Value area = host.create("QlpDrawAreaXRV", "area");
        EXPECT_EQ(call("gather", area, nullptr).asString(), "1;same;same");
        EXPECT_EQ(area.referenceCount(), 1);
    }
}

TEST_F(Conversion, DatesBecomeChartTimes) {
    const double leapDay = 738944 * 86400.0 + 13 * 3600 + 45 * 60 + 30;
    EXPECT_THAT(call("doubles", arrayOf("Date", {date(2024, 2, 29, 13, 45, 30), nullptr})).asDoubles(),
                ElementsAre(leapDay, 1.7e308));
    // Chart time counts seconds from the first day of year 1, so the second day is 86400. Nil
    // elements and objects that are not dates become 1.7e308, which keeps the array's length.
    EXPECT_THAT(call("doubles", arrayOf("DateTime", {folderItem("x"), dateTime(1, 1, 2)})).asDoubles(),
                ElementsAre(1.7e308, 86400));
}

TEST_F(Conversion, NoExceptionReachesTheHostUntranslated) {
    const char* const expected[] = {
        "OutOfMemoryException: Failed to allocate memory: ",
        "OutOfBoundsException: C++ reports range error: r",
        "OutOfBoundsException: C++ reports range error: o",
        "OutOfBoundsException: C++ reports overflow error.",
        "OutOfBoundsException: C++ reports underflow error: u",
        "IllegalCastException: C++ Illegal Cast Exception",
        "RuntimeException: C++ Exception: vector too long",
        "OutOfBoundsException: The parameter index to method Node is too big. Range is 0 to 2, but value is 5.",
        "OutOfBoundsException: The parameter ?  is too small. Range is 0 to 2, but value is -1.",
        "RuntimeException: Sorry, but there was an unnamed C++ Exception.",
    };
    // The number selects the exception thrown, so the expected texts must stay in the probe's
    // order; the cast error, for example, is number 5.
    for (int number = 0; const char* start : expected) {
        EXPECT_THAT(raisedBy([&] { call("throwNumber", number++); }), StartsWith(start));
    }
    restart({.withheld = {"IllegalCastException"}});
    EXPECT_THAT(raisedBy([&] { call("throwNumber", 5); }), StartsWith("RuntimeException: C++ Illegal Cast"));
    restart({.withheld = {"PluginNewInstance"}});
    // With no means to create an exception object nothing can be raised, yet the C++ exception
    // still must not escape: the call returns 0.
    EXPECT_EQ(call("throwNumber", 5).asDouble(), 0);
}

TEST_F(Conversion, TheTraceShowsTagsHandlesAndRefusals) {
    const Value chart = host.create("QlpBaseChartXRV", "c");
    const Value box = chart.call("layer").call("label");
    // Handle values differ from run to run, so only the start of those entries is matched.
    const auto handle = StartsWith("handle ");
    host.startTrace();
    box.call("setWidth", 1);
    box.call("setWidth", standin::Color{1});
    chart.call("layer");
    chart.get("xAxis");
    chart.get("xAxis");
    // raisedBy catches the refusal, so the trace goes on to the next call.
    raisedBy([&] { chart.call("use", nullptr); });
    raisedBy([&] { host.create("QlpTextBoxXRV").call("setWidth", 1); });
    EXPECT_THAT(host.stopTrace(),
                ElementsAre("setWidth", handle, "setWidthC", handle, handle, "xAxis", handle, StartsWith("return new "),
                            "xAxis", handle, StartsWith("return cached "), "use", handle, "d is nil", "setWidth",
                            handle, "RaiseNotInitialzed textbox"));

    host.startTrace();
    call("strings", arrayOf("FolderItem", {folderItem(std::string(5000, 'x'))}));
    // The entry is matched whole, so a long path is cut: of 5000 characters 4079 remain after the
    // five of "path ", 4084 in all.
    EXPECT_THAT(host.stopTrace(), testing::Contains("path " + std::string(4079, 'x')));
}

}  // namespace
}  // namespace qlx::test
