#include "engine/vector/font/cmap_subtable.h"

#include <algorithm>

#include "engine/base/limits.h"

namespace qlx {
namespace {

constexpr uint32_t kCodeCount = 0x10000;
constexpr uint32_t kLastMappedCode = 0xFFFE;

/// Takes ranges of codes in ascending order, and skips what lies before the end of an earlier range.
class GlyphMapBuilder {
public:
    template <typename GlyphOf>
    void addRange(uint32_t first, uint32_t last, GlyphOf glyphOf) {
        for (uint32_t code = std::max(first, nextCode_); code <= std::min(last, kLastMappedCode); ++code) {
            const uint64_t glyph = glyphOf(code);
            if (glyph <= UINT16_MAX) glyphs_[code] = static_cast<uint16_t>(glyph);
            nextCode_ = code + 1;
        }
    }

    std::vector<uint16_t> take() { return std::move(glyphs_); }

private:
    std::vector<uint16_t> glyphs_ = std::vector<uint16_t>(kCodeCount);
    uint32_t nextCode_ = 0;
};

// Each reader starts behind the format number.

constexpr int kShortHeaderRest = 4;  // length and language, of 16 bits each

void readByteTable(ByteReader reader, GlyphMapBuilder& map) {
    reader.skip(kShortHeaderRest);
    map.addRange(0, UINT8_MAX, [&reader](uint32_t) { return reader.u8(); });
}

void readSegments(ByteReader reader, GlyphMapBuilder& map) {
    constexpr int kSearchHintBytes = 6;
    constexpr int kPaddingBytes = 2;
    const uint32_t arrayBytes = reader.skip(kShortHeaderRest).u16be();
    ByteReader ends = reader.skip(kSearchHintBytes);
    ByteReader starts = reader.skip(arrayBytes + kPaddingBytes);
    ByteReader deltas = reader.skip(arrayBytes);
    ByteReader rangeOffsets = reader.skip(arrayBytes);

    for (uint32_t segment = 0; segment < arrayBytes / 2; ++segment) {
        const ByteReader rangeOrigin = rangeOffsets;
        const uint16_t first = starts.u16be();
        const uint16_t delta = deltas.u16be();
        const uint16_t rangeOffset = rangeOffsets.u16be();
        if (!rangeOffsets.ok()) return;
        map.addRange(first, ends.u16be(), [&](uint32_t code) -> uint16_t {
            if (rangeOffset == 0) return static_cast<uint16_t>(code + delta);
            const uint16_t glyph = ByteReader(rangeOrigin).skip(rangeOffset + 2 * (code - first)).u16be();
            return glyph == 0 ? 0 : static_cast<uint16_t>(glyph + delta);
        });
    }
}

void readTrimmedTable(ByteReader reader, GlyphMapBuilder& map) {
    const uint32_t first = reader.skip(kShortHeaderRest).u16be();
    const uint32_t count = reader.u16be();
    if (count > 0) map.addRange(first, first + count - 1, [&reader](uint32_t) { return reader.u16be(); });
}

void readGroups(ByteReader reader, GlyphMapBuilder& map) {
    constexpr int kLongHeaderRest = 10;
    const uint32_t count = reader.skip(kLongHeaderRest).u32be();
    if (count > kMaxCmapGroups) return;
    for (uint32_t group = 0; group < count; ++group) {
        const uint32_t first = reader.u32be();
        const uint32_t last = reader.u32be();
        const uint64_t firstGlyph = reader.u32be();
        if (!reader.ok()) return;
        map.addRange(first, last, [=](uint32_t code) { return firstGlyph + (code - first); });
    }
}

}  // namespace

std::vector<uint16_t> readCmapSubtable(ByteReader reader) {
    GlyphMapBuilder map;
    switch (reader.u16be()) {
        case 0: readByteTable(reader, map); break;
        case 4: readSegments(reader, map); break;
        case 6: readTrimmedTable(reader, map); break;
        case 12: readGroups(reader, map); break;
        default: break;
    }
    return map.take();
}

}  // namespace qlx
