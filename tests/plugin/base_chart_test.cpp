#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>

#include "host/tables.h"
#include "tests/support/files.h"
#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// These texts are compared whole with what raisedBy returns, exception name and final full stop
// included, so a change of wording in the plugin has to be made here too.
constexpr const char* kNilFolderItem = "NilObjectException: folderitem is nil";
constexpr const char* kEmptyPath = "NilObjectException: path is empty";
constexpr const char* kNilDrawArea = "NilObjectException: DrawArea is nil.";

// Gives the tests the shared object, on which class-wide members and ScaleFactor are reached, and
// a small chart of 200 by 100 to work on.
class BaseChartClass : public HostTest {
protected:
    void TearDown() override {
        // Tests set the factor to 2 and do not restore it themselves, so it goes back to 1 here,
        // before the base class takes its own steps.
        shared.set("ScaleFactor", 1);
        HostTest::TearDown();
    }

    Value newChart() { return host.create("QlpXYChartXRV", 200, 100); }

    // The result is 64 bits wide, so a code with its top bit set, such as 0xFF010203, stays
    // positive and compares equal to the unsigned literal.
    template <class... Arguments>
    std::int64_t code(const char* method, const Arguments&... arguments) {
        return shared.call(method, arguments...).asInteger();
    }

    const Value shared = host.shared();
};

// Without the DateTime methods, the table has to end at the entry that comes just before them on a
// newer host, and that is this constructor.
TEST_F(BaseChartClass, AnOldHostsLastXYChartMethodIsTheColourConstructor) {
    restart({.version = 2019.01});
    EXPECT_THAT(host.classNamed("QlpXYChartXRV").methods.back().declaration,
                StartsWith("Constructor(width as integer, height as integer, bgcolor as color"));
}

// Hosts that cannot read DateTime declarations get a method count smaller by 14, so these must close the table. Each
// traces its tag and makes its layer.
TEST_F(BaseChartClass, TheXYChartsDateTimeLayersCloseItsMethodTable) {
    // The order is that of the method table: tags[i] belongs to the i-th of the last 14 methods. A
    // tag stands twice because two neighbouring overloads trace the same word.
    const char* const tags[] = {"addTrendLayerDate_DT",  "addTrendLayerDate_DT",  "addTrendLayer2Date_DT",
                                "addTrendLayer2Date_DT", "addAreaLayerDate_DT",   "addAreaLayerDate_DT",
                                "addVectorLayerDate_DT", "addVectorLayerDate_DT", "addScatterLayerDD_DT",
                                "addScatterLayerDD_DT",  "addScatterLayerDV_DT",  "addScatterLayerDV_DT",
                                "addScatterLayerVD_DT",  "addScatterLayerVD_DT"};

    // A copy, not a reference, because it is compared with the older host's table after the
    // restart below.
    const std::vector<Method> methods = host.classNamed("QlpXYChartXRV").methods;
    ASSERT_GE(methods.size(), std::size(tags));
    {
        // The chart and the array live in an inner block, so that they are released before the
        // host is restarted.
        const Value chart = newChart();
        const Value times = arrayOf("DateTime", {dateTime(2024, 1, 2), dateTime(2024, 1, 3, 12)});
        for (std::size_t i = 0; i < std::size(tags); ++i) {
            // With 100 methods and 14 tags, i = 0 picks methods[86] and i = 13 picks methods[99],
            // the last. The size check above keeps the subtraction from wrapping round.
            const Method& method = methods[methods.size() - std::size(tags) + i];
            EXPECT_THAT(method.declaration, HasSubstr(" as DateTime")) << i;
            std::vector<Value> arguments;
            // Arguments are positional and are built from the declared types. Arrays have two
            // elements, so that times and values agree in length. A colour is passed even where it
            // has a default, other scalars only where they have none.
            for (const Parameter& parameter : method.parameters) {
                if (parameter.type == "datetime()") arguments.push_back(times);
                if (parameter.type == "double()") arguments.push_back(Doubles{1, 2});
                if (parameter.type == "color") arguments.push_back(Color{0x336699});
                if (parameter.defaultText || parameter.type == "color") continue;
                if (parameter.type == "string") arguments.push_back("");
                if (parameter.type == "integer") arguments.push_back(1);
            }
            // Tracing starts right before the call, so that the first line of the trace is the
            // method's own tag and not one from an earlier call.
            host.startTrace();
            const Value layer = host.invoke(method, chart, arguments);
            const Strings trace = host.stopTrace();
            // An assertion, since front() on an empty trace would be undefined.
            ASSERT_FALSE(trace.empty()) << i;
            EXPECT_EQ(trace.front(), tags[i]) << i;
            EXPECT_FALSE(layer.isNil()) << i;
        }
    }

    restart({.version = 2019.01});
    const std::vector<Method>& old = host.classNamed("QlpXYChartXRV").methods;
    // The sizes must agree before the loop indexes both tables. Equal declarations at equal
    // positions then show that the older host lost the 14 closing entries and that no other method
    // moved.
    ASSERT_EQ(old.size(), methods.size() - std::size(tags));
    for (std::size_t i = 0; i < old.size(); ++i) EXPECT_EQ(old[i].declaration, methods[i].declaration) << i;
    for (const Method& method : old) EXPECT_THAT(method.declaration, testing::Not(HasSubstr("DateTime")));
}

TEST_F(BaseChartClass, SharedCodes) {
    // The codes are checked with the factor at 2, so one that was multiplied by it would not
    // match.
    shared.set("ScaleFactor", 2);
    EXPECT_EQ(code("CrossShape"), 0x800008);
    // The argument lands above the lowest 12 bits and is held to 12 bits itself: 2 ends as 0xFFF,
    // the largest value they take, followed by 0x009.
    EXPECT_EQ(code("Cross2Shape", 2), 0xFFF009);
    // The number of sides is shifted left by 12 bits over the shape's own code: 5 gives 0x5000,
    // plus 0xB is 0x500B.
    EXPECT_EQ(code("PolygonShape", 5), 0x500B);
    // Sides are capped at 100: 250 becomes 0x64, which gives 0x64000 plus 0xC. The next line shows
    // the lower end, where -3 counts as 0 and leaves the bare code 13.
    EXPECT_EQ(code("Polygon2Shape", 250), 0x6400C);
    EXPECT_EQ(code("StarShape", -3), 13);
    // Components are not masked to a byte: a blue of 256 carries into the green byte and gives
    // 0x100.
    EXPECT_EQ(code("RGB", 0, 0, 256), 0x100);
    EXPECT_EQ(code("RGB", 1, 2, 3, 255), 0xFF010203);
    // The second argument becomes the top byte: 128 is 0x80, set in front of 0x336699.
    EXPECT_EQ(code("ColorToInteger", Color{0x336699}, 128), 0x80336699);
    // 518400 is 6 × 86400, six whole days in seconds, and the weekday that comes back is 0.
    EXPECT_EQ(code("getChartWeekDay", 518400), 0);
    // The date is packed in decimal, 2024 × 10000 + 2 × 100 + 29, with a leap day as the input.
    EXPECT_EQ(code("getChartYMD", shared.call("chartTime", 2024, 2, 29)), 20240229);
    EXPECT_EQ(code("goldColor", 45), code("metalColor", 0xFFEE44, 45));
    // The shift binds tighter than the bitwise or, so the expected code is the metal colour with 3
    // << 18, or 0xC0000, set in it.
    EXPECT_EQ(code("brushedSilverColor", 3), code("metalColor", 0xDDDDDD) | 3 << 18);
    EXPECT_EQ(shared.call("kTouchBar").asDouble(), -1.7e-100);
}

TEST_F(BaseChartClass, PalettesAndGradients) {
    // The list alternates position and colour, with positions rising from 0 to 0x100. The first
    // and last colours are equal, so the gradient ends as it began.
    EXPECT_THAT(shared.call("goldGradient").asIntegers(),
                ElementsAre(0, 0xFFE743, 0x60, 0xFFFFE0, 0xB0, 0xFFF0B0, 0x100, 0xFFE743));
    const Integers palette = shared.call("transparentPalette").asIntegers();
    ASSERT_EQ(palette.size(), 41u);
    EXPECT_EQ(palette[0], 0xFFFFFF);
    // The elements are signed, so a colour with its top bit set reads as a negative number, and
    // the literal is cast to match. The palette is 40 colours followed by -1, which closes the
    // list.
    EXPECT_EQ(palette[39], static_cast<int>(0x80999999));
    EXPECT_EQ(palette[40], -1);

    const Value chart = newChart();
    // Asks the chart again at each call, so the same lambda shows the colour before and after each
    // change.
    const auto firstDataColor = [&] { return chart.call("getColor", host.constant("kDataColor")).asInteger(); };
    EXPECT_EQ(firstDataColor(), 0xFF3333);
    chart.call("setWhiteOnBlackColors");
    EXPECT_EQ(firstDataColor(), 0xFF0000);
    // Writing to index 8 must change what is read through kDataColor, so this also pins that
    // constant to 8.
    chart.call("setColor", 8, Color{0x123456});
    EXPECT_EQ(firstDataColor(), 0x123456);
}

TEST_F(BaseChartClass, PicturesCarryTheScaleFactorAsTheirResolution) {
    // The chart keeps its own units while the picture grows: at factor 2 a chart 200 wide gives a
    // picture 400 wide at a resolution of 144, which prints at the same size as 200 at 72.
    for (const int factor : {1, 2}) {
        shared.set("ScaleFactor", factor);
        // The last pixel is compared with the background colour below, so the fourth argument must
        // leave no border of another colour there.
        const Value chart = host.create("QlpXYChartXRV", 200, 100, Color{0x336699}, Color{0xFF000000});
        const Value image = chart.call("makeChartPicture");
        EXPECT_EQ(chart.call("getWidth").asInteger(), 200);
        EXPECT_EQ(image.get("Width").asInteger(), 200 * factor);
        EXPECT_EQ(image.get("VerticalResolution").asInteger(), 72 * factor);
        EXPECT_EQ(pictureData(image).pixels.back(), 0x336699u);

        // A drawing area made from the chart already counts in scaled pixels. Its width is 400 at
        // factor 2, and its own picture stays at 72, so the factor is not applied twice.
        const Value area = chart.call("makeChart");
        EXPECT_EQ(area.call("getWidth").asInteger(), 200 * factor);
        EXPECT_EQ(area.call("outPicture").get("VerticalResolution").asInteger(), 72);
    }
}

TEST_F(BaseChartClass, EachOutputReachesItsWriter) {
    const Value chart = newChart();
    // 99 stands for no format that has a writer of its own, and the output falls back to PNG. The
    // result carries no encoding because it is bytes and not text.
    const Value bytes = chart.call("makeChart", 99);
    EXPECT_THAT(bytes.asString(), StartsWith("\x89PNG"));
    EXPECT_EQ(bytes.encoding(), kNoEncoding);

    const Value area = chart.call("makeChart");
    const std::string path = testing::TempDir() + "quelplot_output.bin";
    const std::pair<const char*, std::string> signatures[] = {
        {"outPNG", "\x89PNG"}, {"outGIF", "GIF8"}, {"outJPG", "\xFF\xD8"}, {"outBMP", "BM"}, {"outSVG", "<?xml"}};
    // Each writer is called twice, once for bytes in memory and once for a file. The formats share
    // one path, so each call must replace what the former one wrote.
    for (const auto& [method, signature] : signatures) {
        EXPECT_THAT(area.call(method).asString(), StartsWith(signature));
        EXPECT_TRUE(area.call(method, folderItem(path)).asBoolean());
        // The buffer is as long as the signature, so the comparison covers those first bytes
        // alone: four for PNG, two for JPEG. The stream is a temporary, closed by the end of its
        // statement, before the file is written again or removed.
        std::string start(signature.size(), '\0');
        std::ifstream(path, std::ios::binary).read(start.data(), std::ssize(start));
        EXPECT_EQ(start, signature);
    }
    std::filesystem::remove(path);
    // A folder that does not exist is an ordinary failure to write, told by the result and not by
    // an exception.
    EXPECT_FALSE(chart.call("makeChart", folderItem(path + "/no/folder.png")).asBoolean());
}

// A bitmap holds at most 2^29 - 1 pixels, and a host picture 2^26, refused before it is drawn; a side beyond 2^24
// pixels counts as 2^24. The vector outputs need none.
TEST_F(BaseChartClass, ABitmapTooLargeIsRefusedWithItsSize) {
    const auto refusal = [](const char* what, const char* pixels, const char* most) {
        return std::string("OutOfMemoryException: Failed to allocate memory: A ") + what + " of " + pixels +
               " pixels is refused: the most is " + most + ".";
    };
    // 100000 × 100000 is 10^10 pixels, beyond 2^29 - 1. The product does not fit 32 bits, so the
    // message also shows that it is computed in a wider type.
    const std::string huge = refusal("bitmap", "10000000000", "536870911");
    // 2^24 × 2^24 = 2^48, the count reported when both sides are INT_MAX and are cut to the bound
    // for a side.
    const std::string farthest = refusal("bitmap", "281474976710656", "536870911");
    const Value chart = host.create("QlpXYChartXRV", 100000, 100000);
    EXPECT_EQ(raisedBy([&] { chart.call("makeChart", 0); }), huge);
    EXPECT_EQ(raisedBy([&] { chart.call("makeChartPicture"); }), refusal("picture", "10000000000", "67108864"));
    // One column too many: 8192 × 8192 is exactly the bound of 67108864, and 8193 × 8192 is
    // 67117056.
    EXPECT_EQ(raisedBy([&] { host.create("QlpXYChartXRV", 8193, 8192).call("makeChartPicture"); }),
              refusal("picture", "67117056", "67108864"));
    EXPECT_THAT(chart.call("makeChart", 5).asString(), HasSubstr("width='100000'"));
    EXPECT_EQ(raisedBy([&] { host.create("QlpPieChartXRV", INT_MAX, INT_MAX).call("makeChart", 4); }), farthest);
    const Value surface = host.create("QlpSurfaceChartXRV", 100000, 100000);
    surface.call("setData", Doubles{0, 1}, Doubles{0, 1}, Doubles{0, 1, 2, 3});
    EXPECT_EQ(raisedBy([&] { surface.call("makeChart", 5); }), huge);  // its lines are hidden through a bitmap

    const Value area = host.create("QlpDrawAreaXRV");
    // Setting an oversized area raises nothing by itself; the refusal comes when an output needs
    // the pixels. The same holds for resize below.
    area.call("setSize", 100000, 100000);
    EXPECT_EQ(raisedBy([&] { area.call("outPNG"); }), huge);
    const Value resized = host.create("QlpDrawAreaXRV");
    resized.call("resize", INT_MAX, INT_MAX);
    EXPECT_EQ(raisedBy([&] { resized.call("outPicture"); }), refusal("picture", "281474976710656", "67108864"));
}

// GIF keeps each side in 16 bits and the JPEG library takes at most 65500 pixels a side: a longer picture fails in
// that format as any output does, by its result, and raises nothing, where the other formats write it.
TEST_F(BaseChartClass, ASideLongerThanItsFormatHoldsFailsByTheResult) {
    const Value wide = host.create("QlpXYChartXRV", 70000, 10);
    // The inner expectation checks the empty result, and the outer one checks that nothing was
    // raised on the way to it.
    EXPECT_EQ(raisedBy([&] { EXPECT_EQ(wide.call("makeChart", host.constant("kGIF")).asString(), ""); }), "");
    EXPECT_EQ(raisedBy([&] { EXPECT_EQ(wide.call("makeChart", host.constant("kJPG")).asString(), ""); }), "");
    const std::string path = testing::TempDir() + "quelplot_wide.gif";
    EXPECT_EQ(raisedBy([&] { EXPECT_FALSE(wide.call("makeChart", folderItem(path)).asBoolean()); }), "");
    // Removes whatever the failed output may have left; removing a file that does not exist is no
    // error.
    std::filesystem::remove(path);
    EXPECT_THAT(wide.call("makeChart", host.constant("kPNG")).asString(), StartsWith("\x89PNG"));

    // 65535 is the largest value 16 bits hold, so GIF takes this side, while it is 35 pixels over
    // the JPEG bound.
    const Value tall = host.create("QlpXYChartXRV", 10, 65535);
    EXPECT_THAT(tall.call("makeChart", host.constant("kGIF")).asString(), StartsWith("GIF8"));
    EXPECT_EQ(raisedBy([&] { EXPECT_EQ(tall.call("makeChart", host.constant("kJPG")).asString(), ""); }), "");
    const Value area = host.create("QlpDrawAreaXRV");
    // Exactly the JPEG bound, which must still be written.
    area.call("setSize", 65500, 1);
    EXPECT_THAT(area.call("outJPG").asString(), StartsWith("\xFF\xD8"));
    area.call("setSize", 1000000, 1);
    EXPECT_EQ(raisedBy([&] { EXPECT_EQ(area.call("outGIF").asString(), ""); }), "");
}

TEST_F(BaseChartClass, NumberFormatTakesTheFirstByte) {
    const Value chart = newChart();
    // The extra letters must not show: the full stop groups the thousands and the comma marks the
    // decimals, so -1234.5 with one decimal reads -1.234,5.
    chart.call("setNumberFormat", ".x", ",y");
    EXPECT_EQ(chart.call("formatValue", -1234.5, "{value|1}").asString(), "-1.234,5");
}

TEST_F(BaseChartClass, NilArgumentsAreRefused) {
    const Value chart = newChart();
    const Value area = chart.call("getDrawArea");
    EXPECT_EQ(raisedBy([&] { chart.call("makeChart", nullptr); }), kNilFolderItem);
    EXPECT_EQ(raisedBy([&] { chart.call("patternColor", ""); }), kEmptyPath);
    EXPECT_EQ(raisedBy([&] { area.call("outPNG", nullptr); }), kNilFolderItem);
    EXPECT_EQ(raisedBy([&] { chart.call("addTitle", "a").call("paint", nullptr); }), kNilDrawArea);
    // An area that was instantiated without its constructor is a host object with nothing behind
    // it, and is refused with the same words as nil.
    EXPECT_EQ(raisedBy([&] { area.call("tile", host.instantiate("QlpDrawAreaXRV"), 0); }), kNilDrawArea);
    EXPECT_EQ(raisedBy([&] { host.create("QlpBaseChartXRV").call("getWidth"); }), kNotInitialized);
    // An axis that cannot be added comes back as nil and not as an object that raises later. It is
    // asked for again at factor 2, where the result must be nil as well.
    EXPECT_TRUE(chart.call("addAxis", host.constant("kCenter"), 0).isNil());
    shared.set("ScaleFactor", 2);
    EXPECT_TRUE(chart.call("addAxis", host.constant("kCenter"), 0).isNil());
}

// The font driver reads the search path once, at its first use, so this runs in a process of its own.
// A shadow that stands far from the chart would grow the picture by its reach on both sides. A refused one leaves the
// chart's shadow as it was.
TEST_F(BaseChartClass, AShadowReachingFartherThanTheBoundIsRefused) {
    // A valid shadow is set first, then the one under test. The picture has to be made before the
    // metrics are read, and cutting them at "&vl" leaves only the size. A refusal therefore ends
    // in w=220&h=120, the size with the first shadow: 5 + 10 pixels on one side and 10 - 5 on the
    // other, 20 in each direction.
    const auto imageAfter = [&](std::int64_t color, int offsetX, int offsetY, int blur) {
        const Value chart = newChart();
        chart.call("setDropShadow", 0xAAAAAA, 5, 5, 10);
        std::string outcome = raisedBy([&] { chart.call("setDropShadow", color, offsetX, offsetY, blur); });
        chart.call("makeChartPicture");
        const std::string metrics = chart.call("getChartMetrics").asString();
        return outcome + metrics.substr(0, metrics.find("&vl"));
    };
    const std::string refusal = "RuntimeException: C++ Exception: A drop shadow with a reach of ";
    // The reach is the largest of the two offsets, taken without sign, and the blur, not their
    // sum: 131073 here, though the blur is 640.
    EXPECT_EQ(imageAfter(0xAAAAAA, -131073, -1, 640),
              refusal + "131073 pixels is refused: the most is 512.w=220&h=120");
    EXPECT_THAT(imageAfter(0xAAAAAA, 5, 2025408, 5), AllOf(StartsWith(refusal), EndsWith("w=220&h=120")));
    EXPECT_THAT(imageAfter(0xAAAAAA, 5, 5, 513), AllOf(StartsWith(refusal), EndsWith("w=220&h=120")));

    // At the bound, and switched off whatever its offsets, a shadow is taken.
    EXPECT_EQ(imageAfter(0xAAAAAA, -512, 512, 512), "w=1224&h=1124");
    // The size is that of the bare chart, so the call also took away the shadow that was set
    // before it.
    EXPECT_EQ(imageAfter(0xFF000000, 2147483647, 5, 5), "w=200&h=100");
}

TEST_F(BaseChartClass, TheFontSearchPathMayBeAFolderOfAnyName) {
    // In this style the child process runs the test again from its start instead of going on from
    // a fork, so the font driver has not been used yet when the search path is set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* fonts = std::getenv("FONTPATH");
    ASSERT_NE(fonts, nullptr);
    // The u8 literal is read as UTF-8 whatever the locale is. The name holds a space, accented
    // letters and a character outside Latin.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / u8"Schriften \u00E4\u00DF \u65E5";
    std::filesystem::create_directories(folder);
    // The new file name is meant to be found in this folder alone. Overwriting is needed because
    // the child runs these lines too, after the parent has already made the copy.
    std::filesystem::copy_file(std::filesystem::path(fonts) / "cour.ttf", folder / "quelplot_face.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    // The child can report only through its exit code: 0 if the font was opened under that name, 1
    // if not. _Exit ends it without running destructors or exit handlers.
    EXPECT_EXIT(
        {
            shared.call("SetFontSearchPath", folderItem(utf8Of(folder)));
            Value report = "";
            shared.call("testFont", "quelplot_face.ttf", 0, 8, 8, 0, byRef(report));
            const std::string text = report.asString();
            std::_Exit(text.starts_with("Successfully opened ") && text.find("quelplot_face.ttf") != text.npos ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(folder);
}

TEST_F(BaseChartClass, TestFontReportsThroughItsLastArgument) {
    Value report = "";
    EXPECT_TRUE(shared.call("testFont", "arial.ttf", 0, 8, 8, 0, byRef(report)).asBoolean());
    EXPECT_THAT(report.asString(), HasSubstr("arial.ttf"));
    // The report is filled on failure too, with the reason in place of the font's details, so the
    // caller reads it whatever the result.
    EXPECT_FALSE(shared.call("testFont", "nosuchfont.ttf", 0, 10, 10, 0, byRef(report)).asBoolean());
    EXPECT_THAT(report.asString(), HasSubstr("Failed to open as OS font"));
}

// The host's own refusal, when no overload fits: what was passed, then what the member takes.
TEST_F(BaseChartClass, ACallThatNoOverloadFitsNamesTheOverloads) {
    // A call that fits no overload is refused by the host with a C++ logic_error, not as an
    // exception of the program, so raisedBy is not used. The closing text matches none of the
    // expected messages, so a call that goes through fails its case.
    const auto refusal = [](auto call) {
        try {
            call();
        } catch (const std::logic_error& error) {
            return std::string(error.what());
        }
        return std::string("nothing refused");
    };
    const Value chart = newChart();
    // The first case passes a plain string where the last parameter is byref, and that alone keeps
    // it from fitting. The last two name a member that cannot be reached from there, setSize being
    // no shared member, so their messages list no overloads.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { shared.call("testFont", "arial.ttf", 0, 8.0, 8.0, 0.0, "report"); },
         "no member fits QlpBaseChartXRV.testFont(String, Integer, Double, Double, Double, String); it takes "
         "testFont(font as string, fontIndex as integer, fontHeight as double, fontWidth as double, angle as double, "
         "byref buffer as string) as boolean"},
        {[&] { chart.call("addLegend", "left"); },
         "no member fits QlpXYChartXRV.addLegend(String); it takes addLegend(x as integer, y as integer, vertical as "
         "boolean=true, font as string = \"\", fontsize as double = 10) as QlpLegendBoxXRV; or addLegend(x as integer, "
         "y as integer, noOfCols as integer, font as string = \"\", fontsize as double = 10) as QlpLegendBoxXRV"},
        {[&] { chart.call("setSize"); },
         "no member fits QlpXYChartXRV.setSize(); it takes setSize(width as integer, height as integer)"},
        {[&] { shared.call("setSize", 1, 2); }, "no member fits QlpBaseChartXRV.setSize(Integer, Integer)"},
        {[&] { chart.call("noSuchMember", 1); }, "no member fits QlpXYChartXRV.noSuchMember(Integer)"},
    };
    for (const auto& [call, message] : cases) EXPECT_EQ(refusal(call), message);
}

TEST_F(BaseChartClass, MultiChartHandsBackTheObjectsThatWereAdded) {
    shared.set("ScaleFactor", 2);
    const Value multi = host.create("QlpMultiChartXRV", 600, 400), member = newChart(), main = newChart();
    EXPECT_TRUE(multi.call("getChart", -1).isNil());
    // Adding nil is ignored and takes no index: the count below is 1, and the next chart gets
    // index 0.
    multi.call("addChart", 0, 0, nullptr);
    multi.call("addChart", 300, 10, member);
    multi.call("setMainChart", main);
    EXPECT_EQ(multi.call("getChartCount").asInteger(), 1);
    // Identity is checked, not equality: the program gets back the very object it added. Index -1
    // means the main chart, and an index past the end gives nil.
    EXPECT_TRUE(multi.call("getChart", 0).is(member));
    EXPECT_TRUE(multi.call("getChart", -1).is(main));
    EXPECT_TRUE(multi.call("getChart", 1).isNil());
    // The offset comes back in the program's own units, 300 and not 600, though the factor is 2.
    EXPECT_EQ(member.call("getAbsOffsetX").asInteger(), 300);
    multi.call("setMainChart", multi);
    EXPECT_TRUE(multi.call("getChart", -1).is(multi));
}

// A program may nest multi-charts, and synchronise axes in a chain, only so far: the call that goes further raises an
// exception that names the length and the bound, and changes nothing.
TEST_F(BaseChartClass, ChainsLongerThanTheirBoundAreRefused) {
    // The loop wraps 100 multi-charts round one plain chart, which does not count, so the next one
    // would be the 101st.
    Value inner = newChart();
    for (int depth = 0; depth < 100; ++depth) {
        const Value outer = host.create("QlpMultiChartXRV", 200, 100);
        outer.call("addChart", 0, 0, inner);
        inner = outer;
    }
    const Value outer = host.create("QlpMultiChartXRV", 200, 100);
    EXPECT_EQ(raisedBy([&] { outer.call("addChart", 0, 0, inner); }),
              "RuntimeException: C++ Exception: A chain of 101 multi-charts is refused: the most is 100.");
    EXPECT_EQ(outer.call("getChartCount").asInteger(), 0);
    // A chain exactly at the bound still has to be drawn.
    EXPECT_FALSE(inner.call("makeChart", host.constant("kPNG")).asString().empty());

    const Value chart = newChart();
    Value axis = chart.call("yAxis");
    // Starts at 1 because the chart's own axis is the first link; 99 more make 100, and the
    // refused call would make 101.
    for (int length = 1; length < 100; ++length) {
        const Value next = chart.call("addAxis", 4, 0);
        next.call("syncAxis", axis);
        axis = next;
    }
    EXPECT_EQ(raisedBy([&] { chart.call("addAxis", 4, 0).call("syncAxis", axis); }),
              "RuntimeException: C++ Exception: A chain of 101 synchronised axes is refused: the most is 100.");
}

TEST_F(BaseChartClass, MultiPagePdfHasAPageForEachChartOrAreaAdded) {
    // Reads the number after the last "/Count ", which is 7 characters long, or gives -1 where
    // there is none.
    const auto pageCount = [](const std::string& pdf) {
        const size_t count = pdf.rfind("/Count ");
        return count == std::string::npos ? -1 : std::atoi(pdf.c_str() + count + 7);
    };
    const Value document = host.create("QlpMultiPagePDFXRV");
    EXPECT_EQ(document.call("outPDF").asString(), "");
    const Value chart = newChart();
    chart.call("addTitle", "First");
    document.call("addPage", chart);
    // Nil adds no page, while the unsized area does, and the same chart added twice makes two:
    // three pages from four calls.
    document.call("addPage", nullptr);
    document.call("addPage", host.create("QlpDrawAreaXRV"));
    document.call("addPage", chart);
    const Value bytes = document.call("outPDF");
    EXPECT_THAT(bytes.asString(), StartsWith("%PDF-1.4"));
    EXPECT_EQ(bytes.encoding(), kNoEncoding);
    EXPECT_EQ(pageCount(bytes.asString()), 3);
    EXPECT_THAT(bytes.asString(), HasSubstr("/FontFile2"));  // the chart was rendered, title and all

    const std::string path = testing::TempDir() + "quelplot_pages.pdf";
    EXPECT_TRUE(document.call("outPDF", path).asBoolean());
    EXPECT_TRUE(document.call("outPDF", folderItem(path)).asBoolean());
    {
        std::ifstream file(path, std::ios::binary);
        EXPECT_EQ(pageCount({std::istreambuf_iterator<char>(file), {}}), 3);
    }  // Windows removes no file that is open
    std::filesystem::remove(path);
    // A path that cannot be written gives false, whereas a nil item or an empty path raises, as
    // the next two checks show.
    EXPECT_FALSE(document.call("outPDF", folderItem(path + "/no/folder.pdf")).asBoolean());
    EXPECT_EQ(raisedBy([&] { document.call("outPDF", Value(nullptr)); }), kNilFolderItem);
    EXPECT_EQ(raisedBy([&] { document.call("outPDF", ""); }), kEmptyPath);
    // An area that was never constructed is passed over like nil: nothing is raised, and the count
    // below is still 3.
    EXPECT_EQ(raisedBy([&] { document.call("addPage", host.instantiate("QlpDrawAreaXRV")); }), "");
    EXPECT_EQ(pageCount(document.call("outPDF").asString()), 3);
}

/// A value of each declared type; nil for objects.
Value anyValueOf(const Parameter& parameter) {
    // Functions and not values, so that only the one asked for is built. A type that is not in the
    // map is taken for a class, and its value is nil.
    const std::map<std::string, std::function<Value()>> values = {
        {"integer", [] { return Value(0); }},
        {"double", [] { return Value(0.0); }},
        {"boolean", [] { return Value(false); }},
        {"color", [] { return Value(Color{0}); }},
        {"string", [] { return Value(""); }},
        {"double()", [] { return Value(Doubles{}); }},
        {"integer()", [] { return Value(Integers{}); }},
        {"color()", [] { return Value(Colors{}); }},
        {"string()", [] { return Value(Strings{}); }},
        {"date()", [] { return arrayOf("Date", {}); }},
        {"datetime()", [] { return arrayOf("DateTime", {}); }},
        {"folderitem()", [] { return arrayOf("FolderItem", {}); }}};
    const auto value = values.find(parameter.type);
    return value == values.end() ? Value(nullptr) : value->second();
}

TEST_F(BaseChartClass, EveryMemberOfAnObjectThatWasNeverConstructedRaises) {
    // The word that each class of the charts, their parts and the drawing area names in the trace.
    const std::map<std::string, std::string> words = {{"QlpBaseChartXRV", "basechart"},
                                                      {"QlpXYChartXRV", "xychart"},
                                                      {"QlpMultiChartXRV", "multichart"},
                                                      {"QlpMultiPagePDFXRV", "ptr"},
                                                      {"QlpPlotAreaXRV", "ptr"},
                                                      {"QlpMarkXRV", "mark"},
                                                      {"QlpLayerXRV", "layer"},
                                                      {"QlpLineLayerXRV", "linelayer"},
                                                      {"QlpInterLineLayerXRV", "interlinelayer"},
                                                      {"QlpAxisXRV", "ptr"},
                                                      {"QlpColorAxisXRV", "coloraxis"},
                                                      {"QlpDataSetXRV", "ptr"},
                                                      {"QlpDrawAreaXRV", "ptr"},
                                                      {"QlpTTFTextXRV", "ptr"},
                                                      {"QlpDrawObjXRV", "drawobj"},
                                                      {"QlpBoxXRV", "box"},
                                                      {"QlpTextBoxXRV", "textbox"},
                                                      {"QlpLegendBoxXRV", "legendbox"},
                                                      {"QlpLineXRV", "line"},
                                                      {"QlpMLTableXRV", "table"},
                                                      {"QlpDataAcceleratorXRV", "ptr"},
                                                      {"QlpRanSeriesXRV", "ptr"},
                                                      {"QlpArrayXRV", "ptr"}};
    for (const ClassTable* table : host.classes()) {
        for (const Method& method : table->methods) {
            // Shared methods need no object, and the constructor and destructor are where an
            // object begins and ends, so none of them can be expected to raise here.
            if (method.shared || method.name == "Constructor" || method.name == "Destructor") continue;
            std::vector<Value> arguments;
            // A value is made for each parameter, and then those at the end that have defaults are
            // dropped, so the call passes as few arguments as its declaration allows.
            for (const Parameter& parameter : method.parameters) arguments.push_back(anyValueOf(parameter));
            while (!arguments.empty() && method.parameters[arguments.size() - 1].defaultText) arguments.pop_back();
            host.startTrace();
            // A new object is instantiated for each call, so no method can profit from what an
            // earlier one did to it.
            const std::string raised = raisedBy([&] { host.invoke(method, host.instantiate(table->name), arguments); });
            const Strings trace = host.stopTrace();
            EXPECT_EQ(raised, kNotInitialized) << table->name << "." << method.declaration;
            // A class without a word in the map is still checked for the exception, just not for
            // its line in the trace.
            const auto word = words.find(table->name);
            if (word != words.end()) {
                EXPECT_THAT(trace, testing::Contains("RaiseNotInitialzed " + word->second))
                    << table->name << "." << method.declaration;
            }
        }
    }
}

}  // namespace
}  // namespace qlx::test
