#pragma once

#include <algorithm>
#include <concepts>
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

/// Moves to the right, or downwards in vertical text.
class LinePen {
public:
    LinePen(int startX, bool vertical) : startX_(startX), vertical_(vertical) {}

    double position() const { return position_; }

    /// Moves past a record of this look, which stands at the pen.
    void moveOver(const GlyphRecord& look) {
        if (look.glyph) {
            position_ += vertical_ ? look.glyph->advanceY : look.glyph->advanceX;
        } else if (look.isSpacer()) {
            position_ += spacerAdvance(look);
        }
    }

    /// Puts a record at the pen and moves past it.
    void place(GlyphRecord& record) {
        double& start = vertical_ ? record.y : record.x;
        start = position_;
        moveOver(record);
        (vertical_ ? record.advanceY : record.advanceX) = position_;
    }

    /// The same for a record that keeps the advance it has, `advance` as `placedAdvance` gave it.
    void placeAgain(GlyphRecord& record, double advance) {
        (vertical_ ? record.y : record.x) = position_;
        position_ += advance;
        (vertical_ ? record.advanceY : record.advanceX) = position_;
    }

    double placedAdvance(const GlyphRecord& record) const {
        return vertical_ ? record.advanceY - record.y : record.advanceX - record.x;
    }

private:
    double spacerAdvance(const GlyphRecord& spacer) const {
        const double advance = spacer.xOffset;
        const double advanceTo = spacer.yOffset;
        return vertical_ ? std::min(-advance, -advanceTo - position_)
                         : std::max(advance, advanceTo - startX_ - position_);
    }

    int startX_;
    bool vertical_;
    double position_ = 0;
};

/// `placeLinePiece` for a piece whose visual order is not the logical one, which few are.
void placeReordered(const GlyphRun& run, const LinePiece& piece, const std::function<void(GlyphRecord&)>& take);

/// Makes the records of a piece in visual order, placed with the first baseline at y = 0, and hands each to `take`. The
/// run's looks hold the faces and glyphs, so that this needs no font lock.
template <std::invocable<GlyphRecord&> Take>
void placeLinePiece(const GlyphRun& run, const LinePiece& piece, Take&& take) {
    if (!piece.order().empty()) {
        placeReordered(run, piece, std::ref(take));
        return;
    }
    LinePen pen(piece.startX, piece.vertical);
    for (std::size_t i = piece.first; i < piece.end; ++i) {
        GlyphRecord record = run.record(i);
        pen.place(record);
        take(record);
    }
    for (const GlyphRecord& placed : piece.dots()) {
        GlyphRecord dot = placed;  // which `take` may change
        take(dot);
    }
}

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
template <std::invocable<const PlacedLook&> Take>
void walkLinePiece(const GlyphRun& run, const LinePiece& piece, Take&& take) {
    const auto takeRecord = [&take](const GlyphRecord& record) {
        take(PlacedLook{record, record.x, record.y, record.advanceX, record.advanceY});
    };
    if (!piece.order().empty()) {
        placeLinePiece(run, piece, takeRecord);
        return;
    }
    LinePen pen(piece.startX, piece.vertical);
    for (std::size_t i = piece.first; i < piece.end; ++i) {
        const GlyphRecord& look = run.look(i);
        const double start = pen.position();
        pen.moveOver(look);
        if (piece.vertical) {
            take(PlacedLook{look, look.x, start, look.advanceX, pen.position()});
        } else {
            take(PlacedLook{look, start, look.y, pen.position(), look.advanceY});
        }
    }
    for (const GlyphRecord& dot : piece.dots()) takeRecord(dot);
}

/// The same, gathered.
std::vector<GlyphRecord> placedRecords(const GlyphRun& run, const LinePiece& piece);

}  // namespace qlx
