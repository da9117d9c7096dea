/*
 * Feeds the font reader and the subset writer with small fonts that are odd, cut short or altered,
 * and checks what they make of them. Most cases load a font into a buffer, overwrite a few bytes,
 * parse the buffer and look at metrics, outlines or the subset written from it. Character maps and
 * CFF dictionaries are spelled out by hand instead, as numbers in the order in which the file
 * format stores them.
 */
#include "engine/vector/font/font_file.h"

#include <gmock/gmock.h>

#include "engine/base/resources.h"
#include "engine/vector/font/big_endian.h"
#include "engine/vector/font/cff_structures.h"
#include "engine/vector/font/cmap_subtable.h"
#include "engine/vector/font/font_description.h"
#include "engine/vector/font/font_subset.h"
#include "tests/support/files.h"

// Sound fonts are held against fontTools by tests/judges/font_subset_judge.py. These are the odd and the damaged ones.

namespace qlx {
namespace {

using Buffer = std::vector<uint8_t>;

// Returns a fresh copy of the bytes, so a test may damage its font without touching that of
// another.
Buffer smallFont(const std::string& name) {
    const std::string bytes = test::readWholeFile(test::sourcePath("fuzz/cases/font_file/" + name));
    return {bytes.begin(), bytes.end()};
}

// Writes each number as two bytes, high byte first: {0x41, 2} becomes 00 41 00 02. A 32-bit field
// therefore takes two entries, the high half first.
Buffer fromWords(const std::vector<uint32_t>& words) {
    Buffer bytes;
    for (const uint32_t word : words) appendBigEndian(bytes, word, 2);
    return bytes;
}

/// Overwrites 16 bits of a table.
void patch(Buffer& font, std::string_view tag, size_t offset, uint16_t value) {
    // The table directory stands at the front of a font, so the first match of the tag is its
    // record there. The record holds tag, checksum, offset and length of 4 bytes each, which puts
    // the offset at 8. The checksum keeps its old value.
    const size_t record = std::ranges::search(font, tag).begin() - font.begin();
    std::ranges::copy(fromWords({value}), &font.at(bigEndianAt<uint32_t>(font, record + 8).value() + offset));
}

TEST(CmapSubtable, ReadsEachFormatUpToTheLastByte) {
    const auto read = [](const std::vector<uint32_t>& words) { return readCmapSubtable(ByteReader(fromWords(words))); };
    // The length fields are 0 throughout this test, so the reader has to go by the bytes it is
    // given. Here the last word holds the glyphs of characters 0 and 1, one byte each.
    EXPECT_EQ(read({0, 0, 0, 0x0007})[1], 7);
    EXPECT_EQ(read({6, 0, 0, 0x41, 2, 8, 9})[0x42], 9);

    // Two segments: one through the glyph array, one whose delta wraps round.
    const auto segments = read({4, 0, 0, 4, 0, 0, 0, 0x42, 0xF0FF, 0, 0x41, 0xF000, 1, 0x1000, 4, 0, 0, 5});
    // The offset 4 of the first segment leads two words on, to the glyphs 0 and 5. A 0 stays 0,
    // and 5 plus the delta 1 gives 6. In the second, 0xF002 + 0x1000 is 0x10002, of which 16 bits
    // leave 2.
    EXPECT_THAT((std::array{segments[0x41], segments[0x42], segments[0xF000], segments[0xF002]}),
                testing::ElementsAre(0, 6, 0, 2));

    // The second group overlaps the first, and the third lies beyond 16 bits.
    const auto groups =
        read({12, 0, 0, 0, 0, 0, 0, 3, 0, 0x41, 0, 0x5A, 0, 36, 0, 0, 0, 0x5B, 0, 100, 1, 0x41, 1, 0x42, 0, 1});
    // The second group runs from 0 to 0x5B but counts only past the end of the first, so 0x40
    // stays without a glyph. Its glyphs are still numbered from its own start: 100 + 0x5B = 191.
    EXPECT_THAT((std::array{groups[0x40], groups[0x41], groups[0x5B]}), testing::ElementsAre(0, 36, 191));
}

TEST(FontFile, ChoosesTheFaceOfACollection) {
    // The index counts from 0; 3 and -1 name no face and give the first one.
    for (const auto& [index, name] : {std::pair{1, "Second"}, {3, "First"}, {-1, "First"}}) {
        EXPECT_EQ(TTFFontFile(smallFont("collection.ttc"), index).postScriptName(), name);
    }
}

TEST(FontFile, CopesWithOddMetricsAndRights) {
    Buffer font = smallFont("true_type.ttf");
    // These are the units per em, the advance of glyph 1 (each entry takes 4 bytes) and the
    // embedding rights, where 2 means restricted.
    patch(font, "head", 18, 0);
    patch(font, "hmtx", 4, 40960);
    patch(font, "OS/2", 8, 2);
    const TTFFontFile file(font, 0);
    // Widths are in thousandths of the em. With 0 units per em the reader takes 2048: 40960 x 1000
    // / 2048 = 20000.
    EXPECT_EQ(file.advanceWidth(1), 20000);
    // A glyph number past the end gets the width of the last glyph.
    EXPECT_EQ(file.advanceWidth(9999), file.advanceWidth(4));
    EXPECT_FALSE(describeFont(file).embeddingAllowed);
}

TEST(FontFile, IsOpenedOnceAndOnlyWhenUsable) {
    const Buffer font = smallFont("true_type.ttf");
    setResourceGlobal("whole", asMemBlock(font));
    setResourceGlobal("cut", asMemBlock(Bytes(font).first(100)));
    const auto file = openFontFile("@/whole", 0);
    EXPECT_EQ(openFontFile("@/cut", 0), nullptr);
    // With the resources gone, the second opening below can succeed only if the file is remembered
    // from the first.
    for (const char* id : {"whole", "cut"}) setResourceGlobal(id, MemBlock());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(openFontFile("@/whole", 0), file);
    EXPECT_EQ(openFontFile("", 0), nullptr);
}

TEST(FontSubset, StopsAtACompositeThatContainsItself) {
    constexpr uint16_t kLetterC = 3;
    // A glyph starts with 10 bytes of contour count and bounds; 2 bytes of flags follow, and then
    // the number of the first component.
    constexpr size_t kFirstComponent = 12;
    Buffer font = smallFont("true_type.ttf");
    const TTFFontFile sound(font, 0);
    // Makes the letter its own component. The distance between the two outlines is its offset in
    // the table, as glyph 0 comes first there.
    patch(font, "glyf", sound.outline(kLetterC).data() - sound.outline(0).data() + kFirstComponent, kLetterC);

    // The second number is far beyond the font's five glyphs and must be passed over.
    const std::array<uint16_t, 2> used = {kLetterC, 60000};
    const TTFFontFile subset(subsetTrueType(TTFFontFile(font, 0), used), 0);
    ASSERT_EQ(subset.outlineCount(), 5);
    // Glyphs keep their numbers, so those left out remain as empty outlines. Glyph 0 is kept
    // although nobody asked for it.
    for (int glyph = 0; glyph < 5; ++glyph) EXPECT_EQ(!subset.outline(glyph).empty(), glyph == 0 || glyph == kLetterC);
}

TEST(FontSubset, SurvivesAnyDamagedByte) {
    const std::array<uint16_t, 2> used = {2, 4};
    for (const char* name : {"true_type.ttf", "name_keyed.otf", "cid_keyed.otf"}) {
        const Buffer sound = smallFont(name);
        // Visits each byte twice, first setting it to 0 and then to 0xFF.
        for (size_t i = 0; i < 2 * sound.size(); ++i) {
            Buffer damaged = sound;
            damaged[i / 2] = i % 2 ? 0xFF : 0;
            const TTFFontFile file(damaged, 0);
            describeFont(file);
            // A damaged count or offset must not make the output grow without bound, either.
            EXPECT_LT(subsetFont(file, used).size(), 10 * sound.size());
        }
    }
}

TEST(FontSubset, DropsACustomEncodingWhoseDataStaysBehind) {
    Buffer font = smallFont("name_keyed.otf");
    // The Top DICT's "41 charset" becomes "41 Encoding": a custom encoding at byte 41 of the table.
    constexpr uint8_t kCharsetAt41[] = {0xB4, 15};
    const auto at = std::ranges::search(font, kCharsetAt41).begin();
    ASSERT_NE(at, font.end());
    // In a DICT the operand comes before its operator. 0xB4 is the number 0xB4 - 139 = 41, and
    // changing 15 to 16 turns the charset operator into the encoding one.
    at[1] = 16;
    const TTFFontFile file(font, 0);
    const std::array<uint16_t, 1> used = {2};
    const Buffer subset = subsetCff(file, used);
    ASSERT_FALSE(subset.empty());

    ByteReader reader(subset);
    // The third byte of a CFF header is the header's length, and the name index follows it. That
    // index is read just to get past it.
    reader.seek(subset.at(2));
    readCffIndex(reader);  // names
    const std::vector<Bytes> topDicts = readCffIndex(reader);
    ASSERT_EQ(topDicts.size(), 1U);
    const CffDict top = CffDict::read(topDicts[0]).value();
    EXPECT_FALSE(top.has(CffOperator::kEncoding));
    // The altered font no longer names a charset, so this one is the subset's own.
    EXPECT_TRUE(top.has(CffOperator::kCharset));
}

TEST(CffDict, WritesRosFirstAndIntegersAtFullLength) {
    // Three entries: -108 for operator 17, the real number 1.2E1 for operator 15 (nibbles 1 . 2 E
    // 1 and the end mark), and 0x8C - 139 = 1 for the two-byte operator 12 30.
    const Buffer source = {0xFB, 0x00, 17, 30, 0x1A, 0x2B, 0x1F, 15, 0x8C, 12, 30};
    const CffDict dict = CffDict::read(source).value();
    EXPECT_EQ(dict.offset(CffOperator::kCharset), 12U);
    // Integers take five bytes whatever their value, so changing an offset does not change the
    // size of the dictionary. The real number keeps its bytes, and 0xFFFFFF94 is -108.
    EXPECT_EQ(dict.write(), (Buffer{29, 0, 0, 0, 1, 12, 30, 30, 0x1A, 0x2B, 0x1F, 15, 29, 0xFF, 0xFF, 0xFF, 0x94, 17}));
    // The first five bytes end inside the real number, before its end mark.
    EXPECT_FALSE(CffDict::read(Bytes(source).first(5)));
}

}  // namespace
}  // namespace qlx
