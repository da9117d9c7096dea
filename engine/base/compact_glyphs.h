#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/glyph_container.h"
#include "engine/base/ref.h"

namespace qlx {

/// The glyph records of many texts of one look, kept small for a display list that holds them until it is replayed.
/// A record that only paints its glyph differs from the others of its look by its glyph, its characters and where its
/// pen stands; of each, only these are kept, 16 bytes in place of a whole record. The records are made again, the same
/// to the bit, when they are drawn.
class CompactGlyphs final : public RefCounted {
public:
    /// The most records kept in one, so that none grows by copying more than a small block.
    static constexpr int kMostRecords = 8192;

    /// The records to come look like `look`.
    explicit CompactGlyphs(const GlyphRecord& look);

    /// Whether all `records` can be kept in a store of their own: they share one look, each has a glyph, and each
    /// pen moves on by its glyph's advance.
    static bool canKeep(std::span<const GlyphRecord> records);
    /// Adds `records` and returns the index of the first; or, where they cannot all be kept here (another look, no
    /// room, a record that `canKeep` refuses), adds none and returns `kNotKept`.
    int append(std::span<const GlyphRecord> records);
    static constexpr int kNotKept = -1;

    int size() const { return static_cast<int>(glyphs_.size()); }
    /// Makes the records from `first` up to `end` into `into`, in place of what it held; the first `lookRecords` of
    /// those hold the look of this store already, from an earlier call, and only their own fields are written. The
    /// range is cut to what exists. The records point at the face and glyphs that the store holds without holding
    /// them, which saves a count up and down on each: they serve while the store lives, as a replay draws them at once.
    void expand(int first, int end, GlyphContainer& into, std::size_t lookRecords = 0) const;

private:
    struct Glyph {
        double x = 0;             ///< The pen before the glyph; after it, the pen has moved on by the glyph's advance.
        std::uint32_t glyph = 0;  ///< In `shown_`.
        char16_t character = 0;
        char16_t displayCharacter = 0;
    };
    /// Of the table that finds a glyph's place in `shown_`.
    struct Slot {
        const FontGlyph* glyph = nullptr;
        std::uint32_t index = 0;
    };

    std::uint32_t indexOf(const FontGlyphPtr& glyph);
    /// The same for a glyph that the table lacks, at its empty slot.
    std::uint32_t addShown(const FontGlyphPtr& glyph, Slot& slot);
    /// Makes the table twice as large, where it is half full.
    void growSlots();

    FontFacePtr face_;  ///< Holds the face of the look.
    GlyphRecord look_;  ///< All but the glyph, characters and pen of every record; its face is not held.
    std::vector<Glyph> glyphs_;
    std::vector<FontGlyphPtr> shown_;  ///< Each glyph that a record shows, once.
    std::vector<Slot> slots_;          ///< Open addressing, a power of two long, at most half full.
};

}  // namespace qlx
