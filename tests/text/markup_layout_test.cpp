#include <gmock/gmock.h>

#include <climits>
#include <random>
#include <thread>
#include <tuple>

#include "engine/base/draw_area.h"
#include "engine/base/encoding.h"
#include "engine/base/font_lock.h"
#include "engine/base/number_text.h"
#include "engine/base/shape.h"
#include "engine/base/text_anti_alias.h"
#include "engine/base/ttf_text.h"
#include "engine/text/markup/create_text.h"
#include "engine/text/markup/glyph_run.h"
#include "engine/text/markup/line_piece.h"
#include "tests/support/files.h"

// Liberation Mono at 15 points is 20 pixels to the em. By its tables each character is then 12 pixels wide, and a line
// is 23 high, of which 6 lie below the baseline.

namespace qlx {
namespace {

using Size = std::pair<int, int>;
using Rectangle = std::array<int, 4>;

constexpr TextRequest kMono = {.fontName = "cour.ttf", .fontHeight = 15, .antiAliasMode = kAntiAlias};
constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;
constexpr int kSide = 200;

Ref<DrawArea> blankArea() {
    Ref<DrawArea> area = DrawArea::create();
    area->setSize(kSide, kSide);
    return area;
}

class MarkupLayout : public testing::Test {
protected:
    std::unique_ptr<TTFText> make(const std::string& markup, const TextRequest& request = kMono) {
        return createTTFTextUtf8(*area_, markup.c_str(), request);
    }

    Size sizeOf(const std::string& markup, const TextRequest& request = kMono) {
        const auto text = make(markup, request);
        return {text->getWidth(), text->getHeight()};
    }

    /// The characters of the first line in visual order.
    std::u16string firstLine(std::u16string_view markup, LayoutLimits limits) {
        const FontLock lock;
        SpanStyleStack styles{{.fontName = kMono.fontName, .fontSize = {15}, .antiAlias = kAntiAlias}};
        const GlyphRun run = buildGlyphRun(markup, styles, TextDirection::kAutomatic, *area_);
        std::u16string shown;
        for (const auto& record : placedRecords(run, fitLinePiece(run, 0, limits, false)))
            shown += record.shownCharacter();
        return shown;
    }

    void draw(const std::string& markup, int x, int y, int alignment = kTopLeft, const TextRequest& request = kMono) {
        area_ = blankArea();
        make(markup, request)->draw(x, y, 0, alignment);
    }

    /// Left, top, right and bottom of the pixels that have exactly this colour.
    Rectangle boundsOf(Color color) {
        Rectangle bounds = {INT_MAX, INT_MAX, -1, -1};
        const IntArray pixels = area_->getPixels();
        for (int i = 0; i < kSide * kSide; ++i) {
            if (static_cast<Color>(pixels[i]) != color) continue;
            const int x = i % kSide;
            const int y = i / kSide;
            bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x), std::max(bounds[3], y)};
        }
        return bounds;
    }

    Ref<DrawArea> area_ = blankArea();
};

TEST_F(MarkupLayout, Measures) {
    const std::pair<const char*, Size> cases[] = {
        {"abc", {36, 23}},
        {"", {12, 23}},
        {"\n", {12, 46}},
        {"a<<*b", {48, 23}},
        {"x<*/*>ignored", {12, 23}},
        {"<*color=ff*>", {0, 0}},
        {"<*size=0*>abc", {0, 0}},
        {"a<*advance=10*>b", {34, 23}},
        {"abc<*advanceto=10*>d", {48, 23}},
        {"abcd\na<*block*>b<*/*><*advanceto=100*>c", {112, 46}},
        {"<*block,margin=1 2 3 4*>a<*/*>", {15, 30}},
        {"<*block,linespacing=2*>a\nb<*/*>", {12, 69}},
        {"<*block,maxwidth=70*>aa bb cc<*/*>", {60, 46}},
        {"<*block,maxwidth=70,truncate=2*>aaaa bbbb cccc<*/*>", {60, 46}},
        {"<*block,truncate=1*>a\nb<*/*>", {12, 46}},
        {"<*block,width=100,height=20,angle=90*>a<*/*>", {20, 100}},
        {"<*block,size=100,angle=45*>a<*/*>", {142, 142}},
        {"<*img=@square*>", {7, 7}},
        {"<*img=@circle,height=10*>", {11, 11}},
        {"a<*img=missing.png,width=5,height=30*>", {17, 36}},
        {"<*img=@@0*>", {1, 1}},
    };
    for (const auto& [markup, size] : cases) EXPECT_EQ(sizeOf(markup), size) << markup;
}

TEST_F(MarkupLayout, TurnedTextIsPositionedByItsWidth) {
    for (const double angle : {0.0, 30.0, 90.0, 200.0}) {
        TextRequest request = kMono;
        request.angle = angle;
        const auto text = make("abcd", request);
        EXPECT_EQ(text->getLogicalWidth(), text->getWidth()) << angle;
    }
}

// A picture file given only one side keeps its proportions: here 20 by 10 pixels.
TEST_F(MarkupLayout, APictureFileWithOneSideGivenKeepsItsProportions) {
    const Ref<DrawArea> picture = DrawArea::create();
    picture->setSize(20, 10, 0x336699);
    const test::TemporaryFile file(".png");
    ASSERT_TRUE(picture->outPNG(file.name()));
    const std::string img = std::string("<*img=") + file.name();
    EXPECT_EQ(sizeOf(img + "*>"), Size(20, 10));
    EXPECT_EQ(sizeOf(img + ",width=40*>"), Size(40, 20));
    EXPECT_EQ(sizeOf(img + ",height=5*>"), Size(10, 5));
    EXPECT_EQ(sizeOf(img + ",width=7,height=30*>"), Size(7, 30));
}

TEST_F(MarkupLayout, MeasuresVerticalTextAndInk) {
    TextRequest request = kMono;
    request.vertical = true;
    EXPECT_EQ(sizeOf("abc", request).second, 3 * 23);
    EXPECT_EQ(sizeOf("<*color=ff*>", request), Size(0, 0));

    // Capitals are 1349/2048 of an em high, and the hinting rounds.
    request = kMono;
    request.layoutMode = kLayoutAllByInk;
    EXPECT_NEAR(sizeOf("H", request).second, 13.2, 1);
    EXPECT_EQ(sizeOf("<*color=ff*>", request), Size(0, 0));
}

TEST_F(MarkupLayout, BreaksAndTruncatesLines) {
    EXPECT_EQ(firstLine(u"aa  bb cc", {0, 60}), u"aa");
    EXPECT_EQ(firstLine(u"abcdefg", {0, 40}), u"abc");
    EXPECT_EQ(firstLine(u"abcdefg", {0, 1}), u"a");
    EXPECT_EQ(firstLine(u"abcdefg", {12, 60}), u"");
    EXPECT_EQ(firstLine(u"abc defg", {0, 72, 1}), u"abc...");
    EXPECT_EQ(firstLine(u"abcdefg", {0, 30, 1}), u"a");
    EXPECT_EQ(firstLine(u"\u05D0(12)\u05D1", {}), u"\u05D1(12)\u05D0");
    EXPECT_EQ(firstLine(u"\u05D0\u05D1<*size=60*>\u05D2<*size=15*>\u05D3\u05D4\u05D5\u05D6", {0, 110, 1}),
              u"...\u05D2\u05D1\u05D0");
    // A spacer moves the pen as a glyph does: 24 + 100 pixels pass the room, so the line ends before it.
    EXPECT_EQ(firstLine(u"ab<*advance=100*>cd", {0, 60}), u"ab");
    EXPECT_EQ(firstLine(u"ab<*advance=100*>cd", {0, 60, 1}), u"ab...");
    EXPECT_EQ(sizeOf("a<*advance=50*>b").first, 12 + 50 + 12);
    EXPECT_EQ(sizeOf("\xD7\x90<*advance=50*>\xD7\x91").first, 12 + 50 + 12);
}

TEST_F(MarkupLayout, LayingOutAgainStartsFromTheWholeText) {
    const auto text = make("aaaa bbbb cccc");
    EXPECT_TRUE(text->layout(0, 70, 1));
    EXPECT_TRUE(text->layout(0, 70, 0));
    EXPECT_EQ(text->getHeight(), 0);
    EXPECT_FALSE(text->layout(0, 70, 3));
    EXPECT_EQ(Size(text->getWidth(), text->getHeight()), Size(48, 69));
    EXPECT_EQ(text->getLineHeight(), 23);
    EXPECT_FALSE(text->layout(0, 0, 1));
    EXPECT_EQ(text->getWidth(), 14 * 12);
}

TEST_F(MarkupLayout, PlacesItemsWhereItDrawsThem) {
    const std::pair<const char*, Rectangle> cases[] = {
        {"a<*bgcolor=ff0000*>  ", {22, 20, 45, 42}},
        {"<*block,width=100,halign=right*><*bgcolor=ff0000*> ", {98, 20, 109, 42}},
        {"<*block,halign=center*>abc\n<*bgcolor=ff0000*> ", {22, 43, 33, 65}},
        {"<*block,height=63,valign=absmiddle*><*bgcolor=ff0000*> ", {10, 40, 21, 62}},
        {"<*block,rtl=1*><*block,bgcolor=ff0000*> <*/*>abc", {46, 20, 57, 42}},
        {"<*block,margin=5,bgcolor=ff0000*> ", {10, 20, 31, 52}},
        {"<*block,width=40,height=10,angle=90,bgcolor=ff0000*> ", {10, 20, 19, 59}},
        {"a<*img=@square,size=9,color=ff0000*>", {22, 28, 30, 36}},
        {"<*color=ff0000,underline=1*>  ", {10, 38, 33, 38}},
    };
    for (const auto& [markup, bounds] : cases) {
        draw(markup, 10, 20);
        EXPECT_EQ(boundsOf(kRed), bounds) << markup;
    }

    draw("abcde\n<*bgcolor=ff0000*> ", 100, 100, kBottomRight);
    EXPECT_EQ(boundsOf(kRed), (Rectangle{89, 78, 100, 100}));

    TextRequest vertical = kMono;
    vertical.vertical = true;
    draw("a<*bgcolor=ff0000*>  ", 10, 20, kTopLeft, vertical);
    EXPECT_EQ(boundsOf(kRed), (Rectangle{10, 43, 21, 88}));
    // A vertical run is underlined glyph by glyph, each one pixel below its own baseline (17 pixels below its top,
    // the face's ascent; the line height is 23), across the glyph's 12-pixel advance.
    draw("<*color=ff0000,underline=1*>  ", 10, 20, kTopLeft, vertical);
    EXPECT_EQ(boundsOf(kRed), (Rectangle{10, 38, 21, 61}));
    EXPECT_EQ(area_->getPixel(15, 39) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(area_->getPixel(15, 61) & 0xFFFFFF, kRed);
}

TEST_F(MarkupLayout, OutlivesItsSurfaceAndItsShapes) {
    struct Block : Shape {
        int getWidth() const override { return 4; }
        int getHeight() const override { return 3; }
        void paint(DrawArea* area, int x, int y) override { area->rect(x, y, x + 3, y + 2, kBlue, kBlue); }
    };
    area_->addShape(std::make_unique<Block>());
    const auto text = make("<*img=@@0*><*img=@star,color=ff0000*>a");
    text->draw(0, 0, 0);
    EXPECT_EQ(boundsOf(kBlue), (Rectangle{0, 14, 3, 16}));

    area_ = blankArea();
    text->draw(0, 0, 0);
    text->drawOn(area_.get(), 0, 0, 0);
    EXPECT_EQ(boundsOf(kBlue)[2], -1);
}

TEST_F(MarkupLayout, SurvivesDeepNestingAndLongTexts) {
    constexpr int kCount = 100'000;
    std::string opened;
    std::string closed;
    for (int i = 0; i < kCount; ++i) {
        opened += "<*block*>";
        closed += "<*/*>";
    }
    EXPECT_EQ(sizeOf(opened + "a" + closed + "b"), Size(24, 23));
    EXPECT_EQ(sizeOf("<*block,maxwidth=1*>" + std::string(kCount, 'a')), Size(12, 23 * kCount));
}

// A symbol or a turned block of more pixels than a bitmap of its own may hold is drawn where the surface shows it.
TEST_F(MarkupLayout, DrawsWhatIsTooLargeForABitmapOfItsOwnWhereItShows) {
    for (const char* markup :
         {"<*img=@square,size=9999999,color=ff0000*>", "<*block,size=9999999,angle=9,color=ff0000*>"}) {
        area_ = blankArea();
        draw(markup, 0, 0, kCenter);
        EXPECT_EQ(boundsOf(kRed), (Rectangle{0, 0, kSide - 1, kSide - 1})) << markup;
    }
}

TEST_F(MarkupLayout, DrawsWhatTheFontLacksWithTheInstalledFontsThatHaveIt) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows falls back on files of its own fonts, which Wine lacks";
#endif
    const FontLock lock;
    const auto glyphsOf = [this](std::u16string_view text, const char* font) {
        SpanStyleStack styles{{.fontName = font, .fontSize = {15}, .antiAlias = kAntiAlias}};
        return buildGlyphRun(text, styles, TextDirection::kAutomatic, *area_).records();
    };
    // The default font, Liberation Sans here, has the Hebrew letters, but neither the Chinese nor the Arabic ones.
    constexpr std::u16string_view kText =
        u"\u9500\u552E\u989D \u00B7 \u0627\u0644\u0645\u0628\u064A\u0639\u0627\u062A"
        u" \u00B7 \u05DE\u05DB\u05D9\u05E8\u05D5\u05EA 2026";
    for (const bool bold : {false, true}) {
        const char* font = bold ? "arialbd.ttf" : "";
        // Unassigned code points, and control characters, which a font's map may list but which have no shape.
        std::vector<std::vector<uint8_t>> missingShapes;
        for (const GlyphRecord& record : glyphsOf(u"\u0378\u0380\u0001\u000B", font)) {
            EXPECT_EQ(record.glyph->face, record.face.get()) << font;
            missingShapes.push_back(record.glyph->bitmap);
        }
        ASSERT_THAT(missingShapes, testing::Each(testing::Not(testing::IsEmpty())));

        std::string missing;    // drawn with the shape of a character that no font has
        std::string misplaced;  // drawn from a font that should not have been asked, or in the wrong style
        for (const GlyphRecord& record : glyphsOf(kText, font)) {
            if (record.isSpacer()) continue;
            const char16_t shown = record.shownCharacter();
            const std::string code = "U+" + NumberText::hex(shown, 4, true).str() + " ";
            if (std::ranges::find(missingShapes, record.glyph->bitmap) != missingShapes.end()) missing += code;
            const bool lacking = shown >= 0x4E00 || (shown >= 0x0600 && shown < 0x0700) || shown >= 0xFE70;
            // The bold faces of the installed fonts, or their regular ones made bold.
            if ((record.glyph->face != record.face.get()) != lacking || record.glyph->face->isBold() != bold) {
                misplaced += code;
            }
        }
        EXPECT_EQ(missing, "") << font;
        EXPECT_EQ(misplaced, "") << font;
    }
}

// A run's characters share looks, which are looked through one by one while a text has few and found by an index once
// it has many. Either way each character keeps its own style: on many random texts of random styles, built with looks
// of their own and with looks that many others hold already.
TEST_F(MarkupLayout, RunsKeepTheStyleOfEachCharacterAmongFewLooksOrMany) {
    const char* const tags[] = {"<*color=ff0000*>", "<*color=0000ff*>", "<*bgcolor=00ff00*>",
                                "<*xoffset=2*>",    "<*yoffset=-3*>",   "<*underline=1*>",
                                "<*size=20*>",      "<*advance=5*>",    "<*font=arial.ttf*>"};
    const auto build = [&](std::u16string_view markup, const std::shared_ptr<GlyphLooks>& looks) {
        SpanStyleStack styles{{.fontName = kMono.fontName, .fontSize = {15}, .antiAlias = kAntiAlias}};
        return buildGlyphRun(markup, styles, TextDirection::kAutomatic, *area_, looks).records();
    };
    const auto styleOf = [](const GlyphRecord& record) {
        return std::tuple(record.character, record.displayCharacter, record.face, record.glyph, record.antiAlias,
                          record.color, record.bgColor, record.underline, record.xOffset, record.yOffset, record.ascent,
                          record.descent, record.gap);
    };
    const FontLock lock;
    const auto crowded = std::make_shared<GlyphLooks>();
    build(u"abcdefghijklmnopqrstuvwxyz0123456789", crowded);
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        std::string markup;
        const int length = 1 + static_cast<int>(random() % 40);
        const unsigned tagChance = 2 + random() % 12;
        for (int i = 0; i < length; ++i) {
            if (random() % tagChance == 0) markup += tags[random() % std::size(tags)];
            markup += static_cast<char>('a' + random() % 7);
        }
        const std::u16string text = multiByteToWide(markup);
        const std::vector<GlyphRecord> few = build(text, std::make_shared<GlyphLooks>());
        const std::vector<GlyphRecord> many = build(text, crowded);
        ASSERT_EQ(few.size(), many.size()) << markup;
        for (std::size_t i = 0; i < few.size(); ++i) {
            ASSERT_EQ(styleOf(few[i]), styleOf(many[i])) << markup << ", character " << i;
            if (few[i].glyph) {
                ASSERT_EQ(few[i].glyph, few[i].face->glyphFor(few[i].character, kAntiAlias)) << markup;
            }
        }
    }
}

// A label that a surface draws and lets go at once takes a short way where it is short plain text, and must record and
// draw just what the text laid out as one that stays records and draws: on many random labels, fonts, sizes, places,
// alignments, colours and anti-alias modes, some of them long, with tags, line feeds or tabs, which take the long way.
TEST(MarkupThreads, ShortLabelsDrawAsTheTextsThatTheyStandFor) {
    const std::array<const char*, 6> fonts = {"cour.ttf", "arial.ttf", "arialbd.ttf", "nofont.ttf", "", nullptr};
    const std::array sizes = {15.0, 10.0, 7.5, 0.0, -2.0, 5000.0};
    const std::array<std::string, 4> inserts = {"<*color=ff0000*>", "\n", "\t", "<<*"};
    std::mt19937 random(5);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            if (random() % 25 == 0) text += inserts[random() % inserts.size()];
            text += static_cast<char>(' ' + random() % 95);
        }
        const char* font = fonts[random() % fonts.size()];
        const int index = static_cast<int>(random() % 2);
        const double height = sizes[random() % sizes.size()];
        const double width = random() % 3 == 0 ? height * 0.6 : 0;
        const int x = static_cast<int>(random() % (kSide + 40)) - 20;
        const int y = static_cast<int>(random() % (kSide + 40)) - 20;
        const int alignment = 1 + static_cast<int>(random() % 9);
        const Color color = (random() % 3 == 0 ? 0x80000000 : 0) | (random() & 0xFFFFFF);
        const int textMode = static_cast<int>(random() % 6);
        const auto draw = [&](bool asLabel) {
            const Ref<DrawArea> area = blankArea();
            area->setAntiAlias(true, textMode);
            if (asLabel) {
                area->text(text.c_str(), font, index, height, width, 0, false, x, y, color, alignment);
            } else {
                area->text(text.c_str(), font, index, height, width, 0, false)
                    ->draw(x, y, area->getARGBColor(color), alignment);
            }
            const IntArray pixels = area->getPixels();
            std::vector<int> kept(pixels.begin(), pixels.end());
            const MemBlock listing = area->outAGF();
            return std::pair(std::string(listing.begin(), listing.end()), std::move(kept));
        };
        const auto [labelListing, labelPixels] = draw(true);
        const auto [textListing, textPixels] = draw(false);
        ASSERT_EQ(labelListing, textListing) << "round " << round << ": " << text;
        ASSERT_TRUE(labelPixels == textPixels) << "round " << round << ": " << text;
    }
}

TEST(MarkupThreads, DrawTheSamePixelsOnSeparateSurfaces) {
    const auto render = [](std::vector<int>& result) {
        const Ref<DrawArea> area = blankArea();
        for (int size = 6; size < 30; ++size) {
            area->text("Ag <*font=none.ttf;times.ttf bold*>\u05D0\u05D1\u4E00", "", size, 0, 6 * size, 0);
        }
        area->setOutputOptions("bmpscale=1.5");
        const IntArray pixels = area->getPixels();
        result.assign(pixels.begin(), pixels.end());
    };
    std::vector<std::vector<int>> pictures(4);
    {
        std::vector<std::jthread> threads;
        for (std::vector<int>& picture : pictures) threads.emplace_back(render, std::ref(picture));
    }
    for (const std::vector<int>& picture : pictures) EXPECT_TRUE(picture == pictures.front());
}

}  // namespace
}  // namespace qlx
