#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/text/markup/glyph_run.h"
#include "engine/text/markup/text_node.h"

namespace qlx {

/// The part of a run that goes on one line: which records it holds and in what order, but not the records themselves,
/// which `placeLinePiece` makes anew each time that they are needed.
struct LinePiece {
    /// What few pieces have.
    struct Extras {
        std::vector<GlyphRecord> dots;     ///< Placed; they follow the records of [first, end) in logical order.
        std::vector<std::uint32_t> order;  ///< The visual order of those and the dots, where it is not the logical one.
    };

    std::size_t first = 0;
    std::size_t end = 0;  ///< The first record of the run that it does not hold.
    int startX = 0;       ///< Where on the line it starts.
    bool vertical = false;
    bool dropped = false;  ///< The run goes on, but may have no further line.
    std::unique_ptr<Extras> extras;

    std::span<const GlyphRecord> dots() const {
        return extras ? std::span(extras->dots) : std::span<const GlyphRecord>();
    }
    std::span<const std::uint32_t> order() const {
        return extras ? std::span(extras->order) : std::span<const std::uint32_t>();
    }
    Extras& withExtras() {
        if (!extras) extras = std::make_unique<Extras>();
        return *extras;
    }
    std::size_t size() const { return end - first + dots().size(); }
};

/// A blank, a tab or a typographic space.
constexpr bool isBreakOpportunity(char16_t character) {
    return character == u' ' || character == u'\t' || (character >= 0x2000 && character <= 0x200B);
}

/// Takes what fits from `first` on. It breaks before a space where it can; on the last line it ends in "..." instead.
/// The piece is empty when the first word should go to the next line. A vertical run is never broken.
LinePiece fitLinePiece(const GlyphRun& run, std::size_t first, LayoutLimits limits, bool vertical);

/// Makes the records of a piece in visual order, placed with the first baseline at y = 0, and hands each to `take`. The
/// run's looks hold the faces and glyphs, so that this needs no font lock.
void placeLinePiece(const GlyphRun& run, const LinePiece& piece, const std::function<void(GlyphRecord&)>& take);

/// Where `placeLinePiece` puts a record: its look, which holds all but its characters, and its pen before and after it.
struct PlacedLook {
    const GlyphRecord& look;
    double x = 0;
    double y = 0;
    double advanceX = 0;
    double advanceY = 0;
};

/// The same as `placeLinePiece`, in the same order, but without making the records where the order is the logical one,
/// for what only measures them.
void walkLinePiece(const GlyphRun& run, const LinePiece& piece, const std::function<void(const PlacedLook&)>& take);

/// The same, gathered.
std::vector<GlyphRecord> placedRecords(const GlyphRun& run, const LinePiece& piece);

}  // namespace qlx
