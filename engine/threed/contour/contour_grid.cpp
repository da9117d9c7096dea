/*
 * Turns contour data into one value for each pixel of the plot area. The data are cleaned first
 * and then read in one of two ways: as a grid with ordered columns and rows, which is interpolated
 * directly, or as loose points that go through a Triangulation. Both work on positions in
 * sixteenths of a pixel and write into the same output, which starts out filled with NoValue.
 */
#include "engine/threed/contour/contour_grid.h"

#include <algorithm>

#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/data/xyz_grid.h"
#include "engine/threed/geometry/grid_resampling.h"
#include "engine/threed/geometry/triangulation.h"

namespace qlx {
namespace {

/// Positions are kept in sixteenths of a pixel.
constexpr int kSubPixels = 16;

/// No step runs against the direction from the first value to the last; equal neighbours are allowed.
bool isMonotonic(std::span<const double> values) {
    if (values.size() < 2) return true;
    // The two ends decide the direction: 1, 3, 2 counts as ascending and fails at its last step.
    const bool ascending = values.front() <= values.back();
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (ascending ? values[i] < values[i - 1] : values[i] > values[i - 1]) return false;
    }
    return true;
}

int subPixelOf(const PixelMapper& map, double value, int origin) {
    // With the origin at 40, a value mapped to pixel 42.5 gives 2.5 * 16 = 40.
    return roundToInt((map(value) - origin) * kSubPixels);
}

/// Scattered points, with their positions in sixteenths of a pixel.
struct Points {
    std::vector<int> x;
    std::vector<int> y;
    std::vector<double> z;

    void add(int px, int py, double value) {
        x.push_back(px);
        y.push_back(py);
        z.push_back(value);
    }

    void interpolate(const OutputGrid& out, bool smooth) const {
        if (z.empty()) return;
        const Triangulation triangulation(x, y);
        triangulation.interpolate(z, out, smooth);
    }
};

}  // namespace

void buildContourGrid(ContourSource source, ContourGrid& grid) {
    // Decided before prepareXYZData rewrites the arrays, as the sizes that arrive here tell
    // whether the tails may be cut off below.
    const bool cleaned =
        source.x.size() > 3 && source.x.size() == source.y.size() && source.y.size() == source.z.size();
    std::vector<double> none;
    prepareXYZData(source.x, source.y, source.z, none);
    // The complete points are now at the front, and the others have become NoValue.
    if (cleaned) {
        for (std::vector<double>* values : {&source.x, &source.y, &source.z}) {
            values->erase(std::ranges::find(*values, NoValue), values->end());
        }
    }

    // Both corners count, so a plot 100 wide has 101 columns. 64 bits keep the + 1 and the product
    // from overflowing before the size is tested.
    const std::int64_t width = std::int64_t{source.width} + 1;
    const std::int64_t height = std::int64_t{source.height} + 1;
    if (source.width < 0 || source.height < 0 || width * height > kMaxBitmapPixels) {
        grid = {};
        return;
    }
    grid.width = static_cast<int>(width);
    grid.height = static_cast<int>(height);
    grid.values.assign(static_cast<std::size_t>(width * height), NoValue);
    const OutputGrid out{grid.values, grid.width, kSubPixels};

    const std::vector<double>& xs = source.x;
    const std::vector<double>& ys = source.y;
    const std::vector<double>& zs = source.z;
    const auto px = [&](double x) { return subPixelOf(source.xMap, x, source.left); };
    const auto py = [&](double y) { return subPixelOf(source.yMap, y, source.top); };
    const auto present = [](double value) { return value != NoValue; };

    Points points;
    // A grid needs a z for each pair of x and y: 4 x, 3 y and 12 z values form one, while 12 of
    // each are loose points, since 12 is less than 144.
    if (zs.size() < xs.size() * ys.size()) {
        const std::size_t n = std::min({xs.size(), ys.size(), zs.size()});
        for (std::size_t i = 0; i < n; ++i) {
            if (present(xs[i]) && present(ys[i]) && present(zs[i])) points.add(px(xs[i]), py(ys[i]), zs[i]);
        }
        points.interpolate(out, source.smooth);
        return;
    }

    // A grid: without x values, column i stands at x = i.
    const std::size_t nx = xs.empty() ? (ys.empty() ? 0 : zs.size() / ys.size()) : xs.size();
    // Rows are limited to those that z can fill. Without x, 5 y and 12 z values give 2 columns and
    // 5 rows, and the last 2 values go unused.
    const std::size_t ny = nx == 0 ? 0 : std::min(ys.size(), zs.size() / nx);
    if (nx == 0 || ny == 0) return;
    std::vector<int> columns(nx);
    std::vector<int> rows(ny);
    for (std::size_t i = 0; i < nx; ++i) columns[i] = xs.empty() ? px(static_cast<double>(i)) : px(xs[i]);
    for (std::size_t j = 0; j < ny; ++j) rows[j] = py(ys[j]);

    const std::span<const double> cells(zs.data(), nx * ny);
    const bool complete = std::ranges::all_of(cells, present) && std::ranges::all_of(std::span(xs), present) &&
                          std::ranges::all_of(std::span(ys).first(ny), present);
    // Direct interpolation is kept for full grids in order. A gap, or x values such as 0, 2, 1,
    // send the cells through the triangulation as loose points instead.
    if (complete && isMonotonic(xs) && isMonotonic(std::span(ys).first(ny))) {
        interpolateGrid(columns, rows, cells, out, source.smooth);
        return;
    }
    for (std::size_t j = 0; j < ny; ++j) {
        for (std::size_t i = 0; i < nx; ++i) {
            const double z = zs[j * nx + i];
            const bool placed = (xs.empty() || present(xs[i])) && present(ys[j]);
            if (placed && present(z)) points.add(columns[i], rows[j], z);
        }
    }
    points.interpolate(out, source.smooth);
}

}  // namespace qlx
