#include "engine/base/compact_glyphs.h"

#include <algorithm>

namespace qlx {
namespace {

// A field added to the record has to be kept in the look, and compared, or kept for each glyph.
static_assert(sizeof(GlyphRecord) == 104, "each field of a glyph record is kept");

/// Where the pen stands after a record, if it moved on by the glyph's advance alone.
double penAfter(const GlyphRecord& record) {
    return record.x + record.glyph->advanceX;
}

}  // namespace

CompactGlyphs::CompactGlyphs(const GlyphRecord& look) : look_(look) {
    look_.character = look_.displayCharacter = 0;
    look_.glyph = nullptr;
    look_.x = look_.advanceX = 0;
}

bool CompactGlyphs::looksAlike(const GlyphRecord& a, const GlyphRecord& b) {
    return a.face == b.face && a.antiAlias == b.antiAlias && a.ascent == b.ascent && a.descent == b.descent &&
           a.gap == b.gap && a.color == b.color && a.bgColor == b.bgColor && a.underline == b.underline && a.y == b.y &&
           a.advanceY == b.advanceY && a.xOffset == b.xOffset && a.yOffset == b.yOffset;
}

bool CompactGlyphs::canKeep(std::span<const GlyphRecord> records) {
    if (records.empty() || std::ssize(records) > kMostRecords) return false;
    // A spacer keeps its distances in the offsets, so it never has a glyph; the pen test sees to the rest, as a record
    // made again moves on by its glyph.
    return std::ranges::all_of(records, [&](const GlyphRecord& record) {
        return record.glyph && record.advanceX == penAfter(record) && looksAlike(record, records.front());
    });
}

bool CompactGlyphs::hasRoomFor(std::span<const GlyphRecord> records) const {
    return std::ssize(records) <= kMostRecords - size() && looksAlike(records.front(), look_);
}

int CompactGlyphs::append(std::span<const GlyphRecord> records) {
    const int first = size();
    for (const GlyphRecord& record : records) {
        glyphs_.push_back({record.x, indexOf(record.glyph), record.character, record.displayCharacter});
    }
    return first;
}

std::uint32_t CompactGlyphs::indexOf(const FontGlyphPtr& glyph) {
    const auto [entry, isNew] = shownIndex_.try_emplace(glyph.get(), static_cast<std::uint32_t>(shown_.size()));
    if (isNew) shown_.push_back(glyph);
    return entry->second;
}

void CompactGlyphs::expand(int first, int end, GlyphContainer& into) const {
    first = std::clamp(first, 0, size());
    end = std::clamp(end, first, size());
    std::vector<GlyphRecord>& records = into.records();
    records.assign(static_cast<std::size_t>(end - first), look_);
    for (int i = first; i < end; ++i) {
        const Glyph& kept = glyphs_[static_cast<std::size_t>(i)];
        GlyphRecord& record = records[static_cast<std::size_t>(i - first)];
        record.character = kept.character;
        record.displayCharacter = kept.displayCharacter;
        record.glyph = shown_[kept.glyph];
        record.x = kept.x;
        record.advanceX = penAfter(record);
    }
}

}  // namespace qlx
