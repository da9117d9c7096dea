#include "engine/text/markup/line_piece.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace qlx {
namespace {

using Records = std::vector<GlyphRecord>;

constexpr size_t kDotCount = 3;
/// Reserving for the whole run would do so again for each of its lines.
constexpr size_t kReservedRecords = 30;

/// Moves to the right, or downwards in vertical text.
class Pen {
public:
    Pen(int startX, bool vertical) : startX_(startX), vertical_(vertical) {}

    /// Puts a record at the pen and moves past it.
    void place(GlyphRecord& record) {
        if (record.glyph) {
            placeWithAdvance(record, vertical_ ? record.glyph->advanceY : record.glyph->advanceX);
        } else {
            placeWithAdvance(record, record.isSpacer() ? spacerAdvance(record) : 0);
        }
    }

    /// The same for a record that keeps the advance it has.
    void placeAgain(GlyphRecord& record) {
        placeWithAdvance(record, vertical_ ? record.advanceY - record.y : record.advanceX - record.x);
    }

private:
    double spacerAdvance(const GlyphRecord& spacer) const {
        const double advance = spacer.xOffset;
        const double advanceTo = spacer.yOffset;
        return vertical_ ? std::min(-advance, -advanceTo - position_)
                         : std::max(advance, advanceTo - startX_ - position_);
    }

    void placeWithAdvance(GlyphRecord& record, double advance) {
        (vertical_ ? record.y : record.x) = position_;
        position_ += advance;
        (vertical_ ? record.advanceY : record.advanceX) = position_;
    }

    int startX_;
    bool vertical_;
    double position_ = 0;
};

/// Copies records up to and including the first that ends beyond `room`, and tells whether there was one.
bool placeUntilOverflow(std::span<const GlyphRecord> source, Pen pen, double room, Records& placed) {
    placed.reserve(std::min(source.size(), kReservedRecords));
    for (const GlyphRecord& record : source) {
        pen.place(placed.emplace_back(record));
        if (placed.back().advanceX > room) return true;
    }
    return false;
}

/// How many records stay on a line that the last of them overflows.
size_t findBreak(const Records& records, bool lineIsStarted) {
    size_t spacesStart = 0;
    size_t spacesEnd = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!isBreakOpportunity(records[i].character)) continue;
        if (i != spacesEnd) spacesStart = i;
        spacesEnd = i + 1;
    }
    if (spacesStart > 0 || lineIsStarted) return spacesStart;
    return spacesEnd > 0 ? spacesEnd : std::max<size_t>(records.size() - 1, 1);
}

/// A dot in the place and style of a record. It has no glyph when that style has no font.
GlyphRecord makeDot(GlyphRecord record) {
    if (record.isSpacer()) record.xOffset = record.yOffset = 0;
    record.setDisplayCharacter(u'.', false);
    return record;
}

/// Gives up records from the end until three dots fit after the rest, but keeps one at least. Returns how many stay.
size_t truncateWithDots(Records& records, double room) {
    while (records.size() > 1) {
        GlyphRecord dot = makeDot(std::move(records.back()));
        records.pop_back();
        if (!dot.glyph) break;
        if (std::floor(dot.x + kDotCount * dot.glyph->advanceX) > room) continue;

        for (size_t i = 0; i < kDotCount; ++i) {
            dot.advanceX = dot.x + dot.glyph->advanceX;
            records.push_back(dot);
            dot.x = dot.advanceX;
        }
        return records.size() - kDotCount;
    }
    return records.size();
}

void reorder(LinePiece& piece, const GlyphRun& run, size_t first, Pen pen) {
    const std::span<const BidiLevel> kept = std::span(run.levels).subspan(first, piece.end - first);
    std::vector<BidiLevel> levels(kept.begin(), kept.end());
    // Dots run in the direction of what they stand for.
    if (levels.size() < piece.records.size()) levels.resize(piece.records.size(), run.levels[piece.end]);
    reorderByLevels(std::span(piece.records), levels);
    for (GlyphRecord& record : piece.records) pen.placeAgain(record);
}

}  // namespace

LinePiece fitLinePiece(const GlyphRun& run, size_t first, LayoutLimits limits, bool vertical) {
    const Pen pen(limits.startX, vertical);
    const double room = vertical ? HUGE_VAL : static_cast<double>(limits.maxWidth) - limits.startX;
    LinePiece piece;
    if (!placeUntilOverflow(std::span(run.records).subspan(first), pen, room, piece.records)) {
        piece.end = run.records.size();
    } else if (limits.maxLines > 1) {
        piece.records.resize(findBreak(piece.records, limits.startX > 0));
        // A line of a few records keeps no room for the many that were reserved, as a text of many such lines would
        // keep them for each.
        if (piece.records.capacity() > 2 * piece.records.size()) piece.records.shrink_to_fit();
        piece.end = first + piece.records.size();
    } else {
        piece.end = first + truncateWithDots(piece.records, room);
        piece.dropped = piece.end < run.records.size();
    }
    if (!run.levels.empty()) reorder(piece, run, first, pen);
    return piece;
}

}  // namespace qlx
