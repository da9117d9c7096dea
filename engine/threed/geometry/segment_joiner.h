#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/threed/geometry/open_ends.h"

namespace qlx {

class DrawArea;

/// The points of a path, as two arrays of one length.
struct Polyline {
    std::vector<double> x;
    std::vector<double> y;

    int size() const { return static_cast<int>(x.size()); }
    bool endsMeet() const { return x.front() == x.back() && y.front() == y.back(); }
};

/// How joined paths are drawn.
struct PathStyle {
    Color color = kTransparent;
    int width = 1;
    /// Added to every point, before x and y are exchanged.
    double offsetX = 0;
    double offsetY = 0;
    /// Above 0, points that stray less than this from a straight line are dropped.
    double tolerance = 0;
    bool swapXY = false;
    bool reverse = false;
};

/// Joins loose segments, in any order and direction, into polylines that are as long as possible, so that corners are
/// drawn with proper joins. Ends are rounded to 1/16 of a unit. A segment costs amortised logarithmic time at worst.
class SegmentJoiner {
public:
    void addSegment(double x1, double y1, double x2, double y2);
    void clearPaths();
    void drawPaths(DrawArea& area, const PathStyle& style) const;

    /// The paths of two points or more, oldest first, placed and simplified as the style says.
    std::vector<Polyline> polylines(const PathStyle& style = {}) const;

private:
    /// A rounded point: x in the upper half and y in the lower.
    using Key = std::uint64_t;

    /// A polyline that grows at both ends.
    class ContourPath {
    public:
        std::size_t size() const { return front_.size() + back_.size(); }
        Key operator[](std::size_t index) const {
            return index < front_.size() ? front_[front_.size() - 1 - index] : back_[index - front_.size()];
        }
        void add(Key point, bool atFront) { (atFront ? front_ : back_).push_back(point); }

    private:
        std::vector<Key> front_;  // in reverse order
        std::vector<Key> back_;
    };

    static constexpr int kNoPath = OpenEnds::kNone;

    ContourPath& pathAt(int index) { return paths_[static_cast<std::size_t>(index)]; }
    int takeOpenEnd(Key point);
    void startPath(Key first, Key second);
    void extend(int path, Key end, Key point);
    void bridge(int path, Key end, int other, Key otherEnd);

    /// A path that was merged into another stays as an empty entry.
    std::vector<ContourPath> paths_;
    OpenEnds openEnds_;
};

}  // namespace qlx
