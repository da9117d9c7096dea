/*
 * Turns a list of points into a matrix where they fill a grid exactly. Incomplete points are
 * squeezed out in place first, and that stays done even if no grid is found. The distinct x and y
 * then give the columns and rows, and each point is ranked among them to find its cell. The
 * results are built aside and moved in only once every point has its own cell.
 */
#include "engine/data/xyz_grid.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

constexpr std::size_t kSmallestGrid = 4;

/// Moves the complete points to the front, blanks the rest, and returns their number.
std::size_t compactPoints(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z,
                          std::vector<double>& w) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // A NaN coordinate passes this test and stays; `gridLines` then declines the grid. A
        // missing w does not drop a point.
        if (x[i] == NoValue || y[i] == NoValue || z[i] == NoValue) continue;
        x[kept] = x[i];
        y[kept] = y[i];
        z[kept] = z[i];
        if (!w.empty()) w[kept] = w[i];
        ++kept;
    }
    for (std::vector<double>* values : {&x, &y, &z, &w}) {
        if (!values->empty()) std::ranges::fill(std::span(*values).subspan(kept), NoValue);
    }
    return kept;
}

/// The distinct values in ascending order; none when they cannot be ordered.
std::vector<double> gridLines(std::span<const double> values) {
    if (std::ranges::any_of(values, [](double value) { return std::isnan(value); })) return {};
    std::vector<double> lines(values.begin(), values.end());
    std::ranges::sort(lines);
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

std::size_t rankOf(const std::vector<double>& lines, double value) {
    return static_cast<std::size_t>(std::ranges::lower_bound(lines, value) - lines.begin());
}

}  // namespace

void prepareXYZData(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z, std::vector<double>& w) {
    if (x.size() < kSmallestGrid || y.size() != x.size() || z.size() != x.size()) return;
    if (!w.empty()) w.resize(x.size(), NoValue);
    const std::size_t count = compactPoints(x, y, z, w);

    std::vector<double> columns = gridLines(std::span(x).first(count));
    // At most half as many columns as points leaves two rows or more: 12 points with 4 distinct x
    // need exactly 3 distinct y.
    if (columns.size() < 2 || columns.size() > count / 2 || count % columns.size() != 0) return;
    std::vector<double> rows = gridLines(std::span(y).first(count));
    if (rows.size() != count / columns.size()) return;

    // There are as many cells as points, so the grid is complete unless two points share a cell.
    std::vector<double> gridZ(count, NoValue);
    std::vector<double> gridW(w.empty() ? 0 : count);
    for (std::size_t i = 0; i < count; ++i) {
        // With columns {1, 2, 5} and rows {10, 20}, the point (5, 20) goes to cell 1 * 3 + 2 = 5.
        const std::size_t cell = rankOf(rows, y[i]) * columns.size() + rankOf(columns, x[i]);
        // No kept z is `NoValue`, so that value marks a free cell.
        if (gridZ[cell] != NoValue) return;
        gridZ[cell] = z[i];
        if (!w.empty()) gridW[cell] = w[i];
    }
    x = std::move(columns);
    y = std::move(rows);
    z = std::move(gridZ);
    w = std::move(gridW);
}

}  // namespace qlx
