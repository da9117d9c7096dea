#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/color.h"
#include "engine/draw/list/word_vector.h"

namespace qlx {

class RecordBuffer;

/// Connected line segments that wait to be written as one record. The first two points are the lead-in segment,
/// which is not drawn.
class PendingPath {
public:
    bool empty() const { return styles_.empty(); }
    bool endsAt(double x, double y) const { return !empty() && endX_ == x && endY_ == y; }

    /// Begins an empty path with its lead-in segment, which takes the colour of the first segment added.
    void start(double x1, double y1, double x2, double y2, int width);
    /// Adds the segment from the path's end to (x, y). The path must have been started.
    void add(double x, double y, Color color, int width);
    /// Writes a PolyLine record, a MultiLine record when the style changes on the way, or nothing when there is only
    /// the lead-in; then empties the path.
    void flushTo(RecordBuffer& records);
    void clear();

private:
    static constexpr size_t kWordsPerPoint = 4;
    static constexpr size_t kLeadInWords = 2 * kWordsPerPoint;

    struct Style {
        size_t firstWord;
        Color color;
        int width;
    };

    void addPoint(double x, double y);
    void writeMultiLine(RecordBuffer& records) const;

    WordVector points_;
    double endX_ = 0;
    double endY_ = 0;
    std::vector<Style> styles_;
};

}  // namespace qlx
