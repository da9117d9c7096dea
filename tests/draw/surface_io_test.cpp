/*
 * Checks what goes in and out of a drawing surface: encoded pictures, options, loading, files,
 * resources, fonts and lifetimes. Pictures come out as blocks of memory that the surface keeps, so
 * a test copies one into a string before it asks the same surface for another. The lifetime tests
 * count references or hold watches, which turn false once their surface has died. Settings and
 * global resources outlast a surface, so the tests that change them clear them again.
 */
#include <climits>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "engine/base/limits.h"
#include "engine/base/resources.h"
#include "engine/base/settings.h"
#include "engine/base/watch.h"
#include "tests/draw/surface_fixture.h"
#include "tests/support/files.h"

namespace qlx::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::StartsWith;
using SurfaceIo = SurfaceTest;

// The first 24 bytes of a PNG: 8 of signature, a chunk length of 13 (the \r), the chunk's name and
// two big-endian sides. The s suffix keeps the zero bytes, at which a plain literal would be cut.
// No pixel data follows, so a load is accepted or refused by the header alone.
std::string pngHeader(uint32_t width, uint32_t height) {
    std::string header = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s;
    for (const uint32_t side : {width, height}) {
        for (const int shift : {24, 16, 8, 0}) header += static_cast<char>(side >> shift);
    }
    return header;
}

TEST_F(SurfaceIo, SizeStaysPositiveAndGrowsWithAShadow) {
    area->setBgDropShadow(0, -3, 4, 2, kWhite);
    EXPECT_EQ(area->getClipRect(), (ClipRect{0, 0, 104, 105}));
    EXPECT_EQ(area->getPixels().len, 105 * 106);
    area->setSize(0, INT_MIN);
    EXPECT_EQ(area->getClipRect(), ClipRect{});
    EXPECT_EQ(DrawArea::create()->getPixel(0, 0), kTransparent);
}

TEST_F(SurfaceIo, ExtensionChoosesTheFormat) {
    // The choice ignores case, and an unknown extension gives a PNG. In the WBMP signature the two
    // d characters are the sides: 100 fits one byte and is the code of d.
    const std::pair<const char*, std::string> cases[] = {
        {".GIF", "GIF8"},  {".jpeg", "\xFF\xD8"},     {".wbmp", "\0\0dd"s}, {".Bmp", "BM"},
        {".svg", "<?xml"}, {".svgz", "\x1F\x8B\x08"}, {".agf", "SetSize("}, {".xyz", "\x89PNG"},
    };
    for (const auto& [extension, signature] : cases) {
        const TemporaryFile file(extension);
        EXPECT_TRUE(area->out(file.name())) << extension;
        EXPECT_THAT(file.read(), StartsWith(signature)) << extension;
    }
    EXPECT_FALSE(area->out(""));
    EXPECT_FALSE(area->out(nullptr));
}

// The forms that fill a pointer and a length hand out the bytes of the forms that return a block.
TEST_F(SurfaceIo, EachImageFormatIsAlsoHandedOutThroughAPointer) {
    using PointerForm = std::function<bool(const char**, int*)>;
    using BlockForm = std::function<MemBlock()>;
    const std::tuple<PointerForm, BlockForm, std::string> cases[] = {
        {[&](const char** d, int* n) { return area->outPNG(d, n); }, [&] { return area->outPNG(); }, "\x89PNG"},
        {[&](const char** d, int* n) { return area->outJPG(d, n, 80); }, [&] { return area->outJPG(80); }, "\xFF\xD8"},
        {[&](const char** d, int* n) { return area->outWMP(d, n); }, [&] { return area->outWMP(); }, "\0\0"s},
        {[&](const char** d, int* n) { return area->outBMP(d, n); }, [&] { return area->outBMP(); }, "BM"},
    };
    for (const auto& [pointerForm, blockForm, signature] : cases) {
        const char* data = nullptr;
        int length = 0;
        ASSERT_TRUE(pointerForm(&data, &length)) << signature;
        // Copied at once, because the block form below makes a new output for the same thread,
        // which replaces these bytes.
        const std::string handedOut(data, static_cast<std::size_t>(length));
        EXPECT_THAT(handedOut, StartsWith(signature));
        const MemBlock block = blockForm();
        EXPECT_EQ(handedOut, std::string(block.begin(), block.end())) << signature;
    }
}

// A picture longer than its format holds is not written, and the output's result says so; one that fits is written.
TEST_F(SurfaceIo, FailedOutputsSaySo) {
    // Starts as a non-null pointer and a length of 1, so that the checks show a failed output
    // clearing both.
    const char* data = "";
    int length = 1;
    EXPECT_FALSE(makeSurface(65536, 1)->outGIF(&data, &length));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0);
    data = "";
    length = 1;
    EXPECT_FALSE(makeSurface(1, 65501)->outJPG(&data, &length, 80));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(makeSurface(1, 65501)->outJPG(80).len, 0);
    EXPECT_TRUE(makeSurface(65535, 1)->outGIF(&data, &length));
    EXPECT_TRUE(makeSurface(1, 65500)->outJPG(&data, &length, 80));

    // Linux's /dev/full opens normally and fails on writing, which tests errors that come after
    // the file was opened; elsewhere these checks are skipped.
    if (!std::filesystem::is_character_file("/dev/full")) return;
    EXPECT_FALSE(area->outPNG("/dev/full"));
    EXPECT_FALSE(area->outAGF("/dev/full"));
    EXPECT_FALSE(area->outSVG("/dev/full", "compress"));
}

TEST_F(SurfaceIo, OptionsLastUntilAVectorOutput) {
    // At 192 dpi, twice the usual 96, 100 pixels become 200. The PNG leaves the option in force,
    // as the pixel count after it shows; the SVG outputs end it, and +bitmap holds for its own
    // output.
    area->setOutputOptions("dpi=192");
    area->outPNG();
    EXPECT_EQ(area->getPixels().len, 200 * 200);
    EXPECT_THAT(textOf(area->outSVG("+bitmap")), HasSubstr("<image"));
    EXPECT_THAT(textOf(area->outSVG()), testing::Not(HasSubstr("<image")));
    EXPECT_EQ(area->getPixels().len, 100 * 100);
}

// A surface that threads take in turn keeps each thread's last output to memory for that thread: the bytes that one
// was handed are not replaced by the output that the next asked for, only by its own next one.
TEST_F(SurfaceIo, AnOutputIsReplacedOnlyByTheSameThreadsNext) {
    const MemBlock png = area->outPNG();
    const std::string pngBytes = textOf(png);
    std::string bmpBytes;
    std::thread([&] { bmpBytes = textOf(area->outBMP()); }).join();
    // Were the two outputs equal, the next check could not tell a kept block from a replaced one.
    ASSERT_NE(bmpBytes, pngBytes);
    EXPECT_EQ(textOf(png), pngBytes);
    EXPECT_EQ(textOf(area->outBMP()), bmpBytes);
}

TEST_F(SurfaceIo, MessageImageIsFinal) {
    area->setMessageImage("Out of range");
    EXPECT_LT(area->getHeight(), 30);
    const std::string message = textOf(area->outPNG());
    area->line(0, 0, 30, 10, kRed, 5);
    EXPECT_EQ(textOf(area->outPNG()), message);
}

TEST_F(SurfaceIo, LoadChecksFormatAndLimits) {
    const std::string png = textOf(makeSurface(3, 2, kRed)->outPNG());
    EXPECT_FALSE(area->loadData(png, kGIF));
    // A bare BMP signature; a side of zero; 200,000,000 pixels, over the default limit; and 65536
    // * 65537 = 2^32 + 65536, which in 32 bits would wrap to a mere 65536.
    for (const std::string& refused : {"BM"s, pngHeader(0, 5), pngHeader(20000, 10000), pngHeader(65536, 65537)}) {
        EXPECT_FALSE(area->loadData(refused));
    }
    EXPECT_EQ(area->getWidth(), 100);

    // Zero lifts the limit for the 200,000,000 pixels, but the product beyond 32 bits is still
    // refused.
    setSetting("@PixelLimit", "0");
    EXPECT_TRUE(DrawArea::create()->loadData(pngHeader(20000, 10000)));
    EXPECT_FALSE(area->loadData(pngHeader(65536, 65537)));
    setSetting("@PixelLimit", nullptr);

    EXPECT_TRUE(area->loadData(png, kPNG));
    EXPECT_EQ(area->getPixels().toVector(), Ints(6, kRed));
}

TEST_F(SurfaceIo, FilesAreFoundAlongTheSearchPath) {
    const TemporaryFile file(".bin");
    file.write("12345");
    const std::string path = file.name();
    const size_t slash = path.find_last_of("/\\");
    const std::string folder = path.substr(0, slash);
    const std::string name = " \t" + path.substr(slash + 1);

    // The missing folder and the empty entry are passed over. The sub-area searches its parent's
    // path, and the blanks before the name are dropped.
    area->setSearchPath(("missing/;;" + folder).c_str());
    EXPECT_EQ(area->createSubDrawArea(1, 1)->readFile(name.c_str(), 5).size(), 5u);
    // The second argument caps the size: the file's 5 bytes pass a cap of 5, and with 4 nothing is
    // returned rather than a cut-off start.
    EXPECT_TRUE(area->readFile(name.c_str(), 4).empty());
    EXPECT_TRUE(area->readFile(folder.c_str(), 0).empty());
}

TEST_F(SurfaceIo, ResourcesOfTheSurfaceHideThoseOfTheProcess) {
    const Ref<DrawArea> global = makeSurface(2, 2, kRed);
    const Ref<DrawArea> own = makeSurface(2, 2, kGreen);
    const std::string data = textOf(makeSurface(2, 2, kBlue)->outGIF());
    // A fresh sub-area for each look-up, so no earlier picture lingers. It has no pixel (1, 1)
    // until the load gives it the picture's 2 by 2 pixels.
    const auto loaded = [&] {
        const Ref<DrawArea> sub = area->createSubDrawArea(1, 1);
        return sub->load("@/logo") ? sub->getPixel(1, 1) : kTransparent;
    };
    setResourceGlobal("logo", global.get());
    EXPECT_EQ(loaded(), kRed);
    area->setResource("logo", own.get());
    EXPECT_EQ(loaded(), kGreen);
    EXPECT_EQ(area->loadImage("@/logo"), own);
    area->setResource("logo", data);
    EXPECT_EQ(loaded(), kBlue);

    area->setResource("logo", MemBlock());
    area->setResource("logo", nullptr);
    setResourceGlobal("logo", nullptr);
    EXPECT_EQ(loaded(), kTransparent);
    // One reference each, held by the two variables here: neither loading nor the replaced and
    // removed resources left another.
    EXPECT_EQ(own->referenceCount() + global->referenceCount(), 2);
}

TEST_F(SurfaceIo, SurfaceMayShowItselfAsAPattern) {
    // Its own resource, the surface does not hold itself, so that it still dies with its last outside reference.
    const int references = area->referenceCount();
    area->setResource("self", area.get());
    EXPECT_EQ(area->referenceCount(), references);
    EXPECT_EQ(area->loadImage("@/self"), area);
    // The record now refers to the surface that holds it, so the outputs below return only if the
    // replay does not follow itself without end.
    area->rect(0, 0, 50, 50, kRed, area->patternColor("@/self"));
    EXPECT_THAT(textOf(area->outSVG()), StartsWith("<?xml"));
    EXPECT_TRUE(DrawArea::create()->loadData(area->outPNG()));
    EXPECT_EQ(area->referenceCount(), references);
    area->setResource("self", makeSurface(2, 2, kRed).get());
    EXPECT_NE(area->loadImage("@/self"), area);
}

TEST_F(SurfaceIo, ACircleOfResourcesWatchesTheSurfaceThatClosesIt) {
    // first -> second -> third -> first, and each drawn in the next: the last link closes the circle.
    Ref<DrawArea> first = makeSurface(4, 4, kRed), second = makeSurface(4, 4, kGreen), third = makeSurface(4, 4, kBlue);
    const Watch<DrawArea> watches[] = {first.get(), second.get(), third.get()};
    first->setResource("next", second.get());
    second->setResource("next", third.get());
    second->rect(0, 0, 1, 1, kRed, second->patternColor("@/next"));
    // This link closes the circle and so must not hold first; otherwise the three would keep each
    // other alive.
    third->setResource("next", first.get());
    third->rect(0, 0, 1, 1, kRed, third->patternColor("@/next"));
    EXPECT_EQ(third->loadImage("@/next"), first);

    // Held from outside, the first keeps the other two and shows them.
    second = third = nullptr;
    EXPECT_EQ(first->loadImage("@/next")->loadImage("@/next")->getPixel(3, 3), kBlue);
    first = nullptr;
    for (const Watch<DrawArea>& watch : watches) EXPECT_FALSE(watch) << &watch - watches;
}

// A surface holds its resources and the surfaces merged into it; a chain of them, made from its head on, stops at the
// depth that a replay follows, with the link that would pass it refused, and dies with its head.
TEST_F(SurfaceIo, AChainOfSurfacesStopsAtTheReplayDepthAndDiesWithItsHead) {
    for (const bool merged : {false, true}) {
        Ref<DrawArea> head = makeSurface(1, 1, kRed);
        Watch<DrawArea> tail = head.get();
        // A plain pointer is enough: once next goes out of scope, the chain from head keeps this
        // surface alive.
        DrawArea* last = head.get();
        const auto link = [&](DrawArea* next) {
            if (merged) {
                last->merge(next, 0, 0, kTopLeft, 0);
            } else {
                last->setResource("next", next);
            }
        };
        // The head counts as the first, so the chain ends with kMaxSymbolNesting surfaces and the
        // one beyond is refused.
        for (int length = 1; length < kMaxSymbolNesting; ++length) {
            const Ref<DrawArea> next = makeSurface(1, 1, kGreen);
            link(next.get());
            last = next.get();
            tail = last;
        }
        const Ref<DrawArea> beyond = makeSurface(1, 1, kGreen);
        EXPECT_THROW(link(beyond.get()), std::length_error) << merged;
        EXPECT_TRUE(tail) << merged;
        head = nullptr;
        EXPECT_FALSE(tail) << merged;
    }
}

TEST_F(SurfaceIo, FontNamesGoThroughTheTable) {
    EXPECT_EQ(area->resolveFontName("font9"), "arial.ttf");
    area->setDefaultFonts("", "fat");
    area->setFontTable(5, "fifth");
    area->setFontTable(256, "beyond");
    // Names are matched with their case, and a number counts when nothing follows it, so Bold and
    // font5.ttf pass through unchanged. Numbers outside the table, such as 256 and -1, give the
    // default font, even though an entry was set at 256.
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "arial.ttf"}, {"bold", "fat"},         {"Bold", "Bold"},           {"boldItalic", "arialbi.ttf"},
        {"font4", ""},          {"font5", "fifth"},      {"font5.ttf", "font5.ttf"}, {"font256", "arial.ttf"},
        {"font0", "arial.ttf"}, {"font-1", "arial.ttf"}, {"fontana", "fontana"},
    };
    for (const auto& [name, font] : cases) EXPECT_EQ(area->resolveFontName(name), font);
}

TEST_F(SurfaceIo, SubAreaAndTextMayOutliveTheSurface) {
    const Ref<DrawArea> sub = area->createSubDrawArea(9, 9);
    const std::unique_ptr<TTFText> text = area->text("left behind", nullptr, 8);
    sub->setBgColor(area->patternColor(Ints{kRed}, 1));
    area->merge(sub.get(), 0, 0, kTopLeft, 0);
    EXPECT_EQ(area->getPixel(0, 0), kRed);
    // From here on the test reaches the surface only through what it made: a text, and a sub-area
    // whose background colour came from it.
    area.reset();

    text->draw(0, 0, kRed);
    sub->commitToParent(0, 0, 0);
    sub->rect(0, 0, 8, 8, kBlue, sub->patternColor(Ints{kGreen}, 1));
    EXPECT_EQ(sub->getPixel(4, 4), kGreen);
}

}  // namespace
}  // namespace qlx::test
