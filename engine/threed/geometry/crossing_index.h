#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/arrays.h"

namespace qlx {

/// The cells that each of a known set of levels crosses, so that tracing a level visits only those cells: the work
/// follows the crossings, not the levels times the cells. A cell is named by the index of its bottom-right corner in
/// the grid, and is crossed by a level that lies between its least and greatest corner, both included.
///
/// The crossed cells are kept as one set that moves from level to level by the cells that come in and go out, which
/// costs as much, over all the levels in order, as the cells themselves; a level out of order costs at most a pass over
/// the cells once more. Cells with a `NoValue` corner are never crossed.
class CrossingIndex {
public:
    /// The cells come in blocks of `blockCells` by `blockCells`, counted row by row, as the tracer walks them.
    CrossingIndex(DoubleArray grid, int width, int blockCells, std::span<const double> levels);

    /// Whether the cells that `level` crosses are known: it is one of the levels given, and no grid value is NaN.
    bool covers(double level) const;
    /// Makes the set that of `level`, which is covered.
    void moveTo(double level);

    /// Calls `visit(column, row)` for each block, counted in blocks, that holds a crossed cell, row by row.
    template <class Visit>
    void forEachCrossedBlock(Visit visit) const {
        if (blockCounts_.empty()) return;
        forEachSetBit(crossedBlocks_, 0, blockCounts_.size() - 1,
                      [&](std::size_t block) { visit(block % blocksAcross_, block / blocksAcross_); });
    }
    /// Calls `visit(index)` for each crossed cell from `first` to `last` (grid indices, both included), in order.
    template <class Visit>
    void forEachCrossed(std::size_t first, std::size_t last, Visit visit) const {
        forEachSetBit(crossed_, first, last, visit);
    }

private:
    static constexpr std::size_t kWordBits = 64;

    template <class Visit>
    static void forEachSetBit(const std::vector<std::uint64_t>& words, std::size_t first, std::size_t last,
                              Visit visit) {
        for (std::size_t word = first / kWordBits; word <= last / kWordBits; ++word) {
            std::uint64_t bits = words[word];
            if (word == first / kWordBits) bits &= ~std::uint64_t{0} << (first % kWordBits);
            if (word == last / kWordBits) bits &= ~std::uint64_t{0} >> (kWordBits - 1 - last % kWordBits);
            for (; bits != 0; bits &= bits - 1) {
                visit(word * kWordBits + static_cast<std::size_t>(std::countr_zero(bits)));
            }
        }
    }

    /// No level yet: nothing is crossed.
    static constexpr int kBeforeAll = -1;

    /// Cells listed by a level index: those of level i are cells[starts[i]] to cells[starts[i + 1] - 1].
    struct CellLists {
        std::vector<std::uint32_t> starts;
        std::vector<std::uint32_t> cells;
    };

    int levelIndex(double level) const;
    std::size_t blockOf(std::size_t cell) const;
    /// Puts the cells listed under the level into the set, or takes them out of it.
    void mark(const CellLists& lists, int level, bool crossed);

    int width_;
    int blockCells_;
    std::size_t blocksAcross_ = 0;
    /// The levels, ascending and each once.
    std::vector<double> levels_;
    bool indexed_ = false;
    /// The cells by the first level that crosses them, and by the last.
    CellLists byFirst_;
    CellLists byLast_;
    int current_ = kBeforeAll;
    std::vector<std::uint64_t> crossed_;
    /// The crossed cells of each block, and the blocks that have any.
    std::vector<int> blockCounts_;
    std::vector<std::uint64_t> crossedBlocks_;
};

}  // namespace qlx
