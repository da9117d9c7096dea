#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/threed/surface/surface_paths.h"
#include "tests/support/address_space_limit.h"

namespace qlx {
namespace {

/// Whether the contour at `level` enters a complete cell: some corner lies on or above the level and some below, a
/// corner on the top level counting as below and one that is no number as below.
bool plainlyCrosses(const SurfaceGrid& grid, const std::vector<double>& values, int i, int j, double level,
                    bool isTop) {
    if (!grid.hasCell(i, j)) return false;
    int above = 0;
    for (const auto& [ci, cj] : {std::pair{i, j}, {i, j + 1}, {i + 1, j}, {i + 1, j + 1}}) {
        const double height = values[static_cast<std::size_t>(grid.indexOf(ci, cj))] - level;
        above += (isTop && height == 0) ? 0 : height >= 0;
    }
    return above != 0 && above != 4;
}

// The cells listed under a level hold every cell that the walk over all cells finds crossing it, in the walk's order.
TEST(SurfaceLevelCells, HoldEveryCrossingCellInTheOrderOfTheWalk) {
    std::mt19937 random(5);
    const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    for (int round = 0; round < 200; ++round) {
        SurfaceGrid grid;
        for (int i = 0, columns = 1 + below(9); i < columns; ++i) grid.xCoor.push_back(i);
        for (int j = 0, rows = 1 + below(9); j < rows; ++j) grid.yCoor.push_back(j);
        for (std::size_t k = 0; k < grid.xCoor.size() * grid.yCoor.size(); ++k) {
            grid.z.push_back(below(12) == 0 ? NoValue : 0.5 * below(20));
        }
        std::vector<double> values = grid.z;
        if (round % 2) {  // colour values with holes of their own and values that are no number
            for (double& value : values) value = below(8) == 0 ? NAN : below(8) == 0 ? NoValue : 0.5 * below(20);
        }
        std::vector<double> levels;
        for (int k = 0, count = below(12); k < count; ++k) levels.push_back(0.5 * below(22) - 0.5);
        if (round % 3 == 0) std::ranges::reverse(levels);
        const double top = levels.empty() ? 0 : std::ranges::max(levels);

        SurfaceLevelCells crossings(grid, values, levels);
        std::vector<double> traced = levels;
        traced.insert(traced.end(), levels.rbegin(), levels.rend());
        traced.push_back(0.25);  // none of the levels: every cell
        for (const double level : traced) {
            std::vector<std::pair<int, int>> cells;
            crossings.forEachCell(level, [&](GridNode cell) { cells.emplace_back(cell.i, cell.j); });
            EXPECT_TRUE(std::ranges::is_sorted(cells)) << round;
            std::size_t listed = 0;
            for (int i = 0; i + 1 < grid.columns(); ++i) {
                for (int j = 0; j + 1 < grid.rows(); ++j) {
                    if (!plainlyCrosses(grid, values, i, j, level, level == top)) continue;
                    const std::pair cell{i, j};
                    while (listed < cells.size() && cells[listed] < cell) ++listed;
                    EXPECT_TRUE(listed < cells.size() && cells[listed] == cell)
                        << "round " << round << " level " << level << " cell " << i << "," << j;
                }
            }
        }
    }
}

// Over a rough surface, many levels cross each cell: the index holds the cells once, not once for each level.
TEST(SurfaceLevelCells, TakeMemoryForTheCellsNotTheCrossings) {
    if (!test::addressSpaceCanBeLimited()) GTEST_SKIP() << "no address-space limit here";
    constexpr int kSide = 1448;
    SurfaceGrid grid;
    for (int i = 0; i < kSide; ++i) grid.xCoor.push_back(i);
    grid.yCoor = grid.xCoor;
    for (int k = 0; k < kSide * kSide; ++k) grid.z.push_back(k * 7919 % 1000 / 10.0);
    std::vector<double> levels;
    for (int k = 0; k <= 10000; ++k) levels.push_back(k / 100.0);
    const test::AddressSpaceLimit limit{std::uint64_t{2} << 30};
    EXPECT_NO_THROW(SurfaceLevelCells(grid, grid.z, levels));
}

}  // namespace
}  // namespace qlx
