#include "engine/threed/geometry/crossing_index.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// The first and the last level index that cross a cell; none when the first is past the last.
struct LevelSpan {
    int first;
    int last;
};

/// Calls `visit(cell, span)` for each cell without holes, row by row, and answers false, having stopped, where a
/// corner is NaN.
template <class Visit>
bool forEachCell(DoubleArray grid, int width, std::span<const double> levels, Visit visit) {
    const int rows = grid.len / width;
    for (int row = 1; row < rows; ++row) {
        const double* above = &grid[std::ptrdiff_t{row - 1} * width];
        const double* below = above + width;
        for (int column = 1; column < width; ++column) {
            const double corners[] = {above[column - 1], above[column], below[column - 1], below[column]};
            if (std::ranges::find(corners, NoValue) != std::end(corners)) continue;
            if (std::ranges::any_of(corners, [](double z) { return std::isnan(z); })) return false;
            const auto [least, greatest] = std::ranges::minmax(corners);
            const auto first = std::ranges::lower_bound(levels, least) - levels.begin();
            const auto last = std::ranges::upper_bound(levels, greatest) - levels.begin() - 1;
            visit(static_cast<std::size_t>(std::ptrdiff_t{row} * width + column),
                  LevelSpan{static_cast<int>(first), static_cast<int>(last)});
        }
    }
    return true;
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

    // Counted first, then filled, so that each list takes only the room it needs.
    const std::size_t levelCount = levels_.size();
    byFirst_.starts.assign(levelCount + 1, 0);
    byLast_.starts.assign(levelCount + 1, 0);
    const bool numbers = forEachCell(grid, width_, levels_, [&](std::size_t /*cell*/, LevelSpan span) {
        if (span.first > span.last) return;
        ++byFirst_.starts[static_cast<std::size_t>(span.first) + 1];
        ++byLast_.starts[static_cast<std::size_t>(span.last) + 1];
    });
    if (!numbers) return;  // the tracer walks such a grid as it always did
    for (CellLists* lists : {&byFirst_, &byLast_}) {
        for (std::size_t i = 1; i <= levelCount; ++i) lists->starts[i] += lists->starts[i - 1];
        lists->cells.resize(lists->starts.back());
    }
    std::vector<std::uint32_t> firstFill(byFirst_.starts.begin(), byFirst_.starts.end() - 1);
    std::vector<std::uint32_t> lastFill(byLast_.starts.begin(), byLast_.starts.end() - 1);
    forEachCell(grid, width_, levels_, [&](std::size_t cell, LevelSpan span) {
        if (span.first > span.last) return;
        byFirst_.cells[firstFill[static_cast<std::size_t>(span.first)]++] = static_cast<std::uint32_t>(cell);
        byLast_.cells[lastFill[static_cast<std::size_t>(span.last)]++] = static_cast<std::uint32_t>(cell);
    });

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

void CrossingIndex::add(const CellLists& lists, int level) {
    const auto index = static_cast<std::size_t>(level);
    for (std::uint32_t i = lists.starts[index]; i < lists.starts[index + 1]; ++i) {
        const std::uint32_t cell = lists.cells[i];
        std::uint64_t& word = crossed_[cell / kWordBits];
        const std::uint64_t bit = std::uint64_t{1} << (cell % kWordBits);
        if (word & bit) continue;
        word |= bit;
        const std::size_t block = blockOf(cell);
        if (blockCounts_[block]++ == 0) crossedBlocks_[block / kWordBits] |= std::uint64_t{1} << (block % kWordBits);
    }
}

void CrossingIndex::remove(const CellLists& lists, int level) {
    const auto index = static_cast<std::size_t>(level);
    for (std::uint32_t i = lists.starts[index]; i < lists.starts[index + 1]; ++i) {
        const std::uint32_t cell = lists.cells[i];
        std::uint64_t& word = crossed_[cell / kWordBits];
        const std::uint64_t bit = std::uint64_t{1} << (cell % kWordBits);
        if (!(word & bit)) continue;
        word &= ~bit;
        const std::size_t block = blockOf(cell);
        if (--blockCounts_[block] == 0) crossedBlocks_[block / kWordBits] &= ~(std::uint64_t{1} << (block % kWordBits));
    }
}

void CrossingIndex::moveTo(double level) {
    // The set of level i holds the cells whose first level is at most i, less those whose last level is below i.
    // Each step adds before it removes, as a cell may both come in and go out between two levels.
    const int target = levelIndex(level);
    if (target > current_) {
        for (int i = current_ + 1; i <= target; ++i) add(byFirst_, i);
        for (int i = std::max(current_, 0); i < target; ++i) remove(byLast_, i);
    } else if (target < current_) {
        for (int i = target; i < current_; ++i) add(byLast_, i);
        for (int i = target + 1; i <= current_; ++i) remove(byFirst_, i);
    }
    current_ = target;
}

}  // namespace qlx
