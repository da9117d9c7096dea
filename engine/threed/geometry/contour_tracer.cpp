#include "engine/threed/geometry/contour_tracer.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// The cells along a side of a block. Neighbouring blocks share their border points.
constexpr int kBlockCells = 16;

/// The grid points of a block, both ends included.
struct Block {
    int left;
    int top;
    int right;
    int bottom;
};

/// Calls `visit` for every block, row by row.
template <class Visit>
void forEachBlock(int width, int rows, Visit visit) {
    for (int top = 0; top < rows - 1; top = satAdd(top, kBlockCells)) {
        for (int left = 0; left < width - 1; left = satAdd(left, kBlockCells)) {
            visit(Block{left, top, std::min(satAdd(left, kBlockCells), width - 1),
                        std::min(satAdd(top, kBlockCells), rows - 1)});
        }
    }
}

struct Point {
    double x;
    double y;
};

/// The cell whose bottom-right corner is the grid point (column, row), seen from one level.
struct Cell {
    int column;
    int row;
    double level;
    double topLeft;
    double topRight;
    double bottomLeft;
    double bottomRight;

    int countAbove() const {
        return (topLeft > level) + (topRight > level) + (bottomLeft > level) + (bottomRight > level);
    }
    int countEqual() const {
        return (topLeft == level) + (topRight == level) + (bottomLeft == level) + (bottomRight == level);
    }
    bool hasHole() const {
        return topLeft == NoValue || topRight == NoValue || bottomLeft == NoValue || bottomRight == NoValue;
    }
    bool onLevel(double a, double b) const { return a == level && b == level; }
    bool sameSide(double a, double b) const { return (a > level) == (b > level) && (a < level) == (b < level); }

    /// The point at these fractions of the cell, from its top-left corner.
    Point at(double x, double y) const { return {column - 1 + x, row - 1 + y}; }

    // Where the level crosses each edge
    Point top() const { return {column - (level - topRight) / (topLeft - topRight), row - 1.0}; }
    Point bottom() const { return {column - (level - bottomRight) / (bottomLeft - bottomRight), row + 0.0}; }
    Point left() const { return {column - 1.0, row - (level - bottomLeft) / (topLeft - bottomLeft)}; }
    Point right() const { return {column + 0.0, row - (level - bottomRight) / (topRight - bottomRight)}; }
};

/// Marching squares for one level.
class LevelWalk {
public:
    LevelWalk(SegmentJoiner& joiner, DoubleArray grid, int width, double level, FlatMode flatMode)
        : joiner_(joiner), grid_(grid), width_(width), rows_(grid.len / width), level_(level), flatMode_(flatMode) {}

    void traceBlock(const Block& block) {
        for (int row = block.top + 1; row <= block.bottom; ++row) {
            const double* below = &grid_[std::ptrdiff_t{row} * width_];
            const double* above = below - width_;
            unsigned leftSides = sidesOf(above[block.left], below[block.left]);
            for (int column = block.left + 1; column <= block.right; ++column) {
                const unsigned rightSides = sidesOf(above[column], below[column]);
                if ((leftSides | rightSides) == (kReachesUp | kReachesDown)) traceCellAt(column, row);
                leftSides = rightSides;
            }
        }
    }

    /// Only the cells that the index holds, in the order of `traceBlock`.
    void traceCrossedCells(const Block& block, const CrossingIndex& crossings) {
        const auto width = static_cast<std::size_t>(width_);
        for (int row = block.top + 1; row <= block.bottom; ++row) {
            const std::size_t start = static_cast<std::size_t>(row) * width;
            crossings.forEachCrossed(start + static_cast<std::size_t>(block.left) + 1,
                                     start + static_cast<std::size_t>(block.right),
                                     [&](std::size_t cell) { traceCellAt(static_cast<int>(cell - start), row); });
        }
    }

private:
    static constexpr unsigned kReachesUp = 1;
    static constexpr unsigned kReachesDown = 2;

    unsigned sidesOf(double a, double b) const {
        return (std::max(a, b) >= level_ ? kReachesUp : 0) | (std::min(a, b) <= level_ ? kReachesDown : 0);
    }
    double z(int column, int row) const { return grid_[std::ptrdiff_t{row} * width_ + column]; }
    void add(Point from, Point to) { joiner_.addSegment(from.x, from.y, to.x, to.y); }

    /// The cell whose bottom-right corner is (column, row).
    void traceCellAt(int column, int row) {
        traceCell(
            {column, row, level_, z(column - 1, row - 1), z(column, row - 1), z(column - 1, row), z(column, row)});
    }

    void traceCell(const Cell& cell) {
        if (cell.hasHole()) return;
        const int equal = cell.countEqual();
        const int above = cell.countAbove();
        const bool crossed = above > 0 && equal + above < 4;
        if (equal == 0) {
            if (crossed) traceCrossing(cell);
        } else if (equal == 1) {
            if (crossed) traceWithCorner(cell);
        } else {
            traceLeadingEdges(cell, needsFlatEdgeCheck(equal, above));
            if (crossed) traceWithTwoCorners(cell);
            traceTrailingEdges(cell);
        }
    }

    /// No corner lies on the level.
    void traceCrossing(const Cell& cell) {
        const bool top = !cell.sameSide(cell.topLeft, cell.topRight);
        const bool right = !cell.sameSide(cell.topRight, cell.bottomRight);
        const bool bottom = !cell.sameSide(cell.bottomLeft, cell.bottomRight);
        if (top && bottom) {
            add(cell.bottom(), cell.top());
            if (right) add(cell.left(), cell.right());  // a saddle
        } else if (top || bottom) {
            add(right ? cell.right() : cell.left(), top ? cell.top() : cell.bottom());
        } else {
            add(cell.left(), cell.right());
        }
    }

    /// One corner lies on the level, and the others on both sides of it.
    void traceWithCorner(const Cell& cell) {
        if (cell.sameSide(cell.topLeft, cell.topRight) || cell.sameSide(cell.bottomLeft, cell.bottomRight)) {
            add(cell.left(), cell.right());
        } else if (cell.sameSide(cell.topLeft, cell.bottomLeft) || cell.sameSide(cell.topRight, cell.bottomRight)) {
            add(cell.bottom(), cell.top());
        } else {
            // The opposite corner is cut off.
            const bool onLeft = cell.topLeft == level_ || cell.bottomLeft == level_;
            const bool onTop = cell.topLeft == level_ || cell.topRight == level_;
            add(onLeft ? cell.right() : cell.left(), onTop ? cell.bottom() : cell.top());
        }
    }

    /// Two corners lie on the level, one above and one below.
    void traceWithTwoCorners(const Cell& cell) {
        if (cell.onLevel(cell.topLeft, cell.topRight)) {
            add(cell.bottom(), cell.at(0.5, 0));
        } else if (cell.onLevel(cell.topLeft, cell.bottomLeft)) {
            add(cell.at(0, 0.5), cell.right());
        } else if (cell.onLevel(cell.topLeft, cell.bottomRight)) {
            add(cell.at(0, 0), cell.at(1, 1));
        } else if (cell.onLevel(cell.topRight, cell.bottomRight)) {
            add(cell.left(), cell.at(1, 0.5));
        } else if (cell.onLevel(cell.topRight, cell.bottomLeft)) {
            add(cell.at(0, 1), cell.at(1, 0));
        } else {
            add(cell.at(0.5, 1), cell.top());
        }
    }

    /// Whether the whole cell belongs to the region that is outlined, so that its neighbour decides about the edge.
    bool needsFlatEdgeCheck(int equal, int above) const {
        if (equal == 4) return true;
        if (flatMode_ == FlatMode::kAtOrBelow) return above == 0;
        return flatMode_ == FlatMode::kAtOrAbove && equal + above == 4;
    }

    /// `p` and `q` are the far corners of the cell on the other side of an edge that lies on the level.
    bool flatEdgeVisible(double p, double q) const {
        if (p == level_ && q == level_) return false;
        if (flatMode_ == FlatMode::kExact || p == NoValue || q == NoValue) return true;
        return flatMode_ == FlatMode::kAtOrBelow ? p >= level_ && q >= level_ : p <= level_ && q <= level_;
    }

    /// An edge on the level is traced by the cell below it or to its right.
    void traceLeadingEdges(const Cell& cell, bool check) {
        const int c = cell.column;
        const int r = cell.row;
        if (cell.onLevel(cell.topLeft, cell.topRight) &&
            (!check || r < 2 || flatEdgeVisible(z(c - 1, r - 2), z(c, r - 2)))) {
            add(cell.at(0, 0), cell.at(1, 0));
        }
        if (cell.onLevel(cell.topLeft, cell.bottomLeft) &&
            (!check || c < 2 || flatEdgeVisible(z(c - 2, r - 1), z(c - 2, r)))) {
            add(cell.at(0, 0), cell.at(0, 1));
        }
    }

    /// Where there is no such cell, this one stands in for it.
    void traceTrailingEdges(const Cell& cell) {
        const int c = cell.column;
        const int r = cell.row;
        if (cell.onLevel(cell.bottomLeft, cell.bottomRight) &&
            (r == rows_ - 1 || z(c - 1, r + 1) == NoValue || z(c, r + 1) == NoValue)) {
            add(cell.at(0, 1), cell.at(1, 1));
        }
        if (cell.onLevel(cell.topRight, cell.bottomRight) &&
            (c == width_ - 1 || z(c + 1, r - 1) == NoValue || z(c + 1, r) == NoValue)) {
            add(cell.at(1, 0), cell.at(1, 1));
        }
    }

    SegmentJoiner& joiner_;
    DoubleArray grid_;
    int width_;
    int rows_;
    double level_;
    FlatMode flatMode_;
};

}  // namespace

ContourTracer::ContourTracer(DoubleArray grid, int width, std::span<const double> levels)
    : grid_(grid), width_(std::max(width, 1)), rows_(grid.len / width_), crossings_(grid, width_, kBlockCells, levels) {
    forEachBlock(width_, rows_, [this](const Block& block) {
        Range range{NoValue, -NoValue};
        for (int row = block.top; row <= block.bottom; ++row) {
            const double* values = &grid_[std::ptrdiff_t{row} * width_];
            Range rowRange{NoValue, -NoValue};
            for (int column = block.left; column <= block.right; ++column) {
                if (values[column] == NoValue) continue;
                rowRange = {std::min(rowRange.min, values[column]), std::max(rowRange.max, values[column])};
            }
            range = {std::min(range.min, rowRange.min), std::max(range.max, rowRange.max)};
        }
        blocks_.push_back(range);
    });
}

void ContourTracer::traceLevel(double level, FlatMode flatMode) {
    clearPaths();
    LevelWalk walk(*this, grid_, width_, level, flatMode);
    if (crossings_.covers(level)) {
        crossings_.moveTo(level);
        crossings_.forEachCrossedBlock([&](std::size_t column, std::size_t row) {
            const int left = static_cast<int>(column) * kBlockCells;
            const int top = static_cast<int>(row) * kBlockCells;
            walk.traceCrossedCells(
                {left, top, std::min(left + kBlockCells, width_ - 1), std::min(top + kBlockCells, rows_ - 1)},
                crossings_);
        });
        return;
    }
    auto range = blocks_.begin();
    forEachBlock(width_, rows_, [&](const Block& block) {
        if (range->min <= level && level <= range->max) walk.traceBlock(block);
        ++range;
    });
}

void ContourTracer::drawLabeledPaths(DrawArea& area, const PlotRect& rect, const PathStyle& style, TextBox& label,
                                     const LabelSpacing& spacing) {
    PathStyle placed = style;
    placed.offsetX = rect.x;
    placed.offsetY = rect.y;
    placed.reverse = false;
    LabelClip clip{static_cast<double>(rect.x), static_cast<double>(rect.y),
                   static_cast<double>(std::int64_t{rect.x} + rect.width),
                   static_cast<double>(std::int64_t{rect.y} + rect.height)};
    // The points are exchanged on a swapped chart, so the rectangle must be too.
    if (style.swapXY) clip = {clip.top, clip.left, clip.bottom, clip.right};
    labels_.drawLabeledPaths(area, polylines(placed), clip, placed, label, spacing);
}

}  // namespace qlx
