#include "engine/text/markup/line_piece.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace qlx {
namespace {

constexpr std::size_t kDotCount = 3;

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
    LinePen pen(piece.startX, false);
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
    LinePen pen(limits.startX, vertical);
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

void placeReordered(const GlyphRun& run, const LinePiece& piece, const std::function<void(GlyphRecord&)>& take) {
    // Each record keeps the advance that it has in logical order.
    const std::size_t kept = piece.end - piece.first;
    std::vector<double> advances(kept);
    LinePen pen(piece.startX, piece.vertical);
    for (std::size_t i = 0; i < kept; ++i) {
        const double start = pen.position();
        pen.moveOver(run.look(piece.first + i));
        advances[i] = pen.position() - start;
    }
    LinePen visual(piece.startX, piece.vertical);
    for (const std::uint32_t slot : piece.order()) {
        GlyphRecord record = slot < kept ? run.record(piece.first + slot) : piece.dots()[slot - kept];
        const double advance = slot < kept ? advances[slot] : visual.placedAdvance(record);
        visual.placeAgain(record, advance);
        take(record);
    }
}

std::vector<GlyphRecord> placedRecords(const GlyphRun& run, const LinePiece& piece) {
    std::vector<GlyphRecord> records;
    records.reserve(piece.size());
    placeLinePiece(run, piece, [&records](GlyphRecord& record) { records.push_back(std::move(record)); });
    return records;
}

}  // namespace qlx
