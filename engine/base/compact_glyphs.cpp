#include "engine/base/compact_glyphs.h"

#include <algorithm>
#include <bit>

namespace qlx {
namespace {

// A field added to the record has to be kept in the look, and compared, or kept for each glyph.
static_assert(sizeof(GlyphRecord) == 104, "each field of a glyph record is kept");

constexpr std::size_t kFirstSlots = 8;

/// Compared by their bits, so that a record made again keeps the sign of a zero.
bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

/// Where the pen stands after a record, if it moved on by the glyph's advance alone.
double penAfter(const GlyphRecord& record) {
    return record.x + record.glyph->advanceX;
}

/// A pointer that does not count: the object lives as long as somebody else holds it.
template <class T>
std::shared_ptr<T> notHeld(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), object);
}

std::size_t slotOf(const FontGlyph* glyph, std::size_t mask) {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(glyph) * kSpread) >> 32) & mask;
}

bool looksAlike(const GlyphRecord& a, const GlyphRecord& b) {
    return a.face == b.face && a.antiAlias == b.antiAlias && a.ascent == b.ascent && a.descent == b.descent &&
           a.gap == b.gap && a.color == b.color && a.bgColor == b.bgColor && a.underline == b.underline &&
           sameBits(a.y, b.y) && sameBits(a.advanceY, b.advanceY) && a.xOffset == b.xOffset && a.yOffset == b.yOffset;
}

/// Whether `record` can be made again from `look` and its own fields.
bool isKeptLike(const GlyphRecord& record, const GlyphRecord& look) {
    // A spacer keeps its distances in the offsets, so it never has a glyph; the pen test sees to the rest, as a record
    // made again moves on by its glyph.
    return record.glyph && sameBits(record.advanceX, penAfter(record)) && looksAlike(record, look);
}

}  // namespace

CompactGlyphs::CompactGlyphs(const GlyphRecord& look) : face_(look.face), look_(look), slots_(kFirstSlots) {
    look_.character = look_.displayCharacter = 0;
    look_.face = notHeld(face_.get());
    look_.glyph = nullptr;
    look_.x = look_.advanceX = 0;
}

bool CompactGlyphs::canKeep(std::span<const GlyphRecord> records) {
    if (records.empty() || std::ssize(records) > kMostRecords) return false;
    return std::ranges::all_of(records, [&](const GlyphRecord& record) { return isKeptLike(record, records.front()); });
}

inline std::uint32_t CompactGlyphs::indexOf(const FontGlyphPtr& glyph) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = slotOf(glyph.get(), mask);; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.glyph == glyph.get()) return slot.index;
        if (!slot.glyph) return addShown(glyph, slot);
    }
}

std::uint32_t CompactGlyphs::addShown(const FontGlyphPtr& glyph, Slot& slot) {
    const auto index = static_cast<std::uint32_t>(shown_.size());
    slot = {glyph.get(), index};
    shown_.push_back(glyph);
    if (2 * shown_.size() > slots_.size()) growSlots();
    return index;
}

int CompactGlyphs::append(std::span<const GlyphRecord> records) {
    const int first = size();
    if (records.empty() || std::ssize(records) > kMostRecords - first) return kNotKept;
    for (const GlyphRecord& record : records) {
        if (!isKeptLike(record, look_)) {
            glyphs_.resize(static_cast<std::size_t>(first));
            return kNotKept;
        }
        glyphs_.push_back({record.x, indexOf(record.glyph), record.character, record.displayCharacter});
    }
    return first;
}

void CompactGlyphs::growSlots() {
    std::vector<Slot> slots(2 * slots_.size());
    const std::size_t mask = slots.size() - 1;
    for (const Slot& slot : slots_) {
        if (!slot.glyph) continue;
        std::size_t at = slotOf(slot.glyph, mask);
        while (slots[at].glyph) at = (at + 1) & mask;
        slots[at] = slot;
    }
    slots_ = std::move(slots);
}

void CompactGlyphs::expand(int first, int end, GlyphContainer& into, std::size_t lookRecords) const {
    first = std::clamp(first, 0, size());
    end = std::clamp(end, first, size());
    std::vector<GlyphRecord>& records = into.records();
    records.resize(static_cast<std::size_t>(end - first));
    for (std::size_t i = std::min(lookRecords, records.size()); i < records.size(); ++i) records[i] = look_;
    for (int i = first; i < end; ++i) {
        const Glyph& kept = glyphs_[static_cast<std::size_t>(i)];
        GlyphRecord& record = records[static_cast<std::size_t>(i - first)];
        record.character = kept.character;
        record.displayCharacter = kept.displayCharacter;
        record.glyph = notHeld(shown_[kept.glyph].get());
        record.x = kept.x;
        record.advanceX = penAfter(record);
    }
}

}  // namespace qlx
