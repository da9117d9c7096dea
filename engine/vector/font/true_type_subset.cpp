/*
 * Builds a smaller TrueType file in which the unused glyphs have no outlines but keep their
 * numbers. The wanted outlines are collected first, following composite glyphs to their parts, and
 * are then packed into new glyf and loca tables. These join the tables copied from the source font
 * in a map, from which the directory and the padded table data are written.
 */
#include <algorithm>
#include <bit>

#include "engine/vector/font/big_endian.h"
#include "engine/vector/font/font_file.h"
#include "engine/vector/font/font_subset.h"

namespace qlx {
namespace {

using Buffer = std::vector<uint8_t>;

constexpr uint32_t kCopiedTables[] = {fontTag("head"), fontTag("hhea"), fontTag("maxp"), fontTag("cvt "),
                                      fontTag("prep"), fontTag("hmtx"), fontTag("fpgm")};

// The flags of a component of a composite glyph.
constexpr uint16_t kArgumentsAreWords = 0x01;
constexpr uint16_t kHasScale = 0x08;
constexpr uint16_t kMoreComponents = 0x20;
constexpr uint16_t kHasTwoScales = 0x40;
constexpr uint16_t kHasMatrix = 0x80;

// A short loca keeps half of each offset in 16 bits, so it reaches no further than 2 * 65535 =
// 131070 bytes.
constexpr size_t kShortLocaReach = 2 * size_t{UINT16_MAX};

// The bytes that follow the flags and glyph number of a component. Flags 0x81 give 4 for the
// arguments and 8 for the matrix, 12 in all.
int placementBytes(uint16_t flags) {
    const int arguments = flags & kArgumentsAreWords ? 4 : 2;
    if (flags & kHasScale) return arguments + 2;
    if (flags & kHasTwoScales) return arguments + 4;
    return flags & kHasMatrix ? arguments + 8 : arguments;
}

void appendComponents(Bytes outline, std::vector<uint16_t>& glyphs) {
    constexpr int kBoundingBoxBytes = 8;
    ByteReader reader(outline);
    const int contourCount = reader.i16be();
    // Only a negative count marks a composite glyph; a simple one has no parts to add.
    if (contourCount >= 0) return;

    reader.skip(kBoundingBoxBytes);
    // The starting value only lets the loop begin. The step runs after the flags have been read,
    // so it skips the placement of the component just added.
    for (uint16_t flags = kMoreComponents; flags & kMoreComponents; reader.skip(placementBytes(flags))) {
        flags = reader.u16be();
        const uint16_t component = reader.u16be();
        // An outline that ends inside a component stops the walk, and the parts found before it
        // are kept.
        if (!reader.ok()) return;
        glyphs.push_back(component);
    }
}

/// The outline of each glyph of the font; empty unless it is glyph 0, used, or a part of such a glyph.
std::vector<Bytes> collectOutlines(const TTFFontFile& file, std::span<const uint16_t> usedGlyphs) {
    // Only the overlapping outlines of a damaged font add up to more than their table.
    size_t room = file.tableBytes(fontTag("glyf")).size();
    if (file.hasShortLoca()) room = std::min(room, kShortLocaReach);

    std::vector<Bytes> outlines(file.outlineCount());
    std::vector<uint16_t> pending(usedGlyphs.begin(), usedGlyphs.end());
    // Pushed last and so taken first, glyph 0 gets its share of the room before the others.
    pending.push_back(0);
    while (!pending.empty()) {
        const uint16_t glyph = pending.back();
        pending.pop_back();
        const Bytes outline = file.outline(glyph);
        // A slot already filled marks a glyph as visited, which ends repeats and composites that
        // contain themselves. The index relies on file.outline being empty for glyph numbers the
        // font lacks.
        if (outline.empty() || outline.size() > room || !outlines[glyph].empty()) continue;
        outlines[glyph] = outline;
        room -= outline.size();
        appendComponents(outline, pending);
    }
    return outlines;
}

struct OutlineTables {
    Buffer glyf;
    Buffer loca;
};

// The length of a glyph is the difference between its offset and the next, so loca has one entry
// more than there are glyphs. Outlines of 12, 0 and 20 bytes give the offsets 0, 12, 12, 32, or 0,
// 6, 6, 16 in the short form.
OutlineTables buildGlyfLoca(const std::vector<Bytes>& outlines, bool shortLoca) {
    OutlineTables tables;
    const auto appendOffset = [&] {
        const size_t offset = tables.glyf.size();
        // Halving is exact only while each outline has an even length.
        appendBigEndian(tables.loca, shortLoca ? offset / 2 : offset, shortLoca ? 2 : 4);
    };
    for (const Bytes outline : outlines) {
        appendOffset();
        appendBytes(tables.glyf, outline);
    }
    appendOffset();
    return tables;
}

size_t paddedSize(size_t size) {
    return (size + 3) / 4 * 4;
}

/// The map keeps the tables in the order of their tags, which the directory must have.
Buffer writeFontFile(const std::map<uint32_t, FontTable>& tables) {
    constexpr uint32_t kTrueTypeVersion = 0x00010000;
    constexpr size_t kRecordBytes = 16;
    // The three search fields come from the largest power of two within the table count: 9 tables
    // give 8 searched records, and so 128, 3 and 16. The map must not be empty, since zero has no
    // such power.
    const size_t searchedRecords = std::bit_floor(tables.size());

    Buffer out;
    appendBigEndian(out, kTrueTypeVersion, 4);
    appendBigEndian(out, tables.size(), 2);
    appendBigEndian(out, kRecordBytes * searchedRecords, 2);
    appendBigEndian(out, std::countr_zero(searchedRecords), 2);
    appendBigEndian(out, kRecordBytes * (tables.size() - searchedRecords), 2);

    // The tables begin right after the directory, at 12 + 16 * 9 = 156 for 9 tables.
    size_t offset = out.size() + kRecordBytes * tables.size();
    for (const auto& [tag, table] : tables) {
        for (const size_t field : {size_t{tag}, size_t{table.checksum}, offset, table.bytes.size()}) {
            appendBigEndian(out, field, 4);
        }
        // The directory records the true length, but the offset advances by the padded one and
        // must match the padding in the loop below.
        offset += paddedSize(table.bytes.size());
    }
    out.reserve(offset);
    for (const auto& [tag, table] : tables) {
        appendBytes(out, table.bytes);
        // Header and directory fill whole words, so padding the file's size also aligns the next
        // table.
        out.resize(paddedSize(out.size()));
    }
    return out;
}

}  // namespace

uint32_t tableChecksum(Bytes bytes) {
    uint32_t sum = 0;
    // The first byte of each word is shifted by 24 bits and the fourth by 0, so a short last word
    // counts as if zeros followed.
    for (size_t i = 0; i < bytes.size(); ++i) sum += uint32_t{bytes[i]} << 8 * (3 - i % 4);
    return sum;
}

Buffer subsetTrueType(const TTFFontFile& file, std::span<const uint16_t> usedGlyphs) {
    if (file.outlineCount() == 0) return {};
    // The copied head table tells readers how wide the loca entries are, so the new loca must keep
    // the form of the source.
    const OutlineTables outlines = buildGlyfLoca(collectOutlines(file, usedGlyphs), file.hasShortLoca());

    std::map<uint32_t, FontTable> tables = {{fontTag("glyf"), {outlines.glyf, tableChecksum(outlines.glyf)}},
                                            {fontTag("loca"), {outlines.loca, tableChecksum(outlines.loca)}}};
    for (const uint32_t tag : kCopiedTables) {
        if (const FontTable* table = file.table(tag)) tables[tag] = *table;
    }
    return writeFontFile(tables);
}

}  // namespace qlx
