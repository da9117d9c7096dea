/*
 * Collects the points of connected segments as words, with a style entry wherever colour or width
 * changes, and turns them into one record when flushed. A path goes from start through add to
 * flushTo, which leaves it empty for the next start.
 */
#include "engine/draw/list/pending_path.h"

#include "engine/draw/list/record_buffer.h"

namespace qlx {

void PendingPath::start(double x1, double y1, double x2, double y2, int width) {
    addPoint(x1, y1);
    addPoint(x2, y2);
    styles_.push_back({0, 0, width});
}

void PendingPath::add(double x, double y, Color color, int width) {
    // Only the two lead-in points are stored, so this is the first segment. Giving the lead-in its
    // colour keeps colour alone from causing a style change here.
    if (points_.size() == kLeadInWords) styles_.front().color = color;
    if (styles_.back().color != color || styles_.back().width != width) {
        styles_.push_back({points_.size(), color, width});
    }
    addPoint(x, y);
}

void PendingPath::addPoint(double x, double y) {
    points_.pushDouble(x);
    points_.pushDouble(y);
    endX_ = x;
    endY_ = y;
}

void PendingPath::flushTo(RecordBuffer& records) {
    if (styles_.size() > 1) {
        writeMultiLine(records);
    } else if (points_.size() > kLeadInWords) {
        records.write<Opcode::kPolyLine>(styles_.front().color, styles_.front().width, EncodedDoubles{points_});
    }
    clear();
}

void PendingPath::clear() {
    points_.truncate(0);
    styles_.clear();
}

void PendingPath::writeMultiLine(RecordBuffer& records) const {
    WordWriter items;
    auto style = styles_.begin();
    const std::span<const uint32_t> words = points_.view();
    for (size_t i = 0; i + kWordsPerPoint <= words.size(); i += kWordsPerPoint) {
        // A style goes just before the point that ends its first segment: with firstWord 16 it
        // precedes the fifth point, as each point takes four words.
        if (style != styles_.end() && style->firstWord == i) {
            items.append<PathItem::kStyle>(style->color, style->width);
            ++style;
        }
        items.append<PathItem::kPoint>(doubleFrom(words[i], words[i + 1]), doubleFrom(words[i + 2], words[i + 3]));
    }
    records.writeWithItems<Opcode::kMultiLine>(items.words());
}

}  // namespace qlx
