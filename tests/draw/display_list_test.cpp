/*
 * Checks what drawing calls leave behind as records, mostly by comparing their text listing. The
 * DisplayList fixture puts one MetaDraw on a fresh surface and hands out its first dynamic colour.
 * A test draws, then reads recorded(), which returns only the text added since the previous read,
 * so the order of calls and expectations is part of each test. Colour definitions are mostly lazy:
 * they appear when a record or definitionsFor() needs the colour. The remaining tests feed
 * RecordBuffer, listRecords and PixelScale directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/abstract_axis.h"
#include "engine/base/draw_area.h"
#include "engine/base/glyph_container.h"
#include "engine/base/stream.h"
#include "engine/base/transformable_gradient.h"
#include "engine/draw/list/listing.h"
#include "engine/draw/list/meta_draw.h"
#include "engine/draw/list/pixel_scale.h"

namespace qlx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;
// Pairs of position and colour: red at 0, blue at 256. The listing prints both in hexadecimal, so
// 256 shows as 0x000100.
constexpr int kStops[] = {0, int(kRed), 256, int(kBlue)};

/// Ten pixels a unit, from pixel 100; upward when vertical.
class TenfoldAxis final : public AbstractAxis {
public:
    explicit TenfoldAxis(bool vertical) : vertical_(vertical) {}
    bool isVertical() const override { return vertical_; }
    bool isReversedToScreen() const override { return vertical_; }
    // Value 2.55 lies at about 125.5 on the horizontal axis and 74.5 on the vertical one, where
    // larger values have smaller coordinates.
    double valueToCoor(double value) const override { return 100 + (vertical_ ? -10 : 10) * value; }

private:
    bool vertical_;
};

/// Colour 1 below 0, 2 up to 1000, 3 from there.
class SteppedScale final : public TransformableGradient {
public:
    DoubleArray getValues() const override { return values_; }
    // A value on a threshold takes the upper colour: 0 gives 2 and 1000 gives 3, matching the two
    // entries of values_.
    Color getColor(double value) const override { return value < 0 ? 1 : value < 1000 ? 2 : 3; }
    bool isSmooth() const override { return false; }

private:
    std::vector<double> values_{0, 1000};
};

class DisplayList : public testing::Test {
protected:
    /// The lines that the listing has gained since the last call.
    std::string recorded() {
        ostrstream out;
        list.writeListing(out);
        const std::string text = out.str();
        // exchange() stores the new length and yields the old one. A rollback can leave the
        // listing shorter than what was seen; min() then gives an empty result, where substr()
        // would throw. If a layer is read and then removed, text drawn later is cut by the stale
        // length, so tests avoid reading inside a layer that they draw after.
        return text.substr(std::min(std::exchange(seen_, text.size()), text.size()));
    }

    /// What is recorded before a record that uses the colour.
    std::string definitionsFor(Color color) {
        // Registering makes the list write a pending path first and then any definition that is
        // still due, so both show up in the text returned.
        list.registerColor(color);
        return recorded();
    }

    // Members initialise in the order of declaration, and both list and id are made from surface,
    // so it has to come first.
    Ref<DrawArea> surface = DrawArea::create();
    MetaDraw list{*surface};
    Color id = surface->allocDynamicColor();

private:
    size_t seen_ = 0;
};

TEST(RecordBuffer, EncodesLengthsDoublesAndBytes) {
    RecordBuffer records;
    // The first word is the record's length in words, itself included: 6 here. A double takes two
    // words, the high one first, so -0.0 becomes 0x80000000 and 0.
    records.write<Opcode::kAdjustBrightness>(1, 2, -0.0);
    // A text is its byte count followed by its bytes, four to a word with the first byte lowest.
    // "abcd" packs to 0x64636261, and the "e" left over fills a word of its own as 0x65.
    records.write<Opcode::kPatternColor2>(1, 2, -3, "abcde");
    EXPECT_THAT(std::vector(records.words().begin(), records.words().end()),
                ElementsAre(6, 0x80000001, 1, 2, 0x80000000, 0,  //
                            8, 0x80000010, 1, 2, 0xFFFFFFFD, 5, 0x64636261, 0x65));
}

TEST(Listing, ReportsMalformedRecords) {
    // Each record's length lets the listing skip what it cannot read and go on with the next one.
    // The first has 5 words; length, opcode and one operand use 3, and the other 2 are the 8 bytes
    // reported.
    const std::vector<uint32_t> words{5, 4,  255, 7, 7,        // two words too many
                                      3, 1,  9,                // one too few
                                      7, 14, 0,   1, 0, 3, 0,  // an unknown shape element
                                      3, 25, 0,                // an unknown opcode, which ends the listing
                                      2, 16};
    ostrstream out;
    listRecords(words, ObjectStore(), out);
    EXPECT_EQ(out.str(),
              "SetBgColor(0x0000ff)\n/* Extra bytes following OpCode 4, skipping 8 bytes*/\n"
              "Resize(9, /* Insufficient input when reading format list ii at 1, skipping 0 bytes*/\n)\n"
              "Shape(0x000000, true, false, /* Unknown path type 3, skipping 4 bytes*/\n)\n"
              "/* Unknown OpCode 25, skipping 4 bytes*/\n");
}

TEST_F(DisplayList, ListsNumbersTextsAndColorNames) {
    // Doubles are listed with 20 significant digits, which shows that the stored value is not
    // exactly 0.1, while whole numbers stay short.
    list.line(0.1, 20, 110, -20, 0x80FF0000, 2);
    EXPECT_EQ(recorded(), "Line(0.10000000000000000555, 20, 110, -20, 0x80ff0000, 2)\n");
    // The text goes last in the record although it is the second argument. Quotes and newlines are
    // listed as escapes, the tab as its hexadecimal code.
    list.patternColor2(id, "a\"\n\t\\", 1, 2);
    EXPECT_EQ(recorded(), "PatternColor2(0xfffe0000, 1, 2, \"a\\\"\\n\\x09\\\")\n");

    // Names without an entry of their own are counted from the data colours, which start at
    // kPalette + 8, hence 3 - 8 = -5. A number too far up the palette is listed as plain
    // hexadecimal.
    const std::pair<Color, std::string> names[] = {
        {kTransparent, "Chart.Transparent"},     {kPalette, "Chart.BackgroundColor"},
        {kPalette + 3, "Chart.DataColor + -5"},  {kPalette + 5, "Chart.ContextColor1"},
        {kPalette + 7, "Chart.SameAsMainColor"}, {kPalette + 0x8000, "0xffff8000"}};
    for (const auto& [color, name] : names) {
        list.affineTransform(1, 0, 0, 0, 1, 0, color, 2, 1);
        EXPECT_EQ(recorded(), "AffineTransform(1, 0, 0, 0, 1, 0, " + name + ", 2, 1)\n");
    }
}

TEST_F(DisplayList, JoinsConnectedSegments) {
    // A move alone paints nothing, so the pending path has nothing to list yet.
    list.moveTo(0, 0, 1, 1, 2);
    EXPECT_EQ(recorded(), "");

    list.moveTo(0, 0, 1, 1, 2);
    list.lineTo(1, 1, 2, 3, kRed, 2);
    // The segment before ended at 2, 3, so this one cannot join it and starts a new path. Without
    // a moveTo there is no earlier point to lead in from, and the start 5, 5 is listed twice.
    list.lineTo(5, 5, 6, 7, kRed, 2);
    EXPECT_EQ(recorded(), "PolyLine(0xff0000, 2, [0, 0, 1, 1, 2, 3])\nPolyLine(0xff0000, 2, [5, 5, 5, 5, 6, 7])\n");

    // The second segment starts where the first ends and differs in width only, so the two become
    // one MultiLine with a style entry at the change. The third starts elsewhere and opens a path
    // of its own.
    list.lineTo(0, 0, 1, 0, kRed, 1);
    list.lineTo(1, 0, 2, 0, kRed, 3);
    list.lineTo(8, 8, 9, 9, kBlue, 1);
    // The pending path has to be written before this record, or it would be replayed inside the
    // mode.
    list.beginSuperPixelMode();
    EXPECT_EQ(recorded(),
              "MultiLine(style, 0xff0000, 1, coor, 0, 0, coor, 0, 0, coor, 1, 0, style, 0xff0000, 3, coor, 2, 0)\n"
              "PolyLine(0x0000ff, 1, [8, 8, 8, 8, 9, 9])\nBeginSuperPixelMode()\n");
}

TEST_F(DisplayList, KeepsAShapeUntilItIsReset) {
    list.shape().addLine(1, 2, 3, 4, kRed, true);
    list.shape().addArc(1, 2, 3, 4, 5, 6, 7, 8, kBlue);
    // The second commit repeats the first record in full, so committing reads the collected
    // elements without using them up.
    for (int i = 0; i < 2; ++i) {
        list.shape().commit(kTransparent, true, false);
        EXPECT_EQ(recorded(),
                  "Shape(Chart.Transparent, true, false, Line, 1, 2, 3, 4, 0xff0000, true, "
                  "Arc, 1, 2, 3, 4, 5, 6, 7, 8, 0x0000ff)\n");
    }
}

TEST_F(DisplayList, RegistersGlyphColorsAndReleasesTheGlyphsOnRollback) {
    surface->setColor(kBlue, 0);
    const auto glyphs = makeRef<GlyphContainer>();
    glyphs->records() = {{.character = u'é'}, {.character = u'"', .color = kPalette}};
    list.initDynamicLayer();
    list.drawText(glyphs.get(), 0, 2, 3, 4, kRed);
    // The container holds two records, so the range from 2 to 9 is empty and adds no line to the
    // listing.
    list.drawText(glyphs.get(), 2, 9, 3, 4, kRed);
    EXPECT_EQ(recorded(), "InitDynamicLayer()\nText(\"é\\\"\", 0, 2, 3, 4, 0xff0000)\n");
    // The first glyph names no colour and stays with the one given to drawText; the palette entry
    // of the second is replaced in the container by the blue that entry 0 holds.
    EXPECT_EQ(glyphs->record(0).color, kDrawingColor);
    EXPECT_EQ(glyphs->record(1).color, kBlue);
    list.removeDynamicLayer(nullptr);
    EXPECT_EQ(glyphs->referenceCount(), 1);
}

/// Records that only paint their glyphs, each pen moving on by its glyph's advance.
Ref<GlyphContainer> paintedGlyphs(const std::u16string& characters) {
    // One glyph serves all characters of a call, but each call makes another, so two containers
    // never share a glyph object.
    const auto glyph = std::make_shared<FontGlyph>();
    glyph->advanceX = 5.5;
    const auto glyphs = makeRef<GlyphContainer>();
    double pen = 0;
    for (const char16_t character : characters) {
        // The record's advanceX is the pen position after the glyph, not a width: the second
        // character has x 5.5 and advanceX 11.
        glyphs->records().push_back({.character = character, .glyph = glyph, .x = pen, .advanceX = pen + 5.5});
        pen += 5.5;
    }
    return glyphs;
}

TEST_F(DisplayList, KeepsTextsThatOnlyPaintGlyphsTogetherWithoutTheirContainers) {
    // A million axis labels would each keep a container of whole records. Texts of one look share one store of a few
    // bytes a glyph, and each record draws its own range of it; the listing shows the range of the text's own records.
    const auto first = paintedGlyphs(u"L1");
    const auto second = paintedGlyphs(u"xL22");
    list.drawText(first.get(), 0, 2, 3, 4, kRed);
    list.drawText(second.get(), 1, 4, 5, 6, kRed);
    EXPECT_EQ(first->referenceCount(), 1);
    EXPECT_EQ(second->referenceCount(), 1);
    // The two texts come from different containers with different glyph objects, yet they land in
    // one store. The second drew records 1 to 4 of "xL22", which the listing counts from 0 as
    // "L22".
    EXPECT_EQ(list.objects().size(), 1);
    EXPECT_EQ(recorded(), "Text(\"L1\", 0, 2, 3, 4, 0xff0000)\nText(\"L22\", 0, 3, 5, 6, 0xff0000)\n");

    // What a layer drew goes with it, and what is drawn after it still shows.
    list.initDynamicLayer();
    list.drawText(first.get(), 0, 2, 3, 4, kRed);
    list.removeDynamicLayer(nullptr);
    // The store existed before the layer, so it outlives the rollback and takes the next text of
    // the same look.
    EXPECT_EQ(list.objects().size(), 1);
    list.drawText(second.get(), 0, 1, 7, 8, kRed);
    EXPECT_EQ(recorded(), "Text(\"x\", 0, 1, 7, 8, 0xff0000)\n");
}

TEST_F(DisplayList, TextsOfAFewLooksInTurnShareTheirStores) {
    // Labels of two series, say, alternate in colour: each look keeps its store, and the texts their characters.
    const auto red = paintedGlyphs(u"ab");
    const auto blue = paintedGlyphs(u"cd");
    // Both texts are drawn with kRed, and only the colours of the glyph records differ. That alone
    // makes two looks, so six texts end up in two stores.
    for (GlyphRecord& record : blue->records()) record.color = kBlue;
    for (int i = 0; i < 3; ++i) {
        list.drawText(red.get(), 0, 2, 3, 4, kRed);
        list.drawText(blue.get(), 0, 2, 3, 4, kRed);
    }
    EXPECT_EQ(list.objects().size(), 2);
    std::string listed;
    for (int i = 0; i < 3; ++i) listed += "Text(\"ab\", 0, 2, 3, 4, 0xff0000)\nText(\"cd\", 0, 2, 3, 4, 0xff0000)\n";
    EXPECT_EQ(recorded(), listed);
}

TEST_F(DisplayList, RollbackTakesThePathsAndDefinitionsOfTheLayerOnly) {
    list.dashLineColor(id, kRed, 0x0505);
    list.lineTo(0, 0, 1, 1, kBlue, 1);
    const int checkpoint = list.initDynamicLayer();
    // This line continues the blue one, but it must not join that path: it lies past the
    // checkpoint, and the rollback has to take it and leave the blue segment.
    list.lineTo(1, 1, 2, 2, id, 1);
    EXPECT_EQ(list.removeDynamicLayer(nullptr), checkpoint);
    EXPECT_EQ(recorded(), "PolyLine(0x0000ff, 1, [0, 0, 0, 0, 1, 1])\n");
    // The definition was written inside the layer and went with it, so the list must know to write
    // it again. 1285 is 0x0505.
    EXPECT_EQ(definitionsFor(id), "DashLineColor(0xfffe0000, 0xff0000, 1285)\n");
    // With no layer left to remove, the call returns 0.
    EXPECT_EQ(list.removeDynamicLayer(nullptr), 0);
}

TEST_F(DisplayList, SealedListStaysAsItIs) {
    const auto kept = makeRef<GlyphContainer>();
    const auto dropped = makeRef<GlyphContainer>();
    // These records carry no glyph to paint, so the list holds on to their containers, and the
    // reference counts show which ones it still keeps.
    kept->records() = dropped->records() = {{.character = u'a'}};
    list.initDynamicLayer();
    list.resize(1, 2);
    list.drawText(kept.get(), 0, 1, 3, 4, kRed);
    list.seal();
    list.resize(3, 4);
    list.drawText(dropped.get(), 0, 1, 3, 4, kRed);
    // The layer was begun before sealing, so removing it now takes nothing: its InitDynamicLayer()
    // and both records stay listed.
    list.removeDynamicLayer(nullptr);
    EXPECT_EQ(recorded(), "InitDynamicLayer()\nResize(1, 2)\nText(\"a\", 0, 1, 3, 4, 0xff0000)\n");
    // The text that stands keeps its glyphs; those of the text that sealing dropped are let go.
    EXPECT_EQ(kept->referenceCount(), 2);
    EXPECT_EQ(dropped->referenceCount(), 1);

    // A layer begun after sealing lets go of all that it held.
    const Ref<DrawArea> other = DrawArea::create();
    MetaDraw symbol{*other};
    list.initDynamicLayer();
    list.drawText(dropped.get(), 0, 1, 3, 4, kRed);
    // Merging makes the list hold a reference on the other surface, which the removal has to give
    // back. The MetaDraw made on that surface adds none to the count.
    list.mergeWithScaling(symbol, 1, 2, 3, 4, 5);
    list.removeDynamicLayer(nullptr);
    EXPECT_EQ(list.objects().size(), 1);
    EXPECT_EQ(dropped->referenceCount(), 1);
    EXPECT_EQ(other->referenceCount(), 1);
    EXPECT_EQ(recorded(), "");
}

TEST_F(DisplayList, DefinesASymbolOnceAndHoldsNoReferenceOnItself) {
    // A merge names its source by number, so the definition has to come before the first one; the
    // second merge finds it written already.
    list.mergeWithScaling(list, 1, 2, 3, 4, 5);
    list.mergeWithRotation(list, 1, 2, 3);
    const std::string n = std::to_string(list.getId());
    EXPECT_EQ(recorded(), "DefineSymbol(" + n + ")\nEndDefineSymbol(" + n + ")\nMergeWithScaling(" + n +
                              ", 1, 2, 3, 4, 5)\nMergeWithRotation(" + n + ", 1, 2, 3)\n");
    // A surface that counted a reference on itself would never be released; the one left is the
    // fixture's own.
    EXPECT_EQ(surface->referenceCount(), 1);
}

TEST_F(DisplayList, ParsesOptionsAndAsksItsParents) {
    // Names and values are trimmed and lower-cased, and an entry is split at its first equals
    // sign, so the rest of "1.5=A" belongs to the value. An entry without one is present with an
    // empty text, which differs from the null of an absent option.
    list.setOutputOptions(" DPI = 192 ;;=x; Flag ;\tBmpScale= 1.5=A");
    EXPECT_EQ(list.getOptionNumber("dpi", 0), 192);
    EXPECT_STREQ(list.getOption("flag"), "");
    EXPECT_STREQ(list.getOption("bmpscale"), "1.5=a");
    // A leading minus removes one option and a leading plus adds some; both leave the others in
    // place, as the flag read through the child shows.
    list.setOutputOptions("-dpi");
    list.setOutputOptions("+a=b");
    EXPECT_EQ(list.getOption("dpi"), nullptr);

    MetaDraw child(*surface);
    child.setOutputOptions("a=own");
    // Under a parent the child's own value is not consulted, not even as a fallback: once the
    // parent's options are cleared, the answer is null rather than "own".
    child.setSubDrawMode(&list);
    EXPECT_STREQ(child.getOption("a"), "b");
    EXPECT_STREQ(child.getOption("flag"), "");
    list.setOutputOptions(nullptr);
    EXPECT_EQ(child.getOption("a"), nullptr);
}

TEST_F(DisplayList, RedefinesADashWhenItsBaseChangesButNotForThePendingPath) {
    surface->setColor(kRed, 7);
    list.dashLineColor(id, kSameAsMainColor, 3);
    EXPECT_EQ(recorded(), "");
    EXPECT_EQ(definitionsFor(id), "DashLineColor(0xfffe0000, 0xff0000, 3)\n");
    list.lineTo(0, 0, 1, 1, id, 1);
    // The pending line was drawn with the red dash, so it has to be written before the definition
    // that gives the same colour number a blue base.
    surface->setColor(kBlue, 7);
    EXPECT_EQ(definitionsFor(id),
              "PolyLine(0xfffe0000, 1, [0, 0, 0, 0, 1, 1])\nDashLineColor(0xfffe0000, 0x0000ff, 3)\n");
}

TEST_F(DisplayList, RelativeGradientSpansTheSizeBeingSet) {
    list.relativeLinearGradientColor(id, kStops, 90, 1, 0);
    // The gradient gets its coordinates when it is first used, which is here, so it has to be
    // measured against the new width of 400 and written ahead of the SetSize record.
    list.setSize(400, 300, id);
    EXPECT_EQ(recorded(),
              "LinearGradientColor(0xfffe0000, 0, 0, 400, 0, false, [0x000000, 0xff0000, 0x000100, 0x0000ff])\n"
              "SetSize(400, 300, 0xfffe0000)\n");

    list.relativeLinearLightingColor(id, kStops, kRed, 0, 0.5, 1);
    EXPECT_THAT(definitionsFor(id),
                StartsWith("RelativeLinearLightingColor(0xfffe0000, 0xff0000, 0, 0.5, 0, 1, false"));
    EXPECT_EQ(definitionsFor(id), "");
}

TEST_F(DisplayList, SubListLeavesLazyDefinitionsInTheRoot) {
    const Color lit = surface->allocDynamicColor();
    list.adjustBrightnessColor(id, kRed, 2);
    MetaDraw child(*surface);
    child.setSubDrawMode(&list);
    child.radialLightingColor(lit, kStops, id, 1, 2, 3, 4);
    // Using lit needs its base id, whose definition is still waiting in the root, so it is written
    // there. The definition of lit belongs to the child and does not show in this listing.
    child.setBgColor(lit);
    EXPECT_EQ(recorded(), "AdjustBrightness(0xfffe0000, 0xff0000, 2)\n");
}

TEST_F(DisplayList, ColorBuiltFromItselfEnds) {
    // Resolving the base leads back to the same colour; the definition must be written once
    // instead of recursing without end.
    list.dashLineColor(id, id, 1);
    EXPECT_EQ(definitionsFor(id), "DashLineColor(0xfffe0000, 0xfffe0000, 1)\n");
}

TEST_F(DisplayList, ZoneFollowsTheDirectionOfItsAxis) {
    // The listing drops the fraction of 125.5 and names the colour of the smaller coordinates
    // first. That reverses the two colours of the call here, but keeps their order on the vertical
    // axis, where smaller coordinates mean larger values.
    list.xyZoneColor(id, std::make_unique<TenfoldAxis>(false), 2.55, kRed, kBlue);
    EXPECT_EQ(definitionsFor(id), "ZoneColor(0xfffe0000, false, 125, 0x0000ff, 0xff0000)\n");
    EXPECT_EQ(definitionsFor(id), "");
    list.xyZoneColor(id, std::make_unique<TenfoldAxis>(true), 2.55, kRed, kBlue);
    EXPECT_EQ(definitionsFor(id), "ZoneColor(0xfffe0000, true, 74, 0xff0000, 0x0000ff)\n");
}

TEST_F(DisplayList, ScaleBecomesAGradientAlongItsAxis) {
    // 499999 is 0x07a11f, 999999 is 0x0f423f.
    const std::pair<std::vector<double>, std::string> cases[] = {
        {{0, 5, 2}, "[0x000000, 0x000005, 0x000001, 0x000005, 0x0f423f, 0x000005, 0x0f4240, 0x000005]"},
        {{0, 4, 0, 5, 1, 6, 2, 7, 2},
         "[0x000000, 0x000004, 0x000001, 0x000005, 0x07a11f, 0x000005, 0x07a120, 0x000006, 0x0f423f, 0x000006, "
         "0x0f4240, 0x000007]"},
        {{0, 5, 2, 6}, "[0x000000, 0x000005, 0x000001, 0x000005, 0x0f423f, 0x000006, 0x0f4240, 0x000006]"}};
    for (const auto& [scale, stops] : cases) {
        list.scaleColor(id, std::make_unique<TenfoldAxis>(false), scale);
        const std::string definition = definitionsFor(id);
        // The axis puts 0 to 2 at 100 to 120. Each end moves out by about a millionth of that
        // length, 0.00002, which makes room for the outermost stops.
        EXPECT_THAT(definition, StartsWith("LinearGradientColor(0xfffe0000, 99.99997"));
        EXPECT_THAT(definition, HasSubstr(", 0, 120.00002"));
        EXPECT_THAT(definition, HasSubstr(stops));
    }
    // Fewer than two entries define nothing. One value with a colour, or a scale whose ends
    // coincide, still has to give a definition although its length is zero.
    for (const std::vector<double>& scale : {std::vector<double>{}, {1}, {1, 2}, {1, 2, 1}, {1, 2, 1, 3}}) {
        list.scaleColor(id, std::make_unique<TenfoldAxis>(true), scale);
        EXPECT_EQ(definitionsFor(id).empty(), scale.size() < 2);
    }
}

TEST_F(DisplayList, ZColorIsAStripMappedOntoEachPlane) {
    list.transformableZColor(id, std::make_unique<SteppedScale>());
    // Only the strip is written, under a newly allocated number, since id has no plane yet. It is
    // 4096 pixels long, from -0.5 to 4095.5, and steps from colour 1 to 2 at position 1 and to 3
    // at 999999.
    EXPECT_EQ(definitionsFor(id),
              "LinearGradientColor(0xfffe0001, -0.5, -0.5, 4095.5, -0.5, false, [0x000000, 0x000001, 0x000001, "
              "0x000001, 0x000002, 0x000002, 0x0f423e, 0x000002, 0x0f423f, 0x000003, 0x0f4240, 0x000003])\n");
    list.transformZColor(id, 1, 0, 0, 1);
    EXPECT_THAT(recorded(), StartsWith("TransformedColor(0xfffe0000, 0xfffe0001, 16777.14889"));
    // At brightness 1 the transformed strip is id itself. Any shading needs an intermediate
    // colour, 0xfffe0002, from which id is then made by AdjustBrightness.
    list.transformZColor(id, 0, 0, 0, 0.5);
    const std::string shaded = recorded();
    EXPECT_THAT(shaded, StartsWith("TransformedColor(0xfffe0002, 0xfffe0001, 0, 0, 33.55443"));
    EXPECT_THAT(shaded, HasSubstr("\nAdjustBrightness(0xfffe0000, 0xfffe0002, 0.5)\n"));
}

TEST(PixelScale, SnapsAndRounds) {
    const PixelScale twice(2);
    // Scaled coordinates close to a whole number snap to it: 20.08 becomes 20, while 20.52 stays
    // between pixels, less 1e-7. A factor of 1 still snaps 3.05 to 3, but a scale without a factor
    // leaves it alone.
    EXPECT_EQ(twice.coordinate(0.5), 1);
    EXPECT_EQ(twice.coordinate(10.04), 20);
    EXPECT_DOUBLE_EQ(twice.coordinate(10.26), 20.52 - 1e-7);
    // Each byte is scaled by itself and capped at 255: 05 becomes 0A, and C8, which is 200, would
    // be 400 and ends as FF.
    EXPECT_EQ(twice.dashCode(0x05C80105), 0x0AFF020A);
    EXPECT_EQ(PixelScale(1).coordinate(3.05), 3);
    EXPECT_EQ(PixelScale().coordinate(3.05), 3.05);
    // Widths are rounded down unless the factor is almost the next whole number: 2.5 gives 2, but
    // 2.95 gives 3.
    for (const auto& [factor, width] : {std::pair{2.0, 2}, {2.5, 2}, {2.95, 3}, {1.5, 1}, {0.5, 0}}) {
        EXPECT_EQ(PixelScale(factor).hairlineWidth(), width) << factor;
    }
}

}  // namespace
}  // namespace qlx
