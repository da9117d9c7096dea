#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/glyph_container.h"
#include "engine/base/ref.h"

namespace qlx {

/// The glyph records of many texts of one look, kept small for a display list that holds them until it is replayed.
/// A record that only paints its glyph differs from the others of its look by its glyph, its characters and where its
/// pen stands; of each, only these are kept, some 16 bytes in place of a whole record. The records are made again,
/// the same to the bit, when they are drawn.
class CompactGlyphs final : public RefCounted {
public:
    /// The most records kept in one, so that none grows by copying more than a small block.
    static constexpr int kMostRecords = 8192;

    /// The records to come look like `look`.
    explicit CompactGlyphs(const GlyphRecord& look);

    /// Whether all `records` can be kept in a store of their own: they share one look, each has a glyph, and each
    /// pen moves on by its glyph's advance.
    static bool canKeep(std::span<const GlyphRecord> records);
    /// Whether `records`, which `canKeep` allows, can be added to this store: they have its look and there is room.
    bool hasRoomFor(std::span<const GlyphRecord> records) const;
    /// Adds them and returns the index of the first.
    int append(std::span<const GlyphRecord> records);

    int size() const { return static_cast<int>(glyphs_.size()); }
    /// Makes the records from `first` up to `end` into `into`, in place of what it held. The range is cut to what
    /// exists.
    void expand(int first, int end, GlyphContainer& into) const;

private:
    struct Glyph {
        double x = 0;             ///< The pen before the glyph; after it, the pen has moved on by the glyph's advance.
        std::uint32_t glyph = 0;  ///< In `shown_`.
        char16_t character = 0;
        char16_t displayCharacter = 0;
    };

    static bool looksAlike(const GlyphRecord& a, const GlyphRecord& b);
    std::uint32_t indexOf(const FontGlyphPtr& glyph);

    GlyphRecord look_;  ///< All but the glyph, characters and pen of every record.
    std::vector<Glyph> glyphs_;
    std::vector<FontGlyphPtr> shown_;  ///< Each glyph that a record shows, once.
    std::unordered_map<const FontGlyph*, std::uint32_t> shownIndex_;
};

}  // namespace qlx
