/*
 * Checks a store that keeps the glyph records of many short texts sharing one look and makes them
 * again on request. Texts are laid out here as a line would do it, checked with canKeep, appended
 * to a store, and expanded into a container for comparison field by field. append returns the
 * index of a text's first record, which expand needs later to find the text. The second half
 * checks what is refused and that a refusal leaves the store as it was.
 */
#include "engine/base/compact_glyphs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qlx {
namespace {

constexpr Color kRed = 0xFF0000;

// The advance is set because placed builds its pens from it. Glyphs are shared pointers, and a
// record made again must hold the same one.
FontGlyphPtr glyphOf(double advance) {
    auto glyph = std::make_shared<FontGlyph>();
    glyph->advanceX = advance;
    return glyph;
}

/// A text of one look as a line lays it out: each pen moves on by its glyph's advance, from `start`.
std::vector<GlyphRecord> placed(const std::u16string& characters, const std::vector<FontGlyphPtr>& glyphs,
                                double start) {
    std::vector<GlyphRecord> records;
    double pen = start;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // The glyphs are used in turn, so a text longer than the list repeats them. The other
        // fields get values of their own, so that one lost or swapped shows up in the comparison.
        GlyphRecord record{.character = characters[i],
                           .antiAlias = 5,
                           .glyph = glyphs[i % glyphs.size()],
                           .ascent = 9,
                           .descent = 2,
                           .gap = 1,
                           .color = kRed,
                           .underline = 1,
                           .y = -9.5,
                           .advanceY = -12,
                           .xOffset = 1,
                           .yOffset = -2};
        // x is the pen before the glyph and advanceX the pen after it, a position and not a width.
        // From 0 with advances 6.1 and 5.3, the second record has x = 6.1 and advanceX = 6.1 +
        // 5.3.
        record.x = pen;
        pen += record.glyph->advanceX;
        record.advanceX = pen;
        records.push_back(record);
    }
    return records;
}

// The fields are compared one by one with where in the message, so a failure names the text, the
// record and the line of the field.
void expectSame(const GlyphRecord& made, const GlyphRecord& kept, const std::string& where) {
    EXPECT_EQ(made.character, kept.character) << where;
    EXPECT_EQ(made.displayCharacter, kept.displayCharacter) << where;
    EXPECT_EQ(made.antiAlias, kept.antiAlias) << where;
    EXPECT_EQ(made.face, kept.face) << where;
    EXPECT_EQ(made.glyph, kept.glyph) << where;
    EXPECT_EQ(made.ascent, kept.ascent) << where;
    EXPECT_EQ(made.descent, kept.descent) << where;
    EXPECT_EQ(made.gap, kept.gap) << where;
    EXPECT_EQ(made.color, kept.color) << where;
    EXPECT_EQ(made.bgColor, kept.bgColor) << where;
    EXPECT_EQ(made.underline, kept.underline) << where;
    // To the bit: a glyph's pixels start where its pen rounds to.
    EXPECT_EQ(made.x, kept.x) << where;
    EXPECT_EQ(made.y, kept.y) << where;
    EXPECT_EQ(made.advanceX, kept.advanceX) << where;
    EXPECT_EQ(made.advanceY, kept.advanceY) << where;
    EXPECT_EQ(made.xOffset, kept.xOffset) << where;
    EXPECT_EQ(made.yOffset, kept.yOffset) << where;
}

TEST(CompactGlyphs, MakeTheRecordsOfEachTextAgainToTheBit) {
    // Advances of a tenth do not add up exactly, so the pens are sums that a record made again must match.
    const std::vector<FontGlyphPtr> glyphs = {glyphOf(6.1), glyphOf(5.3), glyphOf(7.7)};
    std::vector<std::vector<GlyphRecord>> texts = {placed(u"L12", glyphs, 0), placed(u"D0000017", glyphs, 0.3),
                                                   placed(u"x", {glyphOf(4)}, 2)};
    // This record now shows another character than it stands for, and the store has to keep both.
    texts[1][2].displayCharacter = u'9';
    // The store takes its look from this one record, so texts appended later must share it.
    const auto store = makeRef<CompactGlyphs>(texts[0].front());
    std::vector<int> firsts;
    for (const auto& text : texts) {
        ASSERT_TRUE(CompactGlyphs::canKeep(text));
        // The indices follow from the lengths 3, 8 and 1: the texts start at 0, 3 and 11, and the
        // store ends with 12 records.
        firsts.push_back(store->append(text));
        ASSERT_NE(firsts.back(), CompactGlyphs::kNotKept);
    }
    EXPECT_EQ(store->size(), 12);

    // Each text is made where the one before was, whose records hold the look already.
    const auto made = makeRef<GlyphContainer>();
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const int size = static_cast<int>(texts[t].size());
        // The last argument says how many records in the container hold the look already: 0 for
        // the first text, then the 3 and 8 left by the texts before. The container must still end
        // with exactly this text's size, growing from 3 to 8 and shrinking from 8 to 1.
        store->expand(firsts[t], firsts[t] + size, *made, made->records().size());
        ASSERT_EQ(made->size(), size);
        for (int i = 0; i < size; ++i) {
            expectSame(made->record(i), texts[t][static_cast<std::size_t>(i)],
                       "text " + std::to_string(t) + ", record " + std::to_string(i));
        }
    }
    // A range is cut to what the store holds.
    store->expand(-5, 100, *made);
    EXPECT_EQ(made->size(), 12);
    // Index 11 is the single record of the third text. Its pen starts at 2, so the store must not
    // run on from the text before.
    expectSame(made->record(11), texts[2][0], "the last");
}

TEST(CompactGlyphs, KeepOnlyWhatTheyCanMakeAgain) {
    const std::vector<FontGlyphPtr> glyphs = {glyphOf(6.1), glyphOf(5.3)};
    const std::vector<GlyphRecord> plain = placed(u"ab", glyphs, 0);
    // Changes the last of two records and leaves the first alone, so a check that looked at the
    // first record alone would let these cases through.
    const auto changed = [&](auto change) {
        std::vector<GlyphRecord> records = plain;
        change(records.back());
        return records;
    };
    const std::pair<const char*, std::vector<GlyphRecord>> refused[] = {
        {"none", {}},
        {"a record without glyph", changed([](GlyphRecord& r) { r.glyph = nullptr; })},
        {"a spacer", changed([](GlyphRecord& r) {
             r.glyph = nullptr;
             r.character = kSpacerCharacter;
         })},
        {"a pen that moves on by more than the advance", changed([](GlyphRecord& r) { r.advanceX += 0.5; })},
        {"another colour", changed([](GlyphRecord& r) { r.color = 0x00FF00; })},
        {"a background", changed([](GlyphRecord& r) { r.bgColor = 0x00FF00; })},
        {"another baseline", changed([](GlyphRecord& r) { r.y -= 1; })},
        {"another anti-alias mode", changed([](GlyphRecord& r) { r.antiAlias = 1; })},
        {"more records than a store keeps", placed(std::u16string(CompactGlyphs::kMostRecords + 1, u'a'), glyphs, 0)},
    };
    for (const auto& [what, records] : refused) EXPECT_FALSE(CompactGlyphs::canKeep(records)) << what;

    // A store adds a text whole or not at all.
    const auto store = makeRef<CompactGlyphs>(plain.front());
    // Green throughout, the text agrees with itself and can be kept, but not by this store, whose
    // look is red. canKeep judges a text alone, while append also compares it with the store.
    std::vector<GlyphRecord> green = plain;
    for (GlyphRecord& record : green) record.color = 0x00FF00;
    ASSERT_TRUE(CompactGlyphs::canKeep(green));
    EXPECT_EQ(store->append(green), CompactGlyphs::kNotKept);
    for (const auto& [what, records] : refused) EXPECT_EQ(store->append(records), CompactGlyphs::kNotKept) << what;
    // None of the refused texts left a part behind, which the filling below relies on for its
    // count.
    EXPECT_EQ(store->size(), 0);
    while (store->size() < CompactGlyphs::kMostRecords - 1) store->append(std::span(plain).first(1));
    // One place is left and this text has two records, so it is refused whole. The next line shows
    // that the place is still free, as a single record takes the last index.
    EXPECT_EQ(store->append(plain), CompactGlyphs::kNotKept);
    EXPECT_EQ(store->append(std::span(plain).first(1)), CompactGlyphs::kMostRecords - 1);
}

}  // namespace
}  // namespace qlx
