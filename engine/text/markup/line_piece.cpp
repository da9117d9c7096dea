#include "engine/text/markup/line_piece.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace qlx {
namespace {

constexpr std::size_t kDotCount = 3;

/// Moves to the right, or downwards in vertical text.
class Pen {
public:
    Pen(int startX, bool vertical) : startX_(startX), vertical_(vertical) {}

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

/// How many records of [first, last] stay on a line that the last of them overflows.
std::size_t findBreak(const GlyphRun& run, std::size_t first, std::size_t last, bool lineIsStarted) {
    std::size_t spacesStart = 0;
    std::size_t spacesEnd = 0;
    for (std::size_t i = 0; i <= last - first; ++i) {
        if (!isBreakOpportunity(run.character(first + i))) continue;
        if (i != spacesEnd) spacesStart = i;
        spacesEnd = i + 1;
    }
    if (spacesStart > 0 || lineIsStarted) return spacesStart;
    return spacesEnd > 0 ? spacesEnd : std::max<std::size_t>(last - first, 1);
}

/// A dot in the place and style of a record. It has no glyph when that style has no font.
GlyphRecord makeDot(GlyphRecord record) {
    if (record.isSpacer()) record.xOffset = record.yOffset = 0;
    record.setDisplayCharacter(u'.', false);
    return record;
}

/// Gives up records of [first, last] from the end until three dots fit after the rest, but keeps one at least. Returns
/// how many stay; the dots go into the piece.
std::size_t truncateWithDots(const GlyphRun& run, LinePiece& piece, std::size_t last, double room) {
    // Where each record starts, and where the last ends.
    std::vector<double> starts;
    starts.reserve(last - piece.first + 2);
    Pen pen(piece.startX, false);
    for (std::size_t i = piece.first; i <= last; ++i) {
        starts.push_back(pen.position());
        pen.moveOver(run.look(i));
    }
    starts.push_back(pen.position());

    std::size_t count = last - piece.first + 1;
    while (count > 1) {
        GlyphRecord placed = run.record(piece.first + count - 1);
        placed.x = starts[count - 1];
        placed.advanceX = starts[count];
        GlyphRecord dot = makeDot(std::move(placed));
        --count;
        if (!dot.glyph) break;
        if (std::floor(dot.x + kDotCount * dot.glyph->advanceX) > room) continue;

        for (std::size_t i = 0; i < kDotCount; ++i) {
            dot.advanceX = dot.x + dot.glyph->advanceX;
            piece.withExtras().dots.push_back(dot);
            dot.x = dot.advanceX;
        }
        return count;
    }
    return count;
}

void reorder(LinePiece& piece, const GlyphRun& run) {
    const std::span<const BidiLevel> kept = std::span(run.levels).subspan(piece.first, piece.end - piece.first);
    std::vector<BidiLevel> levels(kept.begin(), kept.end());
    // Dots run in the direction of what they stand for.
    if (levels.size() < piece.size()) levels.resize(piece.size(), run.levels[piece.end]);
    std::vector<std::uint32_t>& order = piece.withExtras().order;
    order.resize(piece.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    reorderByLevels(std::span(order), levels);
}

}  // namespace

LinePiece fitLinePiece(const GlyphRun& run, std::size_t first, LayoutLimits limits, bool vertical) {
    LinePiece piece{.first = first, .end = run.size(), .startX = limits.startX, .vertical = vertical};
    const double room = vertical ? HUGE_VAL : static_cast<double>(limits.maxWidth) - limits.startX;
    Pen pen(limits.startX, vertical);
    std::size_t overflow = run.size();
    for (std::size_t i = first; i < run.size(); ++i) {
        pen.moveOver(run.look(i));
        if (!vertical && pen.position() > room) {
            overflow = i;
            break;
        }
    }
    if (overflow == run.size()) {
        piece.end = run.size();
    } else if (limits.maxLines > 1) {
        piece.end = first + findBreak(run, first, overflow, limits.startX > 0);
    } else {
        piece.end = first + truncateWithDots(run, piece, overflow, room);
        piece.dropped = piece.end < run.size();
    }
    if (!run.levels.empty()) reorder(piece, run);
    return piece;
}

void placeLinePiece(const GlyphRun& run, const LinePiece& piece, const std::function<void(GlyphRecord&)>& take) {
    const std::size_t kept = piece.end - piece.first;
    Pen pen(piece.startX, piece.vertical);
    if (piece.order().empty()) {
        for (std::size_t i = piece.first; i < piece.end; ++i) {
            GlyphRecord record = run.record(i);
            pen.place(record);
            take(record);
        }
        for (GlyphRecord dot : piece.dots()) take(dot);
        return;
    }

    // Each record keeps the advance that it has in logical order.
    std::vector<double> advances(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        const double start = pen.position();
        pen.moveOver(run.look(piece.first + i));
        advances[i] = pen.position() - start;
    }
    Pen visual(piece.startX, piece.vertical);
    for (const std::uint32_t slot : piece.order()) {
        GlyphRecord record = slot < kept ? run.record(piece.first + slot) : piece.dots()[slot - kept];
        const double advance = slot < kept ? advances[slot] : visual.placedAdvance(record);
        visual.placeAgain(record, advance);
        take(record);
    }
}

void walkLinePiece(const GlyphRun& run, const LinePiece& piece, const std::function<void(const PlacedLook&)>& take) {
    const auto takeRecord = [&take](const GlyphRecord& record) {
        take({record, record.x, record.y, record.advanceX, record.advanceY});
    };
    if (!piece.order().empty()) {
        placeLinePiece(run, piece, takeRecord);
        return;
    }
    Pen pen(piece.startX, piece.vertical);
    for (std::size_t i = piece.first; i < piece.end; ++i) {
        const GlyphRecord& look = run.look(i);
        const double start = pen.position();
        pen.moveOver(look);
        if (piece.vertical) {
            take({look, look.x, start, look.advanceX, pen.position()});
        } else {
            take({look, start, look.y, pen.position(), look.advanceY});
        }
    }
    for (const GlyphRecord& dot : piece.dots()) takeRecord(dot);
}

std::vector<GlyphRecord> placedRecords(const GlyphRun& run, const LinePiece& piece) {
    std::vector<GlyphRecord> records;
    records.reserve(piece.size());
    placeLinePiece(run, piece, [&records](GlyphRecord& record) { records.push_back(std::move(record)); });
    return records;
}

}  // namespace qlx
