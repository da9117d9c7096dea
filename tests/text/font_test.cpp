#include <gmock/gmock.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/base/font_lock.h"
#include "engine/base/glyph_container.h"
#include "engine/base/recent_failures.h"
#include "engine/base/resources.h"
#include "engine/base/text_anti_alias.h"
#include "engine/text/font/fallback_fonts.h"
#include "engine/text/font/font_directories.h"
#include "engine/text/font/font_driver.h"
#include "engine/text/font/font_locator.h"
#include "engine/text/font/font_spec.h"
#include "engine/text/font/freetype_face.h"
#include "engine/text/font/glyph_bitmap.h"
#include "engine/text/font/glyph_renderer.h"
#include "engine/text/font/sized_font_face.h"
#include "engine/text/font/windows_font_files.h"
#include "platform/platform.h"
#include "tests/support/files.h"

namespace qlx {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::string fontFolder() {
    return std::string(orEmpty(std::getenv("FONTPATH"))) + "/";
}

/// What `testFont` says of a font: whether it opened, and its log.
std::pair<bool, std::string> tested(const char* font) {
    char log[kTestFontBufferSize];
    const bool found = testFont(font, 0, 8, 8, 0, log);
    return {found, log};
}

class Fonts : public testing::Test {
protected:
    static FontFacePtr open(const std::string& spec, double points = 10) {
        return fontDriver().openFont(spec, 0, {points});
    }

    FontLock lock_;
};

TEST(FontSpec, SplitsNameIndexAndStyle) {
    EXPECT_THAT(parseFontSpec(" a.ttc|0x2 Bold\tITALIC ", 7), FieldsAre("a.ttc", 2, kFontBold | kFontItalic));
    EXPECT_THAT(parseFontSpec("a.ttf  bold", 7), FieldsAre("a.ttf ", 7, kFontBold));
    EXPECT_THAT(parseFontSpec("a.ttf bold x", 7), FieldsAre("a.ttf bold x", 7, 0));
    EXPECT_THAT(parseFontSpec("a.ttc|2 bold x", 7), FieldsAre("a.ttc", 2, 0));
    EXPECT_THAT(parseFontSpec("bold", 7), FieldsAre("bold", 7, 0));
    EXPECT_THAT(parseFontSpec(" ", 7), FieldsAre("arial.ttf", 0, 0));
}

TEST(FontDirectories, FollowSearchPathAndEnvironment) {
    FontEnvironment environment{.systemRoot = "C:\\Windows", .windowsDirectory = "c:\\windows"};
    EXPECT_THAT(makeFontDirectories("a;%PATH%:c:\\mine", environment).searched,
                ElementsAre("a/", "", "C:\\Windows/fonts/", "c:\\mine/"));
    EXPECT_THAT(makeFontDirectories("a\\;;b", environment), FieldsAre(ElementsAre("a\\", "b/"), ElementsAre(), true));
    environment.fontPath = "f";
    EXPECT_THAT(makeFontDirectories("", environment),
                FieldsAre(ElementsAre("f/", ""), ElementsAre("C:\\Windows/fonts/"), true));

    // Where the system keeps its fonts in folders of its own, they are searched where the Windows font folder is, and
    // it has none of the files that Windows ships.
    environment = {.installedFontDirectories = {"/usr/share/fonts/", "/usr/share/fonts/truetype/"}, .extraPath = "x"};
    EXPECT_THAT(
        makeFontDirectories("", environment),
        FieldsAre(ElementsAre("", "/usr/share/fonts/", "/usr/share/fonts/truetype/", "x/"), ElementsAre(), false));
    environment.fontPath = "f";
    EXPECT_THAT(makeFontDirectories("", environment).searched, ElementsAre("f/", "", "x/"));
}

// Without a Windows font folder, a file that Windows ships there is the installed face of its family and style, which
// Debian's font configuration gives in stand-ins of the same metrics (fc-match "Arial:bold"): the first of those of its
// list of metric aliases that the system has. Its style words are the face's to synthesise, as for the file.
TEST(WindowsFontFiles, AreTheFacesOfTheirFamiliesWithoutAWindowsFolder) {
    if (!platform::windowsDirectory().empty()) GTEST_SKIP() << "the stand-ins are those of fontconfig";
    FontLocator locator(FontDirectories{});
    const std::vector<std::string> arial{"Liberation Sans", "Arimo", "Albany", "Albany AMT"};
    const std::vector<std::string> times{"Liberation Serif", "Tinos", "Thorndale", "Thorndale AMT"};
    const std::vector<std::string> courier{"Liberation Mono", "Cousine", "Cumberland", "Cumberland AMT"};
    const std::tuple<const char*, std::vector<std::string>, int> cases[] = {
        {"arial.ttf", arial, 0},
        {"ARIALBD.TTF", arial, kFontBold},
        {"ariali.ttf", arial, kFontItalic},
        {"arialbi.ttf bold", arial, kFontBold | kFontItalic},
        {"arial.ttf bold", arial, 0},
        {"timesbd.ttf", times, kFontBold},
        {"couri.ttf", courier, kFontItalic},
        {"calibri.ttf", {"Carlito"}, 0},
        {"cambriaz.ttf", {"Caladea"}, kFontBold | kFontItalic},
    };
    for (const auto& [spec, families, styleFlags] : cases) {
        const FontSearch search = locator.search(parseFontSpec(spec, 0));
        ASSERT_TRUE(search.found) << spec << "\n" << search.log;
        const std::string family = search.found.face->familyName();
        EXPECT_THAT(families, Contains(family)) << spec;
        EXPECT_EQ(search.found.face->styleFlags(), styleFlags) << spec;
        EXPECT_THAT(search.log, HasSubstr("\nSuccessfully opened as OS font: [FT] " + family));
    }
    // A face index that the file does not have, and a name that is no file of Windows, find nothing.
    EXPECT_FALSE(locator.search(parseFontSpec("arial.ttf|1", 0)).found);
    EXPECT_FALSE(locator.search(parseFontSpec("arial.otf", 0)).found);
    EXPECT_EQ(findWindowsFontFace("MSGothic.ttc", 2)->family, "MS PGothic");

    // Where there is a Windows font folder, the file is looked for there alone.
    FontLocator windows(FontDirectories{.hasWindowsFolder = true});
    EXPECT_FALSE(windows.search(parseFontSpec("arial.ttf", 0)).found);
}

TEST(FallbackFonts, StartWithTheScriptOfTheLocale) {
    EXPECT_THAT(makeFallbackFontList("ja-JP", kFontBold),
                StartsWith("yugothb.ttc|1;?meiryob.ttc|2;?msgothic.ttc|2 Bold;msyhbd.ttc|1;"));
    EXPECT_THAT(makeFallbackFontList("zh-CN", 0), StartsWith("msyh.ttc"));
    EXPECT_THAT(makeFallbackFontList("zh", 0), StartsWith("msjh.ttc"));
    EXPECT_THAT(makeFallbackFontList("", kFontItalic), EndsWith("?gulim.ttc;tahoma.ttf Italic"));
    // Where the installed fonts stand in, the languages that they serve order them the same way.
    EXPECT_THAT(makeFallbackLanguages("ko-KR"), ElementsAre("ko", "zh-cn", "ja"));
    EXPECT_THAT(makeFallbackLanguages("zh-TW"), ElementsAre("zh-tw", "ja", "ko"));
    EXPECT_THAT(makeFallbackLanguages("de-DE"), ElementsAre("zh-cn", "ja", "ko"));
}

TEST(FallbackFonts, NeedTheFontLockOnTheCallingThread) {
    EXPECT_THROW(getInstalledFallbackFaces(0), std::logic_error);
    const FontLock lock;
    bool heldElsewhere = true;
    std::thread([&] { heldElsewhere = isFontLockHeld(); }).join();
    EXPECT_FALSE(heldElsewhere);
    EXPECT_TRUE(isFontLockHeld());
    EXPECT_NO_THROW(getInstalledFallbackFaces(0));
}

TEST(RecentFailures, LastTenSeconds) {
    using namespace std::chrono_literals;
    const RecentFailures::Clock::time_point start;
    RecentFailures failures;
    failures.add("a", 0, start);
    EXPECT_FALSE(failures.contains("a", 1, start));
    EXPECT_TRUE(failures.contains("a", 0, start + 9s));
    EXPECT_FALSE(failures.contains("a", 0, start + 10s));
}

TEST(GlyphBitmap, FinishingSteps) {
    FontGlyph glyph{.rowBytes = 3, .rows = 1, .bitmap = {200, 100, 0}};
    emboldenBitmap(glyph);
    EXPECT_THAT(glyph.bitmap, ElementsAre(200, 255, 100, 0));
    darkenSmallGlyph(glyph, 19);
    darkenSmallGlyph(glyph, 10);
    EXPECT_THAT(glyph.bitmap, ElementsAre(231, 255, 115, 0));

    glyph = {.top = 2, .rowBytes = 1, .rows = 4, .bitmap = {1, 2, 3, 4}};
    shearBitmap(glyph);
    EXPECT_THAT(glyph.bitmap, ElementsAre(0, 0, 1, 0, 2, 0, 0, 3, 0, 0, 4, 0));
    EXPECT_EQ(glyph.left, -1);

    // A subpixel bitmap leans by rounded subpixels: row r moves (3 - r) * 3 / 4 = 2, 2, 1, 0, -1 bytes, and the row
    // below the last -2. `left` moves a whole pixel, so the rows start 3 bytes further on, and grow to whole pixels.
    glyph = {.top = 3, .rowBytes = 3, .rows = 5, .mode = GlyphMode::kSubpixelGrey};
    for (int row = 0; row < 5; ++row) {
        for (int byte = 1; byte <= 3; ++byte) glyph.bitmap.push_back(static_cast<uint8_t>(10 * row + byte));
    }
    shearBitmap(glyph);
    EXPECT_EQ(glyph.rowBytes, 9);
    EXPECT_EQ(glyph.left, -1);
    EXPECT_THAT(glyph.bitmap, ElementsAre(0, 0, 0, 0, 0, 1, 2, 3, 0,     //
                                          0, 0, 0, 0, 0, 11, 12, 13, 0,  //
                                          0, 0, 0, 0, 21, 22, 23, 0, 0,  //
                                          0, 0, 0, 31, 32, 33, 0, 0, 0,  //
                                          0, 0, 41, 42, 43, 0, 0, 0, 0));

    glyph = {.rowBytes = 3, .rows = 1, .mode = GlyphMode::kSubpixelColor, .bitmap = {255, 255, 255}};
    filterSubpixels(glyph);
    EXPECT_THAT(glyph.bitmap, ElementsAre(0, 0, 96, 160, 255, 160, 96, 0, 0));
    EXPECT_EQ(glyph.left, -1);

    // A pixel is inked when any of its bytes is; an empty row has an empty range.
    using Columns = FontGlyph::InkedColumns;
    glyph = {.rowBytes = 4, .rows = 3, .bitmap = {0, 7, 0, 7, 0, 0, 0, 0, 9, 0, 0, 0}};
    findInkedColumns(glyph);
    EXPECT_THAT(glyph.inkedColumns, ElementsAre(Columns{1, 4}, Columns{0, 0}, Columns{0, 1}));
    glyph = {.rowBytes = 9,
             .rows = 2,
             .mode = GlyphMode::kSubpixelColor,
             .bitmap = {0, 0, 0, 0, 0, 1, 0, 0, 0,  //
                        0, 0, 0, 0, 0, 0, 1, 0, 0}};
    findInkedColumns(glyph);
    EXPECT_THAT(glyph.inkedColumns, ElementsAre(Columns{1, 2}, Columns{2, 3}));
}

// Whether a label is kept follows only the glyphs that its own layout made, whatever other threads render meanwhile.
TEST(LargeGlyphs, CountForTheThreadThatMadeThem) {
    constexpr double kPoints = 300;  // a "W" of some 400 pixels is beyond what the font's cache keeps
    const auto makeLargeGlyph = [] {
        const FontLock lock;
        return fontDriver().openFont("arial.ttf", 0, {kPoints})->getGlyph(u'W', kAntiAlias);
    };
    const int64_t made = largeGlyphsMade();
    std::thread([&] {
        const int64_t madeThere = largeGlyphsMade();
        EXPECT_NE(makeLargeGlyph(), nullptr);
        EXPECT_EQ(largeGlyphsMade(), madeThere + 1);
    }).join();
    EXPECT_EQ(largeGlyphsMade(), made);
    EXPECT_NE(makeLargeGlyph(), nullptr);
    EXPECT_EQ(largeGlyphsMade(), made + 1);
}

TEST_F(Fonts, SizesAndStyles) {
    EXPECT_EQ(open("arial.ttf", 10)->getPixelSize(), 13);
    EXPECT_EQ(open("arial.ttf", 9)->sizedFor(1.5)->getPixelSize(), 18);
    EXPECT_EQ(open("arial.ttf", 9)->getFaceId(), open("ARIAL.TTF", 20)->getFaceId());
    EXPECT_NE(open("arial.ttf")->getFaceId(), open("cour.ttf")->getFaceId());

    const FontFacePtr face = open("arialbd.ttf bold italic");
    EXPECT_TRUE(face->isBold() && !face->isSyntheticBold());
    EXPECT_TRUE(face->isItalic() && face->isSyntheticItalic());
    EXPECT_EQ(face->getPostscriptName(), "LiberationSans-Bold");
}

TEST_F(Fonts, RenderInEveryMode) {
    // Liberation Mono advances by 1229/2048 of 13 pixels.
    const FontFacePtr face = open("cour.ttf");
    EXPECT_THAT(face->getGlyph(u'o', kNoAntiAlias)->bitmap, testing::Each(testing::AnyOf(0, 255)));
    const FontGlyphPtr grey = face->getGlyph(u'o', kAntiAlias);
    EXPECT_EQ(grey->advanceX, 8);
    EXPECT_EQ(face->getGlyph(u'o', kClearTypeMono)->mode, GlyphMode::kSubpixelGrey);
    EXPECT_EQ(face->getGlyph(u'o', kClearTypeColor)->mode, GlyphMode::kSubpixelColor);
    EXPECT_NEAR(face->getGlyph(u'o', kClearTypeColor)->advanceX, 7.801, 0.001);
    // Asked for again after other modes, a glyph is the one kept for its own mode, of a character below 128 or not.
    EXPECT_EQ(face->getGlyph(u'o', kAntiAlias), grey);
    const FontGlyphPtr accented = face->getGlyph(u'\u00F6', kClearTypeColor);
    EXPECT_EQ(face->getGlyph(u'o', kClearTypeMono)->mode, GlyphMode::kSubpixelGrey);
    EXPECT_EQ(face->getGlyph(u'\u00F6', kClearTypeColor), accented);

    constexpr char16_t kUnassigned = 0x0378;
    EXPECT_EQ(face->getGlyph(kUnassigned, kAntiAlias), nullptr);
    EXPECT_EQ(face->glyphFor(kUnassigned, kAntiAlias), face->getGlyph(0, kAntiAlias));

    const std::weak_ptr<const FontGlyph> large = open("cour.ttf", 1000)->getGlyph(u'o', kAntiAlias);
    EXPECT_TRUE(large.expired());
}

TEST(GlyphRenderer, CountsTheSlantOfATallGlyphAgainstItsRoom) {
    // A broken font whose 'D' is about 20 pixels wide and 11573 rows tall at 12 pixels: slanted, each row grows by a
    // quarter of that height, some 2900 pixels, so the bitmap would take over 30 MB.
    const std::string bytes = test::readWholeFile(test::sourcePath("fuzz/cases/font_file/tall_slanted_glyph.ttf"));
    const FreeTypeLibrary library;
    const FreeTypeFace face(library, std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end()), 0);
    ASSERT_EQ(face.error(), 0);
    ASSERT_EQ(FT_Set_Pixel_Sizes(face.get(), 0, 12), 0);
    const FT_UInt index = FT_Get_Char_Index(face.get(), 'D');
    for (const uint32_t mode : {kNoAntiAlias, kAntiAlias, kClearTypeColor}) {
        SCOPED_TRACE(mode);
        const std::optional<RenderedGlyph> slanted = renderGlyph(face.get(), {index, mode, kFontItalic, 12, 1 << 24});
        ASSERT_TRUE(slanted);
        EXPECT_TRUE(slanted->tooLarge);
        EXPECT_THAT(slanted->glyph.bitmap, testing::IsEmpty());
    }
}

TEST_F(Fonts, ListsTryAlternativesOnlyAfterAFailure) {
    EXPECT_EQ(open("none.ttf;?cour.ttf;?times.ttf")->getFamilyName(), "Liberation Mono");
    EXPECT_EQ(open("none.ttf;?neither.ttf")->getFamilyName(), "Liberation Sans");
    EXPECT_EQ(open("none.ttf")->getFamilyName(), "Liberation Sans");

    // The small font has only the letters A to D.
    const std::string small = test::sourcePath("fuzz/cases/font_file/true_type.ttf");
    const FontFacePtr list = open(small + ";?cour.ttf;times.ttf");
    EXPECT_EQ(list->getGlyph(u'A', kAntiAlias)->face->getFilePath(), small);
    EXPECT_EQ(list->sizedFor(2)->getGlyph(u'z', kAntiAlias)->face->getFamilyName(), "Liberation Serif");
}

TEST_F(Fonts, OpenResourcesAndFilesWithAnyName) {
    const std::string bytes = test::readWholeFile(fontFolder() + "times.ttf");
    setResourceGlobal("serif", MemBlock(bytes.data(), static_cast<int>(bytes.size())));
    EXPECT_EQ(open("@/serif")->getFamilyName(), "Liberation Serif");
    setResourceGlobal("serif", MemBlock());
    EXPECT_THAT(tested("@/serif"), FieldsAre(false, "Error opening global resource @/serif\n"));

    const test::TemporaryFile file("\u5B57.ttf");
    file.write(bytes);
    EXPECT_THAT(tested(file.name()), FieldsAre(true, std::string("Successfully opened ") + file.name() + "\n"));
    file.write(bytes.substr(0, 100));
    EXPECT_THAT(tested(file.name()),
                FieldsAre(false, StartsWith(std::string("Error loading ") + file.name() + "[FT err code = ")));
}

TEST_F(Fonts, InstalledOnesBecomeResourcesOrAreFoundAsFiles) {
    const FontFacePtr bold = open("Liberation Serif bold");
    EXPECT_EQ(bold->getPostscriptName(), "LiberationSerif-Bold");
    EXPECT_FALSE(bold->isSyntheticBold());
    ASSERT_THAT(bold->getFilePath(), StartsWith("@/_OSFont_"));
    EXPECT_FALSE(loadResourceData(resourceIdOf(bold->getFilePath().c_str())).empty());

    FontLocator locator({.system = {fontFolder()}});
    EXPECT_EQ(locator.search({"Liberation Mono", 0, kFontItalic}).found.name, fontFolder() + "couri.ttf");

    const FontFacePtr member = open("WenQuanYi Micro Hei Mono");
    EXPECT_EQ(member->getFaceIndex(), 1);
    EXPECT_EQ(member->getFilePath(), open("WenQuanYi Micro Hei")->getFilePath());
}

TEST(TestFont, LogsEveryAttemptInOrder) {
    EXPECT_THAT(tested("Liberation Serif italic"),
                FieldsAre(true,
                          "Trying to get font handle: Successful\nFont opened as \"[FT] Liberation Serif Italic\"\n"
                          "Successfully opened as OS font: [FT] Liberation Serif Italic\n"));

    // A font that is not found is not found, though the default font would stand in for it when drawing.
    const auto [found, log] = tested("none.ttf");
    EXPECT_FALSE(found);
    EXPECT_THAT(log, StartsWith("Searching for " + fontFolder() + "none.ttf - "));
    EXPECT_THAT(log, HasSubstr(" [err code = 2]\nSearching for none.ttf - "));
    EXPECT_THAT(log, EndsWith("Trying to get font handle: Failed\nFailed to open as OS font\n"));

    char small[5];
    EXPECT_TRUE(testFontFace("cour.ttf", 0, small, sizeof small));
    EXPECT_STREQ(small, "Succ");
    EXPECT_FALSE(testFontFace("none.ttf", 0, small, sizeof small));
    EXPECT_STREQ(small, "Sear");
    EXPECT_FALSE(testFontFace("cour.ttf", 0, small, 0));
}

// Without FONTPATH the folders of the installed fonts are searched for a file name. The font driver reads the
// environment once, so the CTest entry text_without_fontpath runs this in a process of its own.
TEST(InstalledFontFiles, AreFoundByNameWithoutFontPath) {
    if (std::getenv("FONTPATH")) GTEST_SKIP() << "runs with FONTPATH unset";
    // Each folder searched before the one that holds the file adds a line, as many as the system has folders of fonts,
    // and the public report keeps the first 2047 bytes of them. The driver's own log is whole.
    EXPECT_THAT(tested("DejaVuSans.ttf"), FieldsAre(true, StartsWith("Searching for DejaVuSans.ttf - ")));
    const FontLock lock;
    std::string log;
    EXPECT_TRUE(fontDriver().testFont("DejaVuSans.ttf", 0, log));
    EXPECT_THAT(log, AllOf(StartsWith("Searching for DejaVuSans.ttf - "), EndsWith("/DejaVuSans.ttf\n"),
                           HasSubstr("\nSuccessfully opened /")));
    const FontFacePtr face = fontDriver().openFont("DejaVuSans.ttf", 0, {10});
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getFamilyName(), "DejaVu Sans");
    const FontFacePtr member = fontDriver().openFont("wqy-microhei.ttc|1", 0, {10});
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->getFamilyName(), "WenQuanYi Micro Hei Mono");
    EXPECT_EQ(member->getFaceIndex(), 1);
}

TEST_F(Fonts, ScaledCopiesSnapPositionsAndRenderAgain) {
    const Ref<GlyphContainer> glyphs = makeRef<GlyphContainer>();
    for (const double x : {10.02, 10.25, 10.48}) glyphs->records().push_back({.underline = 1, .x = x});
    glyphs->record(0).setFace(open("cour.ttf", 9));
    glyphs->record(0).setDisplayCharacter(u'a', true);

    const Ref<GlyphContainer> copy = glyphs->scaledCopy(2, -5, 99);
    ASSERT_EQ(copy->size(), 3);
    EXPECT_EQ(copy->record(0).x, 20);
    EXPECT_NEAR(copy->record(1).x, 20.5, 1e-6);
    EXPECT_EQ(copy->record(2).x, 21);
    EXPECT_EQ(copy->record(2).underline, 2);
    EXPECT_EQ(copy->record(0).glyph, open("cour.ttf", 18)->getGlyph(u'a', 0));
}

}  // namespace
}  // namespace qlx
