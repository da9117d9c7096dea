/*
 * Checks the parsers of mark-up one at a time, without a surface: cutting a source into segments,
 * reading block, span and symbol attributes, and shaping Arabic. The expected values pin odd but
 * accepted input as firmly as the regular kind. The scanner and the shaper change the variable
 * they are given, and span parsing works on a style stack that carries over from call to call,
 * while the block and symbol parsers return a value.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "engine/text/markup/arabic_shaping.h"
#include "engine/text/markup/block_attributes.h"
#include "engine/text/markup/markup_scanner.h"
#include "engine/text/markup/span_style.h"
#include "engine/text/markup/symbol_spec.h"

namespace qlx {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(MarkupScanner, EndsSegmentsAtStructureOnly) {
    using enum SegmentEnd;
    // Source, text of the first segment, what ended it, and what is left to scan. Tags that only
    // style, such as font, stay inside the segment's text.
    const std::tuple<std::u16string, std::u16string, SegmentEnd, std::u16string> cases[] = {
        {u"a\nb", u"a", kLineBreak, u"b"},
        {u"a<* BR*>b", u"a", kLineBreak, u"b"},
        {u"a<*brown*>b", u"a<*brown*>b", kEndOfBlock, u""},
        {u"a<<*br*>b", u"a<<*br*>b", kEndOfBlock, u""},
        {u"x<*/*>y", u"x", kEndOfBlock, u"y"},
        {u"x<*/block*>y", u"x", kEndOfBlock, u"y"},
        {u"x<*/BLOCK*><*/font*>y", u"x<*/BLOCK*><*/font*>y", kEndOfBlock, u""},
        {u"<*size=\n9*>a<*block,angle=3*>b", u"<*size=\n9*>a", kBlockStart, u"b"},
        {u"a<*img=x.png", u"a", kImage, u""},
        {u"a<*>b\nc", u"a<*>b\nc", kEndOfBlock, u""},
    };
    for (const auto& [source, segmentText, end, rest] : cases) {
        // scanMarkup moves this view past the segment and its ending tag, so afterwards it holds
        // the rest.
        std::u16string_view text = source;
        const MarkupSegment segment = scanMarkup(text);
        EXPECT_EQ(std::tuple(std::u16string(segment.text), segment.end, std::u16string(text)),
                  std::tuple(segmentText, end, rest));
    }
}

TEST(BlockAttributes, KeepTheirTolerances) {
    EXPECT_EQ(parseBlockAttributes("block halign=center").halign, BlockAlignment::kLeft);
    EXPECT_EQ(parseBlockAttributes("block, HAlign =topleft").halign, BlockAlignment::kTop);
    EXPECT_EQ(parseBlockAttributes("block,halign= left").halign, BlockAlignment::kBaseline);
    // Margins left out become 0 once a second one is given; a single one, as below, goes to all
    // four sides. There the comma ends the attribute, so 3.5 stands alone and rounds to 4.
    EXPECT_THAT(parseBlockAttributes("block,margin=4 2").margins, FieldsAre(4, 2, 0, 0));
    EXPECT_THAT(parseBlockAttributes("block,margin=3.5,2").margins, FieldsAre(4, 4, 4, 4));
    // Two radii are too few, so the first serves every corner.
    EXPECT_THAT(parseBlockAttributes("block,roundedcorners=5 3").cornerRadii, FieldsAre(5, 5, 5, 5));
    EXPECT_THAT(parseBlockAttributes("block,roundedcorners=1 2 3 4").cornerRadii, FieldsAre(1, 2, 3, 4));
    EXPECT_EQ(parseBlockAttributes("block,rtl").direction, TextDirection::kLeftToRight);
    EXPECT_EQ(parseBlockAttributes("block,rtl=1,rtl=-1").direction, TextDirection::kAutomatic);
    EXPECT_EQ(parseBlockAttributes("block,angle=-90").angle, 270);
    EXPECT_EQ(parseBlockAttributes("block,size=30").maxWidth, 30);

    // Commas within the parentheses of a symbol do not end the attribute; in a plain file name, as
    // in the last case, they do.
    const BlockAttributes image = parseBlockAttributes("img=@polygon(0,0,10,0),color=0x80ff0000,width=9");
    EXPECT_EQ(image.imageSpec, "@polygon(0,0,10,0)");
    EXPECT_EQ(image.bgColor, 0x80FF0000);
    EXPECT_EQ(image.width, 9);
    EXPECT_EQ(parseBlockAttributes("img=a(1,width=2).png").imageSpec, "a(1");
}

TEST(SpanAttributes, FontSavesTheWholeStyle) {
    SpanStyleStack styles{{.fontName = "a.ttf", .fontSize = {12, 12}}};
    // The size after the width sets the width back to 0. Offsets follow C notation: 0x10 is 16 and
    // -010 is octal, -8.
    parseSpanAttributes("font= b.ttf ,color=ff0000,width=9,size=20,xoffset=0x10,yoffset=-010", styles);
    EXPECT_EQ(styles.current.fontName, "b.ttf");
    EXPECT_EQ(styles.current.color, 0xFF0000U);
    EXPECT_THAT(styles.current.fontSize, FieldsAre(20, 0));
    EXPECT_EQ(std::pair(styles.current.xOffset, styles.current.yOffset), std::pair(16, -8));

    // The colour goes back too, though it was set after the font. The second close finds nothing
    // saved and changes nothing.
    parseSpanAttributes("/font,/font", styles);
    EXPECT_EQ(styles.current.fontName, "a.ttf");
    EXPECT_EQ(styles.current.color, kDrawingColor);

    parseSpanAttributes("super", styles);
    EXPECT_EQ(std::pair(styles.current.fontSize.height, styles.current.yOffset), std::pair(8.0, 5));
    // Applies on top of super: the height goes from 8 to 5 and the offset from 5 to -1.
    parseSpanAttributes("sub", styles);
    EXPECT_EQ(std::pair(styles.current.fontSize.height, styles.current.yOffset), std::pair(5.0, -1));
    parseSpanAttributes("size=1e9", styles);
    EXPECT_EQ(styles.current.fontSize.height, 100);
}

TEST(SymbolSpec, GivesShapeCodes) {
    const std::pair<const char*, int> cases[] = {
        {"@Square", 1},
        {"@ glasssphere2", 16},
        {"@star", 5 * 4096 + 13},
        {"@star 7", 7 * 4096 + 13},
        {"@star(200)", 100 * 4096 + 13},
        {"@polygon2(-1)", 12},
        {"@cross2(0.5)", 2048 * 4096 + 9},
        {"@arrow(90)", 0x3F265912},
    };
    for (const auto& [text, code] : cases) EXPECT_EQ(parseSymbolSpec(text).value().shapeCode, code) << text;
    // 9.5 rounds to 10, a contour break becomes a marker number among the coordinates, and the 7
    // after the parenthesis is ignored.
    EXPECT_THAT(parseSymbolSpec("@polyshape(0, 9.5 NewShape,-3)7").value(),
                FieldsAre(14, ElementsAre(0, 10, -1342177279, -3)));
    EXPECT_FALSE(parseSymbolSpec("@starry.png"));
}

TEST(ArabicShaping, JoinsAcrossMarksAndFormsLigatures) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"\u0628\u064B\u0628\u0628", u"\uFE91\u064B\uFE92\uFE90"},
        {u"\u0644\u0627", u"\uFFFF\uFEFB"},
        {u"\u0628\u0644\u0622\u0628", u"\uFE91\uFFFF\uFEF6\u0628"},
    };
    // A copy, because shapeArabic rewrites the text in place. Its length stays: a lam joined with
    // its alef leaves U+FFFF in its slot.
    for (auto [text, shaped] : cases) {
        shapeArabic(text);
        EXPECT_EQ(text, shaped);
    }
}

}  // namespace
}  // namespace qlx
