#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/glyph_container.h"
#include "engine/text/markup/bidi.h"
#include "engine/text/markup/span_style.h"

namespace qlx {

class DrawArea;

/// The looks that the runs of one text share: records that hold all but a character, its face, glyph, colours and
/// offsets, and whether it is a spacer. A text has few, however long it is.
class GlyphLooks {
public:
    const GlyphRecord& operator[](std::uint32_t look) const { return looks_[look]; }
    /// The look of a record, added when it is new.
    std::uint32_t find(const GlyphRecord& record);
    /// Makes room for the looks of a text of `characters`, of which a short one has as many looks at most.
    void reserve(std::size_t characters);
    /// Whether two records share a look: all but their characters and places are the same.
    static bool alike(const GlyphRecord& a, const GlyphRecord& b) {
        // The glyph tells most looks apart, and the face gives the vertical metrics.
        return a.glyph == b.glyph && a.face == b.face && a.isSpacer() == b.isSpacer() && a.antiAlias == b.antiAlias &&
               a.color == b.color && a.bgColor == b.bgColor && a.underline == b.underline && a.xOffset == b.xOffset &&
               a.yOffset == b.yOffset && a.ascent == b.ascent && a.descent == b.descent && a.gap == b.gap;
    }

private:
    using Key =
        std::tuple<bool, const FontFace*, const FontGlyph*, std::uint32_t, Color, Color, int, int, int, int, int, int>;
    static Key keyOf(const GlyphRecord& record);
    /// How many looks are looked through one by one before they are indexed.
    static constexpr std::uint32_t kLooksLookedThrough = 16;

    std::vector<GlyphRecord> looks_;
    std::map<Key, std::uint32_t> index_;
};

/// The characters of one segment in logical order, mirrored and shaped but not yet placed. Each character names one of
/// the looks of its text, so that a run costs a few bytes a character, whatever its length, and its records are made
/// only for what is laid out or drawn.
class GlyphRun {
public:
    explicit GlyphRun(std::shared_ptr<GlyphLooks> looks) : looks_(std::move(looks)) {}

    std::size_t size() const { return characters_.size(); }
    bool empty() const { return characters_.empty(); }

    char16_t character(std::size_t i) const { return characters_[i].character; }
    /// What character `i` shares with those of its look; only its character fields are not its own.
    const GlyphRecord& look(std::size_t i) const { return (*looks_)[characters_[i].look]; }
    /// The record of character `i`, not yet placed.
    GlyphRecord record(std::size_t i) const;
    /// Every record, in order.
    std::vector<GlyphRecord> records() const;

    void reserve(std::size_t characters) { characters_.reserve(characters); }
    void append(const GlyphRecord& record);
    void replace(std::size_t i, const GlyphRecord& record);
    /// Lets go of the room reserved for what the run did not take.
    void finish();

    std::vector<BidiLevel> levels;  ///< One for each character; none in a run without right-to-left characters.

private:
    struct Character {
        char16_t character = 0;
        char16_t displayCharacter = 0;
        std::uint32_t look = 0;
    };

    std::uint32_t lookOf(const GlyphRecord& record);

    std::shared_ptr<GlyphLooks> looks_;
    std::vector<Character> characters_;
};

/// Reads the characters and span tags of a segment; the tags stay in force in `styles`. The owner's font table resolves
/// font names. Needs the font lock.
GlyphRun buildGlyphRun(std::u16string_view segment, SpanStyleStack& styles, TextDirection direction,
                       const DrawArea& owner,
                       const std::shared_ptr<GlyphLooks>& looks = std::make_shared<GlyphLooks>());

}  // namespace qlx
