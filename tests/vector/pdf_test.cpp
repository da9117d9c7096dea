/*
 * Draws through the PDF writer and searches the finished file for the operators and objects that
 * should be in it. A test draws on a writer, has the document written to a string stream and gets
 * it back with its compressed streams inflated, so that page content can be matched as text. Most
 * tests use the fixture's writer; those that count operators or expect certain object numbers
 * create a new one for each case. The last tests go through DrawArea and MultiPagePDF instead,
 * which produce whole files themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/glyph_container.h"
#include "engine/base/multi_page_pdf.h"
#include "engine/base/numeric.h"
#include "engine/base/stream.h"
#include "engine/draw/list/meta_draw.h"
#include "engine/vector/pdf/draw_pdf.h"
#include "engine/vector/pdf/pdf_buffer.h"
#include "engine/vector/pdf/pdf_font.h"
#include "tests/support/files.h"
#include "tests/support/occurrences.h"
#include "tests/vector/named_face.h"

namespace qlx {
namespace {

using test::NamedFace;
using test::occurrences;
using testing::HasSubstr;
using testing::Not;

constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;
// Numbers under which a test registers a paint, such as a pattern or gradient, and then passes it
// wherever a colour is expected.
constexpr Color kPaint1 = kDynamicColor + 1;
constexpr Color kPaint2 = kDynamicColor + 2;
constexpr Color kPaint3 = kDynamicColor + 3;

/// The file with every compressed stream inflated, so that its content can be read.
std::string inflated(const std::string& file) {
    std::string result;
    size_t done = 0;
    for (size_t start = file.find(">>\nstream\n"); start != file.npos; start = file.find(">>\nstream\n", done)) {
        // Skips the 10 characters of the search text, to the first byte of the data.
        start += 10;
        const size_t end = file.find("\nendstream", start);
        result.append(file, done, start - done);
        // Looks back to the start of this object, so that the filter found belongs to this stream
        // and not to an earlier one.
        const size_t dictionary = file.rfind(" obj\n", start);
        if (file.substr(dictionary, start - dictionary).find("/FlateDecode") == std::string::npos) {
            result.append(file, start, end - start);
        } else {
            // The inflated size is not known in advance. Should 64 times the compressed size and
            // 1024 bytes more not be enough, uncompress() fails and so does the test.
            std::string plain(64 * (end - start) + 1024, '\0');
            uLongf size = plain.size();
            EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                                 reinterpret_cast<const Bytef*>(file.data() + start), end - start),
                      Z_OK);
            result.append(plain, 0, size);
        }
        // The end marker is copied with the next piece. The /Length entries and file offsets in
        // the result still count compressed bytes, so it is for searching and not for opening.
        done = end;
    }
    return result.append(file, done);
}

class Pdf : public testing::Test {
protected:
    Pdf() { pdf->setSize(100, 80, kTransparent); }

    // Writes what has been drawn so far. The writer stays usable: tests draw or change options
    // afterwards and call this again.
    std::string document() {
        ostrstream out;
        EXPECT_TRUE(pdf->writeDocument(out));
        return inflated(out.str());
    }

    /// Draws the characters in `face`, each 10 pixels wide.
    void text(FontFace& face, Color color, std::u16string_view characters = u"ab") {
        // Builds the glyphs by hand, without asking the face for any. The fixed advance of 10
        // differs from the widths in a real font file, which the embedded font tests rely on. The
        // glyphs merely point to `face`, so it must outlive them.
        auto glyphs = makeRef<GlyphContainer>();
        FontGlyph glyph;
        glyph.face = &face;
        glyph.advanceX = 10;
        for (const char16_t character : characters) {
            GlyphRecord record;
            record.character = character;
            record.glyph = std::make_shared<FontGlyph>(glyph);
            glyphs->records().push_back(record);
        }
        // Starts at (5, 20), which the file shows as "5 -20", since y runs upwards in a PDF.
        pdf->text(*glyphs, 0, countOf(characters), 5, 20, color);
    }

    // The order of these three matters: each is built from the one before, and they are destroyed
    // in reverse, the writer first.
    Ref<DrawArea> surface = DrawArea::create();
    MetaDraw options{*surface};
    std::unique_ptr<DrawPDF> pdf = createDrawPDF(&options);
};

TEST(PdfNumbers, HaveNoExponentAndNoWords) {
    // PDF numbers have no exponent, nan or inf. Large values here are rounded to ten significant
    // digits, as 9999999999.7 shows. 0.00005 is written with ten decimals, at which 1e-11 becomes
    // 0. NaN becomes 0 and infinity is held at 10^18.
    const std::pair<double, const char*> cases[] = {{9999999999.7, "10000000000 "},
                                                    {1234567.891, "1234567.891 "},
                                                    {999999999999999.7, "1000000000000000 "},
                                                    {1e15, "1000000000000000 "},
                                                    {-2.5, "-2.5 "},
                                                    {0.00012, "0.00012 "},
                                                    {0.00005, "0.0000500000 "},
                                                    {1e-11, "0 "},
                                                    {123456.5, "123456.5 "},
                                                    {1e12, "1000000000000 "},
                                                    {NAN, "0 "},
                                                    {INFINITY, "1000000000000000000 "},
                                                    {-INFINITY, "-1000000000000000000 "}};
    for (const auto& [value, text] : cases) EXPECT_EQ(PdfBuffer().number(value).text(), text) << value;
}

TEST(PdfNames, EscapeBlanksAndDelimiters) {
    // Each such character becomes # and its hexadecimal code: the blank is 20, the brackets 28 and
    // 29, the slash 2F and # itself 23.
    EXPECT_EQ(PdfBuffer().name("My Font(1)/#x").text(), "/My#20Font#281#29#2F#23x ");
}

TEST(PdfStandardFonts, AreNamedAsReadersKnowThem) {
    // The flags are bold and italic. Case does not matter, and an unknown family becomes plain
    // Helvetica even when bold is asked for.
    EXPECT_EQ(standardFontName("Times New Roman", false, false), "Times-Roman");
    EXPECT_EQ(standardFontName("TIMES", true, true), "Times-BoldItalic");
    EXPECT_EQ(standardFontName("Arial", false, true), "Helvetica-Oblique");
    EXPECT_EQ(standardFontName("Unknown", true, false), "Helvetica");
}

TEST_F(Pdf, ReportsAFailedStreamAndAWriterWithoutPage) {
    // An empty file name cannot be opened, so the stream has failed before anything is written to
    // it.
    ofstream nowhere("");
    EXPECT_FALSE(pdf->writeDocument(nowhere));
    ostrstream out;
    EXPECT_FALSE(createDrawPDF(nullptr)->writeDocument(out));
}

TEST_F(Pdf, PageIsLaidOutByItsOptions) {
    pdf->setSize(600, 400, kTransparent);
    // At 96 pixels to the inch a pixel is 0.75 points, so 600 by 400 pixels make 450 by 300
    // points. The page lies below the origin, which puts the top left corner of the drawing at (0,
    // 0).
    EXPECT_THAT(document(), HasSubstr("/MediaBox[ 0 -300 450 0 ]"));
    EXPECT_THAT(document(), HasSubstr("stream\n0.75 0 0 0.75 0 0 cm /X0 Do \nendstream"));
    options.setOutputOptions("pagewidth=1000;pageheight=1000");
    // The drawing is centred: (1000 - 600) / 2 x 0.75 = 150 across and (1000 - 400) / 2 x 0.75 =
    // 225 down.
    EXPECT_THAT(document(), HasSubstr("stream\n0.75 0 0 0.75 150 -225 cm /X0 Do \nendstream"));
    options.setOutputOptions("dpi=72");
    // New options replace the earlier ones as a whole: the offset is 0 again because the page size
    // is no longer set.
    EXPECT_THAT(document(), HasSubstr("stream\n1 0 0 1 0 0 cm /X0 Do \nendstream"));
}

TEST_F(Pdf, ArcsAreCutIntoPiecesOfThirtyDegrees) {
    // Each piece is one curve operator. Thirty degrees is not a strict limit, as 64 degrees take
    // two pieces and not three, while 100 take four. A sweep of 360 leaves no curve at all.
    const std::pair<double, int> cases[] = {{90, 3}, {100, 4}, {64, 2}, {360, 0}};
    for (const auto& [sweep, pieces] : cases) {
        // A new writer for each case, as the curves of earlier cases would otherwise be counted
        // again.
        const std::unique_ptr<DrawPDF> writer = createDrawPDF(&options);
        writer->shape().addArc(10, 10, 4, 5, 0, sweep, 10, 5, 10, 5, kRed, false);
        writer->drawShape(kTransparent, false, false);
        ostrstream out;
        ASSERT_TRUE(writer->writeDocument(out));
        EXPECT_EQ(occurrences(inflated(out.str()), " c "), pieces) << sweep;
    }
}

TEST_F(Pdf, TranslucentPixelsGetASoftMask) {
    // The top byte of a colour is its transparency, and 0 is opaque. Five pixels in rows of two
    // make two full rows; the fifth is left over, hence the height of 2.
    const int opaque[] = {int(kRed), int(kBlue), 0, 0x00FFFFFF, int(kRed)};
    pdf->mergeBitMap(opaque, 2, 0, 0);
    std::string text = document();
    EXPECT_THAT(text, HasSubstr("/Width 2 /Height 2"));
    EXPECT_THAT(text, Not(HasSubstr("/SMask")));
    const int translucent[] = {int(kRed), int(0x80000000 | kBlue), 0, 0};
    // The first image is still in the document, so the mask found below must come from this one.
    pdf->mergeBitMap(translucent, 2, 0, 0);
    text = document();
    EXPECT_THAT(text, HasSubstr("/SMask"));
    EXPECT_THAT(text, HasSubstr("/ColorSpace/DeviceGray"));
}

TEST_F(Pdf, WritesTheLineWidthBeforeThePath) {
    pdf->line(0, 0, 10, 20, kRed, 3);
    // Lines run through pixel centres, hence the halves. Colour and width must precede the path,
    // because PDF allows no such operators between building a path and painting it.
    EXPECT_THAT(document(), HasSubstr("q 1 0 0 RG 3 w 0.5 -0.5 m 10.5 -20.5 l S Q"));
}

TEST_F(Pdf, QuarterTurnLandsOnThePixels) {
    // In pixel numbers the turn is x' = 99 - y. The file places edges, not pixel numbers: row 0
    // covers 0 to 1 and lands on column 99, which covers 99 to 100, so the matrix holds 100.
    pdf->affineTransform(0, -1, 99, 1, 0, 0, kTransparent, 0, 0);
    EXPECT_THAT(document(), HasSubstr("q 0 -1 1 0 100 0 cm /X0 Do Q"));
}

TEST_F(Pdf, PlacesImagesDrawingsAndPatternsInTheirOwnWords) {
    const int pixels[] = {int(kRed), int(kBlue), int(kBlue), int(kRed)};
    // Gradient stops are pairs of position and colour, with 256 as the end of the gradient.
    const int stops[] = {0, int(kRed), 256, int(kBlue)};
    const int fading[] = {0, int(kRed), 256, int(0x80000000 | kBlue)};
    // The edges are transparent, so the paint under test is used for the fill alone.
    const auto fill = [](DrawPDF& writer, Color paint) {
        writer.roundedRect(0, 0, 9, 9, {}, EdgeColors::all(kTransparent), paint);
    };
    const std::pair<std::function<void(DrawPDF&)>, std::vector<const char*>> cases[] = {
        // Moved to the image's bottom-left corner, then stretched to its size.
        {[&](DrawPDF& writer) { writer.mergeBitMap(pixels, 2, 3, 4); }, {"q 1 0 0 1 3 -6 cm 2 0 0 2 0 0 cm /X0 Do Q "}},
        {[&](DrawPDF& writer) {
             // A drawing is placed by its top left corner, so -6 is its y with no height added,
             // unlike the image above. The scales are 20 / 10 = 2 and 30 / 20 = 1.5.
             const std::unique_ptr<DrawPDF> symbol = createDrawPDF(&options, &writer);
             symbol->setSize(10, 20, kTransparent);
             writer.mergeWithScaling(symbol.get(), 5, 6, 20, 30, 0);
         },
         {"q 1 0 0 1 5 -6 cm 2 0 0 1.5 0 0 cm /X0 Do Q "}},
        {[&](DrawPDF& writer) {
             // Used for a fill and for a line, because PDF selects a pattern with lower-case
             // operators for fills and upper-case ones for strokes. The origin (3, 4) shows up in
             // the matrix.
             writer.patternColor(kPaint1, pixels, 2, 2, 3, 4);
             fill(writer, kPaint1);
             writer.line(0, 0, 9, 0, kPaint1, 1);
         },
         {"q /Pattern cs/P0 scn 0 J ", "q /Pattern CS/P0 SCN 1 w ", "/XStep 2 /YStep 2 /Matrix[1 0 0 1 3 -4 ] "}},
        {[&](DrawPDF& writer) {
             // Drawn as a circle and squeezed to the ellipse: 50 / 100 = 0.5 in height.
             writer.radialGradientColor(kPaint1, 5, 6, 100, 50, stops, false);
             fill(writer, kPaint1);
         },
         {"/Matrix[1 0 0 0.5 0 0] "}},
        // The mask paints the figure with the opacity's pattern. After the four functions 3 to 6 and the two shadings
        // come
        // the opacity's pattern, the mask's form and state, and the colour's pattern.
        {[&](DrawPDF& writer) {
             // The second stop is translucent, so the opacity becomes a gradient of its own, used
             // as a mask. Counting on from function 6, the shadings are objects 7 and 8, the
             // opacity's pattern 9, the form 10, the state 11 and the colour's pattern 12.
             writer.linearGradientColor(kPaint1, 0, 0, 9, 0, fading, false);
             fill(writer, kPaint1);
         },
         {"stream\n0 J 1 w /Pattern cs /P0 scn /Pattern CS /P0 SCN 0 J ", " h  B* \nendstream",
          "/ExtGState << /G0 11 0 R >> /Pattern << /P0 9 0 R /P1 12 0 R >>"}},
    };
    for (const auto& [draw, expected] : cases) {
        // Names such as /X0 and /P0 and the object numbers start afresh with each writer, and the
        // expected words rely on that.
        const std::unique_ptr<DrawPDF> writer = createDrawPDF(&options);
        writer->setSize(100, 80, kTransparent);
        draw(*writer);
        ostrstream out;
        ASSERT_TRUE(writer->writeDocument(out));
        const std::string text = inflated(out.str());
        for (const char* words : expected) EXPECT_THAT(text, HasSubstr(words));
    }
}

TEST_F(Pdf, ClearingDropsThePendingLine) {
    pdf->polylineSegment(0, 0, 5, 5, kRed, 1);
    // Neighbouring segments are held back to be joined into one path, so the first segment may
    // still be pending here and has to go with the rest.
    pdf->setBgColor(kBlue);
    pdf->polylineSegment(0, 0, 6, 6, kRed, 1);
    const std::string png(reinterpret_cast<const char*>(surface->outPNG().data), surface->outPNG().len);
    // Loading a picture replaces the content, which takes away the blue background and the second
    // segment too.
    pdf->loadStream({png.data(), int(png.size())}, 0, 1, 1);
    const std::string text = document();
    EXPECT_THAT(text, Not(HasSubstr(" l 1 0 0 RG S")));
    EXPECT_THAT(text, Not(HasSubstr("0 0 1 rg")));
    EXPECT_THAT(text, HasSubstr("/Subtype/Image"));
}

TEST_F(Pdf, ArcOfNoFiniteAngleIsLeftOut) {
    // The number of pieces depends on the angles, so one that is not finite gives no usable count.
    // It is tried in either of the two angle arguments.
    for (const double odd : {double(NAN), double(INFINITY), -double(INFINITY)}) {
        pdf->shape().addArc(10, 10, 4, 5, 0, odd, 10, 5, 10, 5, kRed, false);
        pdf->shape().addArc(10, 10, 4, 5, odd, 90, 10, 5, 10, 5, kRed, false);
        pdf->drawShape(kTransparent, false, false);
    }
    EXPECT_THAT(document(), Not(HasSubstr(" c ")));
}

TEST_F(Pdf, SolidSideOfAZoneIsNotDashed) {
    // The bytes of the pattern are lengths: 0x0A and 0x05 give 10 on and 5 off.
    pdf->dashLineColor(kPaint1, kRed, 0x0A05);
    pdf->zoneColor(kPaint2, true, 30, kPaint1, kBlue);
    // The line crosses the zone's border at 30, so it is drawn in two parts, the first dashed and
    // the second solid.
    pdf->line(0, 0, 0, 50, kPaint2, 1);
    const std::string text = document();
    const size_t dashed = text.find("[ 10 5 ] 0 d");
    ASSERT_NE(dashed, text.npos);
    const size_t solid = text.find("0 0 1 RG");
    ASSERT_NE(solid, text.npos);
    // The dash is set inside a saved state that ends before the other side.
    EXPECT_LT(dashed, text.rfind(" Q", solid));
    // Each saved state must be restored, or the dash would reach whatever is drawn next.
    EXPECT_EQ(occurrences(text, " q "), occurrences(text, " Q"));
}

TEST_F(Pdf, StitchingBoundsNeverDecrease) {
    const int stops[] = {0, int(kRed), 200, int(kBlue), 100, int(kRed), 400, int(kBlue), 256, int(kRed)};
    pdf->linearGradientColor(kPaint1, 0, 0, 50, 0, stops, false);
    pdf->roundedRect(0, 0, 9, 9, {}, EdgeColors::all(kTransparent), kPaint1);
    // Positions are divided by 256: 200 gives 0.78125. The 100 after it is raised to the same
    // value and the 400 is held at 1. Five stops make four functions, which have three bounds
    // between them.
    EXPECT_THAT(document(), HasSubstr("/Bounds[ 0.78125 0.78125 1 ]"));
}

TEST_F(Pdf, FlatRadialLightingAddsNoOverlay) {
    const int brightness[] = {0, 512, 256, 2048};
    // A vertical radius of 0 leaves an ellipse without area. The lighting then falls back to its
    // plain base colour, and the gradient below writes no shading.
    pdf->radialLightingColor(kPaint1, brightness, kRed, 5, 6, 20, 0);
    pdf->radialGradientColor(kPaint2, 5, 6, 20, 0, brightness, false);
    pdf->roundedRect(0, 0, 9, 9, {}, EdgeColors::all(kTransparent), kPaint1);
    pdf->roundedRect(0, 0, 9, 9, {}, EdgeColors::all(kTransparent), kPaint2);
    const std::string text = document();
    EXPECT_THAT(text, HasSubstr("1 0 0 rg"));
    EXPECT_THAT(text, Not(HasSubstr("/ShadingType")));
    EXPECT_THAT(text, Not(HasSubstr("nan")));
}

TEST_F(Pdf, NestedPaintsApplyTheOuterTransformFirst) {
    const int stops[] = {0, int(kRed), 256, int(kBlue)};
    pdf->radialGradientColor(kPaint1, 0, 0, 20, 10, stops, false);
    pdf->transformedColor(kPaint2, kPaint1, 2048, 0, 0, 0, 2048, 0);
    // Entries are in units of 1/4096 and lead from the drawing back to the inner paint. Here x
    // becomes x + 1, and the paint inside halves that: u = (x + 1) / 2, so x = 2u - 1. In the
    // other order the shift would be -2.
    pdf->transformedColor(kPaint3, kPaint2, 4096, 0, 4096, 0, 4096, 0);
    pdf->roundedRect(0, 0, 9, 9, {}, EdgeColors::all(kTransparent), kPaint3);
    // Squeezed to the ellipse, doubled and moved back by 1; a paint that names itself paints nothing.
    pdf->transformedColor(kPaint1, kPaint1, 4096, 0, 0, 0, 4096, 0);
    pdf->roundedRect(0, 0, 9, 9, {}, EdgeColors::all(kTransparent), kPaint1);
    const std::string text = document();
    EXPECT_THAT(text, HasSubstr("/Matrix[ 2 0 0 1 -1 0 ]"));
    // The one use comes from the first rectangle, whose paint was not disturbed when kPaint1 was
    // redefined after it.
    EXPECT_EQ(occurrences(text, " scn "), 1);
}

TEST_F(Pdf, StandardFontsAndSyntheticBold) {
    NamedFace times("Times New Roman", "");
    NamedFace symbol("Symbol", "");
    // FONTPATH must be set for this test and name a folder with arial.ttf, since a std::string
    // cannot be made from a null pointer.
    NamedFace bold("Arial", std::string(std::getenv("FONTPATH")) + "/arial.ttf", {.syntheticBold = true});
    text(times, kBlue);
    text(symbol, kRed);
    text(bold, 0x00FF00);
    const std::string file = document();
    EXPECT_THAT(file, HasSubstr("/BaseFont /Times-Roman /Encoding /WinAnsiEncoding >>"));
    // Symbol has an encoding of its own, so none is named for it.
    EXPECT_THAT(file, HasSubstr("/BaseFont /Symbol >>"));
    // The outline that makes the text bold has the text's colour.
    EXPECT_THAT(file, HasSubstr("q 0 1 0 rg 0 1 0 RG BT 1 0 0 1 5 -20 Tm 2 Tr /F2 13 Tf"));
    // Mode 2 fills and strokes the letters. The other two faces must not get it.
    EXPECT_EQ(occurrences(file, "2 Tr"), 1);
}

TEST_F(Pdf, EmbeddedFontListsTheWidthsAndCharactersOfTheGlyphsShown) {
    // Glyphs 1 to 4 of the small font show A to D and are 510 to 540 thousandths wide; glyph 0 is 500 wide.
    NamedFace small("Small", test::sourcePath("fuzz/cases/font_file/true_type.ttf"));
    // Numbers between the strings are subtracted from the position, so a negative one widens the
    // gap: 540 - 769.2 gives -229 after D, and 520 - 769.2 gives -249 after B.
    text(small, kBlue, u"DBzB");
    const std::string file = document();
    // At 13 pixels a glyph laid out 10 pixels wide takes 769.2 thousandths; glyph 0 is never corrected.
    EXPECT_THAT(file, HasSubstr("[<0004> -229 <0002> -249 <00000002> -249 <>]"));
    EXPECT_THAT(file, HasSubstr("/W[ 0[500] 2[520] 4[540] ]"));
    // The character that the font lacks shows glyph 0, which maps back to none.
    EXPECT_THAT(file, HasSubstr("2 beginbfchar\n<0002> <0042>\n<0004> <0044>\nendbfchar\nendcmap"));
}

TEST_F(Pdf, EmbeddedFontListsItsGlyphsInTheOrderOfTheirNumbers) {
    // In arial.ttf alef, ya and l with caron are glyphs 1280, 1024 and 256, 628, 542 and 292 thousandths wide.
    NamedFace arial("Arial", std::string(std::getenv("FONTPATH")) + "/arial.ttf");
    text(arial, kBlue, u"\u05D0\u044F\u013E");
    const std::string file = document();
    // The text keeps the order in which it was drawn, here with falling glyph numbers, while the
    // two lists below rise. The corrections are 628, 542 and 292 less 769.2.
    EXPECT_THAT(file, HasSubstr("[<0500> -141 <0400> -227 <0100> -477 <>]"));
    EXPECT_THAT(file, HasSubstr("/W[ 256[292] 1024[542] 1280[628] ]"));
    EXPECT_THAT(file, HasSubstr("3 beginbfchar\n<0100> <013E>\n<0400> <044F>\n<0500> <05D0>\nendbfchar\n"));
}

TEST_F(Pdf, EmbeddedFontMapsItsGlyphsBackInBlocksOfAHundred) {
    // 250 characters of as many glyphs.
    std::u16string characters;
    // The ranges hold 94, 95 and 61 characters.
    for (const auto& [first, last] : {std::pair{0x21, 0x7E}, {0xA1, 0xFF}, {0x100, 0x13C}}) {
        for (int character = first; character <= last; ++character) characters += char16_t(character);
    }
    NamedFace arial("Arial", std::string(std::getenv("FONTPATH")) + "/arial.ttf");
    text(arial, kBlue, characters);
    const std::string file = document();
    // A block may list at most 100 characters, so 250 need two full ones and one of 50.
    EXPECT_EQ(occurrences(file, "\n100 beginbfchar\n"), 2);
    EXPECT_EQ(occurrences(file, "\n50 beginbfchar\n"), 1);
    EXPECT_EQ(occurrences(file, "beginbfchar"), 3);
}

TEST(PdfOutput, BitmapOptionEmbedsTheRenderedPictureOnce) {
    const Ref<DrawArea> area = DrawArea::create();
    area->setSize(40, 30, kBlue);
    area->line(0, 0, 39, 29, kRed, 3);
    const auto text = [](MemBlock block) { return inflated(std::string(block.data, block.len)); };
    area->setOutputOptions("bitmap");
    const std::string picture = text(area->outPDF());
    EXPECT_THAT(picture, HasSubstr("/Subtype/Image"));
    EXPECT_THAT(picture, Not(HasSubstr(" 3 w ")));
    // The option held for one output only: without setting it again, the same area is now written
    // as a drawing.
    const std::string drawing = text(area->outPDF());
    EXPECT_THAT(drawing, Not(HasSubstr("/Subtype/Image")));
    EXPECT_THAT(drawing, HasSubstr(" 3 w "));
    // The blank at the end keeps /Type/Pages, the page tree, out of the count.
    EXPECT_EQ(occurrences(drawing, "/Type/Page "), 1);
}

TEST(MultiPagePdf, CanBeWrittenAgainAfterMorePages) {
    const std::unique_ptr<MultiPagePDF> document = MultiPagePDF::create();
    // A document without pages gives an empty block, not a file without pages.
    EXPECT_TRUE(document->outPDF().empty());
    const Ref<DrawArea> page = DrawArea::create();
    page->setSize(50, 40, kBlue);
    page->text("Page", "arial.ttf", 12, 5, 5, 0);
    document->addPage(page.get());
    // A null page is ignored, as the count of one below shows.
    document->addPage(nullptr);
    const auto text = [&] {
        const MemBlock block = document->outPDF();
        return inflated(std::string(block.data, block.len));
    };
    const std::string first = text();
    EXPECT_EQ(occurrences(first, "/Type/Page "), 1);
    document->addPage(page.get());
    const std::string second = text();
    // Written twice more: each output is a complete file with one catalog, and writing does not
    // add to the pages.
    for (const std::string& file : {second, text()}) {
        EXPECT_EQ(occurrences(file, "/Type/Catalog"), 1);
        EXPECT_EQ(occurrences(file, "/Type/Page "), 2);
        EXPECT_EQ(occurrences(file, "/Subtype/Type0"), 1);
        // Both pages use the same font, which is embedded once for the whole document.
        EXPECT_EQ(occurrences(file, "/FontFile2"), 1);
        EXPECT_THAT(file, HasSubstr("/Count 2"));
    }
}

}  // namespace
}  // namespace qlx
