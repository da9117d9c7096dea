#include "engine/threed/geometry/crossing_index.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// A cell and the first and the last level index that cross it.
struct CellSpan {
    std::uint32_t cell;
    int first;
    int last;
};

/// The cells without holes that some level crosses, row by row.
std::vector<CellSpan> crossedCells(DoubleArray grid, int width, std::span<const double> levels) {
    std::vector<CellSpan> spans;
    std::size_t gap = 0;  // the first level at or above the last cell searched for
    const int rows = grid.len / width;
    for (int row = 1; row < rows; ++row) {
        const double* above = &grid[std::ptrdiff_t{row - 1} * width];
        const double* below = above + width;
        double leftLeast = std::min(above[0], below[0]);
        double leftGreatest = std::max(above[0], below[0]);
        for (int column = 1; column < width; ++column) {
            const double rightLeast = std::min(above[column], below[column]);
            const double rightGreatest = std::max(above[column], below[column]);
            const double least = std::min(leftLeast, rightLeast);
            const double greatest = std::max(leftGreatest, rightGreatest);
            leftLeast = rightLeast;
            leftGreatest = rightGreatest;
            // Only a hole or an infinity reaches `NoValue`.
            if (greatest >= NoValue && (above[column - 1] == NoValue || above[column] == NoValue ||
                                        below[column - 1] == NoValue || below[column] == NoValue)) {
                continue;
            }
            // Neighbouring cells mostly lie between the same two levels, which a cell then need not search for.
            const bool aboveGap = gap == 0 || levels[gap - 1] < least;
            if (aboveGap && (gap == levels.size() || greatest < levels[gap])) continue;
            const auto first = std::ranges::lower_bound(levels, least) - levels.begin();
            gap = static_cast<std::size_t>(first);
            if (gap == levels.size() || levels[gap] > greatest) continue;
            const auto last = std::ranges::upper_bound(levels, greatest) - levels.begin() - 1;
            spans.push_back({static_cast<std::uint32_t>(std::ptrdiff_t{row} * width + column), static_cast<int>(first),
                             static_cast<int>(last)});
        }
    }
    return spans;
}

}  // namespace

CrossingIndex::CrossingIndex(DoubleArray grid, int width, int blockCells, std::span<const double> levels)
    : width_(std::max(width, 1)), blockCells_(std::max(blockCells, 1)) {
    for (const double level : levels) {
        if (!std::isnan(level)) levels_.push_back(level);
    }
    std::ranges::sort(levels_);
    levels_.erase(std::ranges::unique(levels_).begin(), levels_.end());
    const int rows = grid.len / width_;
    if (levels_.empty() || width_ < 2 || rows < 2) return;

    // A NaN is neither above nor below a level, nor equal to it: the tracer walks such a grid as it always did.
    if (std::ranges::any_of(grid, [](double z) { return std::isnan(z); })) return;
    const std::vector<CellSpan> spans = crossedCells(grid, width_, levels_);
    const std::size_t levelCount = levels_.size();
    byFirst_.starts.assign(levelCount + 1, 0);
    byLast_.starts.assign(levelCount + 1, 0);
    for (const CellSpan& span : spans) {
        ++byFirst_.starts[static_cast<std::size_t>(span.first) + 1];
        ++byLast_.starts[static_cast<std::size_t>(span.last) + 1];
    }
    for (CellLists* lists : {&byFirst_, &byLast_}) {
        for (std::size_t i = 1; i <= levelCount; ++i) lists->starts[i] += lists->starts[i - 1];
        lists->cells.resize(spans.size());
    }
    std::vector<std::uint32_t> firstFill(byFirst_.starts.begin(), byFirst_.starts.end() - 1);
    std::vector<std::uint32_t> lastFill(byLast_.starts.begin(), byLast_.starts.end() - 1);
    for (const CellSpan& span : spans) {
        byFirst_.cells[firstFill[static_cast<std::size_t>(span.first)]++] = span.cell;
        byLast_.cells[lastFill[static_cast<std::size_t>(span.last)]++] = span.cell;
    }

    blocksAcross_ = static_cast<std::size_t>((width_ - 2) / blockCells_ + 1);
    const auto blocksDown = static_cast<std::size_t>((rows - 2) / blockCells_ + 1);
    crossed_.assign(grid.size() / kWordBits + 1, 0);
    blockCounts_.assign(blocksAcross_ * blocksDown, 0);
    crossedBlocks_.assign(blockCounts_.size() / kWordBits + 1, 0);
    indexed_ = true;
}

bool CrossingIndex::covers(double level) const {
    return indexed_ && std::ranges::binary_search(levels_, level);
}

int CrossingIndex::levelIndex(double level) const {
    return static_cast<int>(std::ranges::lower_bound(levels_, level) - levels_.begin());
}

std::size_t CrossingIndex::blockOf(std::size_t cell) const {
    const auto width = static_cast<std::size_t>(width_);
    const auto cells = static_cast<std::size_t>(blockCells_);
    return (cell / width - 1) / cells * blocksAcross_ + (cell % width - 1) / cells;
}

void CrossingIndex::mark(const CellLists& lists, int level, bool crossed) {
    const auto index = static_cast<std::size_t>(level);
    for (std::uint32_t i = lists.starts[index]; i < lists.starts[index + 1]; ++i) {
        const std::uint32_t cell = lists.cells[i];
        std::uint64_t& word = crossed_[cell / kWordBits];
        const std::uint64_t bit = std::uint64_t{1} << (cell % kWordBits);
        if (((word & bit) != 0) == crossed) continue;
        word ^= bit;
        const std::size_t block = blockOf(cell);
        const int before = blockCounts_[block];
        blockCounts_[block] += crossed ? 1 : -1;
        // A block is listed while it holds a crossed cell.
        if ((before == 0) != (blockCounts_[block] == 0)) {
            crossedBlocks_[block / kWordBits] ^= std::uint64_t{1} << (block % kWordBits);
        }
    }
}

void CrossingIndex::moveTo(double level) {
    // The set of level i holds the cells whose first level is at most i, less those whose last level is below i.
    // Each step adds before it removes, as a cell may both come in and go out between two levels.
    const int target = levelIndex(level);
    if (target > current_) {
        for (int i = current_ + 1; i <= target; ++i) mark(byFirst_, i, true);
        for (int i = std::max(current_, 0); i < target; ++i) mark(byLast_, i, false);
    } else if (target < current_) {
        for (int i = target; i < current_; ++i) mark(byLast_, i, true);
        for (int i = target + 1; i <= current_; ++i) mark(byFirst_, i, false);
    }
    current_ = target;
}

}  // namespace qlx
