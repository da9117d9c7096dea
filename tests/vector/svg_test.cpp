/*
 * Checks the SVG that DrawSVG produces by comparing its text with literal markup. The Svg fixture
 * owns a 100 by 80 canvas. Tests draw on it, then call document() or body(), which write the
 * canvas out and replace run-dependent id numbers with letters. Expected strings therefore depend
 * on the order in which ids are first mentioned. Separate tests cover number formatting through
 * SvgElementWriter and compressed output through DrawArea.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "engine/base/draw_area.h"
#include "engine/base/glyph_container.h"
#include "engine/base/numeric.h"
#include "engine/base/stream.h"
#include "engine/draw/list/meta_draw.h"
#include "engine/vector/svg/draw_svg.h"
#include "engine/vector/svg/svg_element_writer.h"
#include "tests/support/occurrences.h"
#include "tests/vector/named_face.h"

namespace qlx {
namespace {

using test::NamedFace;
using test::occurrences;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;
constexpr Color kPaint1 = kDynamicColor + 1;
constexpr Color kPaint2 = kDynamicColor + 2;
constexpr Color kPaint3 = kDynamicColor + 3;
constexpr const char* kOddName = "A'&\"\n\\";
// Pairs of position and colour. Positions are relative to the last one: 50 of 100 and 128 of 256
// both come out as offset 0.5.
constexpr int kStops[] = {0, int(kRed), 256, int(kBlue)};

/// Replaces the numbers of the ids, which differ from run to run, by letters in the order of their first mention.
std::string withStableIds(const std::string& document) {
    // Keyed by the digits alone, without their prefix, so ids that share a number share a letter:
    // ucp17 and lcp17 both get the letter of 17.
    std::map<std::string, char> letters;
    std::string result;
    for (size_t i = 0; i < document.size();) {
        const size_t digits = document.find_first_not_of("bglcup", i);
        const size_t end = document.find_first_not_of("0123456789", digits);
        // An id counts only right after id=', =' followed by #, or (#, and needs at least one
        // prefix letter before its digits. The colour '#0000ff' also follows such a mark, but has
        // no prefix letter, so digits equals i and it is copied unchanged.
        if ((result.ends_with("id='") || result.ends_with("='#") || result.ends_with("(#")) && digits > i &&
            end > digits) {
            // emplace keeps the letter of a number already seen; a new number gets the next one,
            // so the first becomes A and the second B.
            const char letter =
                letters.emplace(document.substr(digits, end - digits), char('A' + letters.size())).first->second;
            result += document.substr(i, digits - i) + letter;
            i = end;
        } else {
            result += document[i++];
        }
    }
    return result;
}

// Cuts from the first `from` to the last `to` of the whole text, so a nested </g> stays inside the
// result. Both marks must occur, with `to` after `from`.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
    const size_t start = text.find(from) + from.size();
    return text.substr(start, text.rfind(to) - start);
}

class Svg : public testing::Test {
protected:
    Svg() { svg->setSize(100, 80, kTransparent); }

    // Writes the document afresh on every call, so a test may draw more and ask again. Letters are
    // dealt anew too, and an added definition can shift them. The check is an EXPECT because an
    // ASSERT needs a function that returns void.
    std::string document() {
        ostrstream out;
        EXPECT_TRUE(svg->writeDocument(out));
        return withStableIds(out.str());
    }
    // Letters are assigned before the cut, so ids among the definitions use them up first: in the
    // dash test the clip paths take A and the line gets B.
    std::string body() { return between(document(), "stroke-miterlimit='1.42'>", "</g></svg>"); }
    void box(Color edge, Color fill) { svg->roundedRect(0, 0, 9, 9, {}, EdgeColors::all(edge), fill); }

    /// Glyphs 10 pixels apart on a baseline 12 below the top.
    Ref<GlyphContainer> glyphsOf(std::u16string_view characters) {
        // Makes one record per UTF-16 unit, so a surrogate pair takes two records and 20 pixels.
        // The x comes from the size before the push, which puts the first glyph at 0. The glyphs
        // point to the fixture's face and do not own it.
        auto glyphs = makeRef<GlyphContainer>();
        FontGlyph glyph;
        glyph.face = &face;
        glyph.advanceX = 10;
        for (const char16_t character : characters) {
            GlyphRecord record;
            record.character = character;
            if (!record.isSpacer()) record.glyph = std::make_shared<FontGlyph>(glyph);
            record.x = 10.0 * glyphs->size();
            record.y = -12;
            glyphs->records().push_back(record);
        }
        return glyphs;
    }

    /// Its name holds each character that markup must escape.
    NamedFace face{kOddName, kOddName, {.bold = true}};
    // The order of these three matters: options refers to surface and svg is created from the
    // address of options. They are initialised top down, before the constructor's body uses svg,
    // and destroyed in reverse.
    Ref<DrawArea> surface = DrawArea::create();
    MetaDraw options{*surface};
    std::unique_ptr<DrawSVG> svg = createDrawSVG(&options);
};

TEST(SvgNumbers, CoordinatesAreThousandthsToSixDigits) {
    // Rounding to thousandths comes before the cut to six digits: 1234.5678 becomes 1234.568, then
    // 1234.57. A tiny negative must not yield "-0". NaN gives 0, and so does 1e308, which
    // overflows once multiplied by 1000.
    const std::pair<double, const char*> cases[] = {
        {10.0004, "10"},          {10.0006, "10.001"}, {1234.5678, "1234.57"},
        {-0.0004, "0"},           {-0.25, "-0.25"},    {9999.999, "10000"},
        {1234567, "1.23457e+06"}, {NAN, "0"},          {1e308, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(SvgElementWriter().coordinate(value).text(), text);

    std::mt19937 random(1);
    for (int i = 0; i < 20000; ++i) {
        // Odd rounds give values up to 12000 in size with at most three decimals; even rounds give
        // up to about 171 with long fractions. The conversion to double precedes the subtraction,
        // which would wrap in unsigned arithmetic. The fixed seed makes a failure repeatable.
        const double value = (double(random() % 24'000'000) - 12'000'000) / (i % 2 ? 1000 : 70'000);
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.6g", std::floor(value * 1000 + 0.5) / 1000);
        ASSERT_EQ(SvgElementWriter().coordinate(value).text(), expected);
    }
}

TEST_F(Svg, OptionsShapeTheFrameAndCannotBreakIt) {
    EXPECT_THAT(document(), StartsWith("<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n<!DOCTYPE svg "));
    EXPECT_THAT(document(), HasSubstr("\n<svg viewBox='0 0 100 80' width='100' height='80' xmlns="));
    EXPECT_THAT(document(), Not(HasSubstr("<defs>")));
    // The mere presence of noxmldecl drops the declaration, even with =0. A width of 0 omits the
    // attribute, and the height is passed on as text with its markup characters escaped. The
    // viewBox keeps the canvas size.
    options.setOutputOptions("noxmldecl=0;nodoctype;width=0;height=5%'<&");
    EXPECT_THAT(document(), StartsWith("<svg viewBox='0 0 100 80' height='5%&#39;&#60;&#38;' xmlns="));
}

TEST_F(Svg, ReportsAFailedStream) {
    ofstream nowhere("");
    EXPECT_FALSE(svg->writeDocument(nowhere));
}

TEST_F(Svg, JoinsSegmentsOfOneStyle) {
    svg->polylineSegment(0, 0, 10, 0, kRed, 1);
    svg->polylineSegment(10, 0, 10, 10, kRed, 1);
    // Starts where the previous segment ended, but in another style, so a new shape begins. The
    // next segment returns to this one's start, which makes a polygon without the repeated point.
    // The top byte of the colour is transparency: (255 - 128) / 255 gives 0.498.
    svg->polylineSegment(10, 10, 0, 10, 0x80FF0000, 3);
    svg->polylineSegment(0, 10, 10, 10, 0x80FF0000, 3);
    EXPECT_EQ(body(),
              "<polyline id='bA' points='0.5 0.5 10.5 0.5 10.5 10.5'/><use xlink:href='#bA' stroke='#ff0000'/>"
              "<polygon id='bB' stroke-width='3' points='10.5 10.5 0.5 10.5'/>"
              "<use xlink:href='#bB' stroke='#ff0000' stroke-opacity='0.498'/>");
}

TEST_F(Svg, RectangleCoversThePixelsThatItsColorsCallFor) {
    // The five calls yield three shapes. Equal colours fill all 10 by 10 pixels without a stroke;
    // a transparent edge leaves the inner 8 by 8; a different edge is stroked along pixel centres,
    // hence 0.5 and 9. The box two pixels wide has no interior left, and the fully transparent one
    // paints nothing.
    box(kRed, kRed);
    box(kTransparent, kRed);
    box(kBlue, kRed);
    svg->roundedRect(0, 0, 1, 9, {}, {}, kRed);
    box(kTransparent, kTransparent);
    EXPECT_EQ(body(),
              "<rect id='bA' x='0' y='0' width='10' height='10'/><use xlink:href='#bA' fill='#ff0000'/>"
              "<rect id='bB' x='1' y='1' width='8' height='8'/><use xlink:href='#bB' fill='#ff0000'/>"
              "<rect id='bC' x='0.5' y='0.5' width='9' height='9'/>"
              "<use xlink:href='#bC' fill='#ff0000' stroke='#0000ff'/>");
}

TEST_F(Svg, WritesWholeEllipsesAndEdgesOfSeveralColors) {
    // An SVG arc whose two ends coincide is not drawn, so the full turn is written as two halves,
    // from y 5.5 to 15.5 and back. The line has another colour and needs its own path.
    svg->shape().addArc(10, 10, 4, 5, 0, 359.99999, 10, 5, 10, 5, kRed, false);
    svg->shape().addLine(0, 0, 1, 1, kBlue);
    svg->drawShape(kTransparent, false, false);
    EXPECT_EQ(body(),
              "<path id='bA' stroke-linecap='butt' d='M10.5,5.5 A4,5 0 0  1 10.5,15.5 A4,5 0 0  1 10.5,5.5'/>"
              "<use xlink:href='#bA' stroke='#ff0000'/>"
              "<path id='bB' stroke-linecap='butt' d='M0.5,0.5 L1.5,1.5'/><use xlink:href='#bB' stroke='#0000ff'/>");
}

TEST_F(Svg, FadesThroughTheNeighbouringHue) {
    // The transparent stop has no useful hue of its own. It is written twice, as clear red and,
    // just after, as clear blue, so that each side fades within its neighbour's colour.
    const int colors[] = {0, int(kRed), 50, int(kTransparent), 100, int(kBlue)};
    svg->linearGradientColor(kPaint1, 0, 0, 9, 0, colors, true);
    // A level of 1024 leaves the colour alone. Below it lies a black veil, 1 - 512/1024 = 0.5, and
    // above it a white one, 1 - 1024/4096 = 0.75. The ellipse of 20 by 10 is a circle scaled by
    // 0.5 vertically, so its centre y of 6 is written as 12.
    const int brightness[] = {0, 512, 128, 1024, 256, 4096};
    svg->radialLightingColor(kPaint2, brightness, kRed, 5, 6, 20, 10);
    EXPECT_EQ(between(document(), "<defs>", "</defs>"),
              "<linearGradient id='bA' x1='0.5' y1='0.5' x2='9.5' y2='0.5' spreadMethod='repeat' "
              "gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#ff0000'/>"
              "<stop offset='0.5' stop-color='#ff0000' stop-opacity='0'/>"
              "<stop offset='0.50001' stop-color='#0000ff' stop-opacity='0'/>"
              "<stop offset='1' stop-color='#0000ff'/></linearGradient>"
              "<radialGradient id='bB' cx='5' cy='12' r='20' spreadMethod='pad' gradientUnits='userSpaceOnUse' "
              "gradientTransform='scale(1,0.5)'><stop offset='0' stop-color='#000000' stop-opacity='0.5'/>"
              "<stop offset='0.5' stop-color='#000000' stop-opacity='0.001'/>"
              "<stop offset='0.50001' stop-color='#ffffff' stop-opacity='0.000999'/>"
              "<stop offset='1' stop-color='#ffffff' stop-opacity='0.75'/></radialGradient>");
}

TEST_F(Svg, NestedTransformsApplyFromTheOutsideInAndKeepTheEllipse) {
    svg->radialGradientColor(kPaint1, 0, 0, 20, 10, kStops, false);
    // Coefficients are in units of 1/4096 and lead from the canvas to the source paint, so SVG
    // gets the inverse: 2048 becomes a scale of 2, and the shift of 4096 below becomes -1. A
    // gradientTransform replaces that of the gradient it links to, so scale(1,0.5) must be
    // repeated.
    svg->transformedColor(kPaint2, kPaint1, 2048, 0, 0, 0, 2048, 0);
    svg->transformedColor(kPaint3, kPaint2, 4096, 0, 4096, 0, 4096, 0);
    box(kPaint3, kPaint3);
    EXPECT_THAT(document(), HasSubstr("<radialGradient id='bB' xlink:href='#bA' "
                                      "gradientTransform='matrix(1,0,0,1,-1,0) matrix(2,0,0,2,0,0) scale(1,0.5)'/>"));
}

TEST_F(Svg, DashStaysOnItsSideOfAZoneAndCoversItsVeil) {
    // The high byte is the dash and the low byte the gap: 0x0A05 gives 10,5. Doubling the
    // brightness adds a white veil of about one half, which must carry the same dash or it would
    // paint the gaps.
    svg->dashLineColor(kPaint1, kRed, 0x0A05);
    svg->adjustBrightness(kPaint2, kPaint1, 2);
    svg->zoneColor(kPaint3, true, 30, kPaint2, kBlue);
    svg->line(0, 0, 0, 50, kPaint3, 1);
    EXPECT_EQ(between(body(), "y2='50.5'/>", "</g>"),
              "<g clip-path='url(#ucpA)'>"
              "<use xlink:href='#bB' stroke='#ff0000' stroke-linecap='butt' stroke-dasharray='10,5'/>"
              "<use xlink:href='#bB' stroke='#ffffff' stroke-opacity='0.498' stroke-linecap='butt' "
              "stroke-dasharray='10,5'/></g><g clip-path='url(#lcpA)'><use xlink:href='#bB' stroke='#0000ff'/>");
    EXPECT_THAT(document(), HasSubstr("<clipPath id='ucpA'><rect x='0' y='30' width='100' height='50'/>"));

    // The dash of the fill is not that of a plain edge, which the bitmap draws solid.
    box(kBlue, kPaint1);
    EXPECT_THAT(body(), HasSubstr("fill='#ff0000'/><use xlink:href='#bC' stroke='#0000ff'/>"));
}

TEST_F(Svg, ZonesCoverWhatWasDrawnBeforeTheCanvasShrank) {
    // The zone's clip rectangles must span the 100 by 80 canvas that the line was drawn on, not
    // the later 50 by 40, or part of the line would be cut off.
    svg->zoneColor(kPaint1, true, 30, kRed, kBlue);
    svg->line(0, 0, 99, 79, kPaint1, 1);
    svg->resize(50, 40);
    // A symbol larger than its place keeps its zones too.
    const std::unique_ptr<VectorWriter> child = svg->createChild(options);
    child->setSize(300, 200, kTransparent);
    child->zoneColor(kPaint2, false, 150, kRed, kBlue);
    child->line(0, 0, 299, 199, kPaint2, 1);
    svg->mergeWithScaling(child.get(), 0, 0, 30, 20, 0);
    const std::string text = document();
    EXPECT_THAT(text, HasSubstr("<clipPath id='lcpA'><rect x='0' y='0' width='100' height='30'/></clipPath>"
                                "<clipPath id='ucpA'><rect x='0' y='30' width='100' height='50'/></clipPath>"));
    EXPECT_THAT(text, HasSubstr("<clipPath id='ucpB'><rect x='150' y='0' width='150' height='200'/></clipPath>"));
}

TEST_F(Svg, PaintsWithoutDefinitionOrEndPaintNothing) {
    // A paint derived from itself, an ellipse without height and a missing image file: none gives
    // anything to paint, and following the first must come to an end.
    svg->adjustBrightness(kPaint1, kPaint1, 1);
    svg->radialGradientColor(kPaint2, 0, 0, 5, 0, kStops, false);
    svg->patternColor2(kPaint3, "no such file", 0, 0);
    for (const Color paint : {kPaint1, kPaint2, kPaint3}) box(paint, paint);
    EXPECT_THAT(body(), Not(HasSubstr("<use")));

    // Each of these zones doubles the number of coats.
    Color zone = kRed;
    for (Color id = kDynamicColor; id < kDynamicColor + 60; ++id) zone = svg->zoneColor(id, false, 5, zone, zone);
    box(zone, zone);
    const std::string text = body();
    // With 60 nested zones, full expansion would need 2^60 coats. Groups must still balance: each
    // opened one is either closed or ends itself with )'/>. The innermost paint is plain red, so
    // its fill does not end that way.
    EXPECT_EQ(occurrences(text, "<g "), occurrences(text, "</g>") + occurrences(text, ")'/>"));
}

TEST_F(Svg, AngularGradientIsRenderedNoLargerThanTheCanvasNeeds) {
    // The gradient is written as an image inside a pattern, so a radius of 1e9 must be cut down to
    // what the canvas can show before the image is made.
    svg->angleGradientColor(kPaint1, 5, 5, 0, 360, 0, 1e9, kStops);
    box(kPaint1, kPaint1);
    const std::string pattern = between(document(), "<pattern ", "><image");
    const int width = std::atoi(between(pattern, "width='", "' height").c_str());
    // The farthest corner of the 100 x 80 canvas is 122 pixels from the centre, which lies near the left edge.
    EXPECT_GT(width, 122);
    EXPECT_LE(width, 2 * 122);
}

TEST_F(Svg, ClearingDropsThePendingLineAndDefinesSymbolsAgain) {
    const std::unique_ptr<VectorWriter> child = svg->createChild(options);
    child->setSize(3, 4, child->linearGradientColor(kPaint1, 0, 0, 3, 0, kStops, false));
    svg->setClipRect(1, 1, 9, 9);
    svg->mergeWithScaling(child.get(), 0, 0, 3, 4, 0);
    svg->polylineSegment(0, 0, 5, 5, kRed, 1);
    // Clearing drops the first use of the child, its symbol and the segment still waiting to be
    // joined. The next merge must define the symbol again and the one after reuses it, hence
    // exactly one symbol and one gradient.
    svg->setBgColor(kTransparent);
    svg->mergeWithRotation(child.get(), 1, 2, 90);
    svg->mergeWithScaling(child.get(), 0, 0, 6, 8, 128);
    const std::string text = document();
    EXPECT_EQ(occurrences(text, "<symbol "), 1);
    EXPECT_THAT(text, HasSubstr("preserveAspectRatio='none'><g clip-path='url(#"));
    EXPECT_THAT(text, HasSubstr("<clipPath id='bD'><rect x='0' y='0' width='3' height='4'/></clipPath>"));
    EXPECT_EQ(occurrences(text, "<linearGradient "), 1);
    EXPECT_EQ(occurrences(text, "<g "), occurrences(text, "</g>"));
    EXPECT_THAT(text, Not(HasSubstr("<polyline")));
    EXPECT_THAT(text, HasSubstr("transform='rotate(-90,1,2)'"));
    EXPECT_THAT(text, HasSubstr(" 0 0 0 0.498 0'"));
}

TEST_F(Svg, DropShadowGrowsTheCanvas) {
    // The blur of 5 less the offset of 3 leaves 2 pixels before the drawing and 5 + 3 = 8 after
    // it, so both sides grow by 10. The shadow lies at 2 + 3 = 5, and the filter's size is 110/100
    // by 90/80.
    svg->setBgDropShadow(0x80330000, 3, 3, 5, 0);
    EXPECT_THAT(document(), HasSubstr("viewBox='0 0 110 90'"));
    EXPECT_EQ(between(document(), "<defs>", "</defs>"),
              "<filter id='bA' x='0' y='0' width='1.1' height='1.125'><feOffset result='ofG' dx='2' dy='2'/>"
              "<feOffset result='ofA' in='SourceAlpha' dx='5' dy='5'/>"
              "<feGaussianBlur result='brR' in='ofA' stdDeviation='2.5'/><feColorMatrix type='matrix' result='cmR' "
              "in='brR' values='0 0 0 0 0.04 0 0 0 0 0 0 0 0 0 0 0 0 0 0.498039 0'/>"
              "<feBlend in='ofG' in2='cmR'/></filter>");
}

TEST_F(Svg, TextIsEscapedAndSplitIntoRuns) {
    // The literal is split because the hex escape would otherwise take in b and c as further
    // digits. The control character and the lone surrogate become U+FFFD; U+FFFF writes nothing
    // and ends the run after six advances, or 60 pixels.
    const Ref<GlyphContainer> glyphs = glyphsOf(
        u"a<\U0001F600\x01\xD800\xFFFF"
        u"bc");
    // Index 8 is c, as the emoji takes two records. Its own colour separates it from b.
    glyphs->record(8).color = kBlue;
    svg->text(*glyphs, 0, glyphs->size(), 5, 20, kRed);
    const std::string text = body();
    EXPECT_THAT(text, StartsWith("<text id='bA' style=\"font-family:'A\\'&#38;&#34;\\\\';font-size:13px;"
                                 "font-weight:bold;\" x='5' y='32' textLength='60'>a&#60;\U0001F600\uFFFD\uFFFD</text>"
                                 "<use xlink:href='#bA' fill='#ff0000'/>"));
    EXPECT_THAT(text, HasSubstr("x='75' y='32' textLength='10'>b</text>"));
    EXPECT_THAT(text, HasSubstr("x='85' y='32' textLength='10'>c</text><use xlink:href='#bC' fill='#0000ff'/>"));
}

TEST_F(Svg, EachRunIsStyledByItsOwnFace) {
    NamedFace plain{"Plain", "plain.ttf"};
    NamedFace bold{"Plain", "plain-bold.ttf", {.bold = true}};
    const Ref<GlyphContainer> glyphs = glyphsOf(u"abcd");
    FontFace* const faces[] = {&plain, &bold, &bold, &plain};
    for (int i = 0; i < glyphs->size(); ++i) {
        // The face is set on a copy, and the record is then switched to it. Neighbours with the
        // same face form one run, so four glyphs give three styles.
        auto glyph = std::make_shared<FontGlyph>(*glyphs->record(i).glyph);
        glyph->face = faces[i];
        glyphs->record(i).glyph = glyph;
    }
    svg->text(*glyphs, 0, glyphs->size(), 0, 0, kRed);
    std::string styles;
    const std::string text = body();
    for (std::size_t at = text.find("<text"); at != std::string::npos; at = text.find("<text", at + 1)) {
        styles += between(text.substr(at, text.find('>', at) - at), "style=\"", "\"") + "|";
    }
    EXPECT_EQ(styles,
              "font-family:'Plain';font-size:13px;|font-family:'Plain';font-size:13px;font-weight:bold;|"
              "font-family:'Plain';font-size:13px;|");
}

TEST_F(Svg, RightToLeftScriptReturnsToLogicalOrder) {
    // The glyphs arrive in visual order, left to right, and the two Hebrew letters are swapped
    // back to reading order. The left-to-right mark, &#8206;, keeps the b after them in place.
    svg->text(*glyphsOf(u"a\u05D1\u05D0b"), 0, 4, 0, 0, kRed);
    EXPECT_THAT(body(), HasSubstr("y='12'>a<tspan style='unicode-bidi:embed'>\u05D0\u05D1</tspan>&#8206;b</text>"));
}

TEST_F(Svg, SuperPixelBlockBecomesOneCroppedImage) {
    // Pixel centres lie at whole coordinates, so edges from 9.5 to 19.5 cover pixels 10 to 19 and
    // those from 4.5 to 9.5 cover 5 to 9: the 10 by 5 image at 10,5.
    const double xs[] = {9.5, 19.5, 19.5, 9.5};
    const double ys[] = {4.5, 4.5, 9.5, 9.5};
    options.setSize(100, 80, kTransparent);
    // The transparent block leaves no image. The paint defined inside a block must outlive it, as
    // the line after the loop uses it.
    for (const Color color : {kTransparent, kRed}) {
        options.beginSuperPixelMode();
        options.linearGradientColor(kPaint1, 0, 0, 9, 0, kStops, false);
        options.exactPolygon(xs, ys, color);
        options.commitSuperPixels();
    }
    options.line(0, 0, 1, 1, kPaint1, 1);
    options.renderVector(*svg);
    EXPECT_THAT(body(),
                StartsWith("<image x='10' y='5' width='10' height='5' xlink:href='data:image/png;base64,iVBOR"));
    EXPECT_THAT(body(), HasSubstr("stroke='url(#bB)'"));
    EXPECT_THAT(body(), Not(HasSubstr("<path")));
}

TEST(SvgOutput, CompressionLastsForOneOutput) {
    const Ref<DrawArea> area = DrawArea::create();
    // Copies three bytes by count, so the block needs no terminator but must hold at least three.
    const auto start = [](MemBlock block) { return std::string(block.data, 3); };
    EXPECT_EQ(start(area->outSVG("compress")), "\x1F\x8B\x08");
    EXPECT_EQ(start(area->outSVG()), "<?x");
}

}  // namespace
}  // namespace qlx
