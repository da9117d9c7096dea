/*
 * Turns the raw x, y, z and w series into a grid of pixel positions with both coordinates
 * ascending. Missing sides are filled in first, then the x and y axes are scaled and the points
 * beyond them marked with `NoValue`, and a grid is sorted so that marked columns and rows fall
 * away. The result is taken as it is or resampled, and only then are the z and colour axes scaled
 * on it. The order matters, because a scale window and a conversion to pixels both need an axis
 * that has its scale.
 */
#include "engine/threed/surface/surface_grid.h"

#include <algorithm>
#include <numeric>

#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"
#include "engine/threed/scale_window.h"
#include "engine/threed/surface/surface_resampling.h"

namespace qlx {
namespace {

using Series = std::vector<double>;

constexpr std::size_t kFewestLines = 2;
constexpr std::size_t kFewestPoints = 3;

bool hasGap(const Series& series) {
    return std::ranges::find(series, NoValue) != series.end();
}

/// Gives an empty side of a grid the values 0, 1, 2, ... False when that makes too few.
bool supplySide(Series& side, std::size_t otherCount, std::size_t zCount) {
    if (!side.empty()) return true;
    // The division rounds down: 12 z values over 4 columns give the rows 0, 1 and 2, while 7 over
    // 4 give a single row, which is too few.
    side.resize(zCount / otherCount);
    std::iota(side.begin(), side.end(), 0.0);
    return side.size() >= kFewestLines;
}

bool supplySides(SurfaceData& data) {
    // With two values required of the longer side, at most one side is empty, so `supplySide`
    // never divides by zero.
    if (std::max(data.x.size(), data.y.size()) < kFewestLines || data.z.size() < kFewestPoints) return false;
    return supplySide(data.x, data.y.size(), data.z.size()) && supplySide(data.y, data.x.size(), data.z.size());
}

void scaleOn(Axis& axis, const Series& series) {
    axis.scaleFromData(arrayMin(series), arrayMax(series));
}

// Points are marked and not erased, so that each position still lines up with its z and w values.
void dropBeyondScale(Series& series, const Axis& axis) {
    const ScaleWindow window(axis);
    std::ranges::replace_if(
        series, [&](double value) { return !window.contains(value); }, NoValue);
}

// Unlike x and y, a z value beyond its axis is moved to the limit and keeps its vertex, and a hole
// stays a hole.
void limitToScale(Series& series, const Axis& axis) {
    const ScaleWindow window(axis);
    if (window.contains(arrayMin(series)) && window.contains(arrayMax(series))) return;
    for (double& value : series) {
        if (value != NoValue) value = window.clamp(value);
    }
}

// Either direction will do, since `makeAscending` turns a descending side round later. Equal
// neighbours count as sorted.
bool isInOrder(const Series& series) {
    return !hasGap(series) && (std::ranges::is_sorted(series) || std::ranges::is_sorted(series, std::greater()));
}

std::vector<int> sortedValidIndices(const Series& series) {
    std::vector<int> indices;
    for (int i = 0; i < countOf(series); ++i) {
        if (series[i] != NoValue) indices.push_back(i);
    }
    // The sort is stable, so columns or rows at the same position keep the order in which they
    // were given.
    std::ranges::stable_sort(indices, {}, [&](int i) { return series[i]; });
    return indices;
}

/// The named rows and columns of a matrix; an empty one stays so.
Series pick(const Series& matrix, int width, const std::vector<int>& columns, const std::vector<int>& rows) {
    Series picked;
    if (matrix.empty()) return picked;
    picked.reserve(columns.size() * rows.size());
    for (const int row : rows) {
        // With a width of 4, row 2 and column 1 name entry 9. A side is picked as a single row 0,
        // for which the width does not matter.
        for (const int column : columns) picked.push_back(matrix[row * width + column]);
    }
    return picked;
}

/// Sorts the columns and rows, and drops those without a position, unless both sides are in order already.
void normalizeGrid(SurfaceData& data) {
    if (isInOrder(data.x) && isInOrder(data.y)) return;
    const std::vector<int> columns = sortedValidIndices(data.x);
    const std::vector<int> rows = sortedValidIndices(data.y);
    const int width = countOf(data.x);
    // All four picks read the old data, because the new value is complete before it is assigned.
    data = {pick(data.x, 0, columns, {0}), pick(data.y, 0, rows, {0}), pick(data.z, width, columns, rows),
            pick(data.w, width, columns, rows)};
}

/// Scattered points are sampled about every eight pixels.
int sampleCount(int wanted, const SurfaceData& data, const Series& side, int pixels) {
    constexpr int kPixelsPerSample = 8;
    constexpr int kMostAutomaticSamples = 100;
    if (wanted >= 2) return wanted;
    // A grid keeps its own count. For scattered points, 400 pixels give 50 samples, 8 pixels are
    // raised to 2, and from 800 pixels on it stays at 100.
    return data.isGrid() ? countOf(side) : std::clamp(pixels / kPixelsPerSample, 2, kMostAutomaticSamples);
}

Series pixelsOf(Series values, const Axis& axis) {
    for (double& value : values) value = axis.valueToPixel(value);
    return values;
}

/// Its rows are still measured along the y axis, and may run either way.
std::optional<SurfaceGrid> sample(SurfaceData data, SurfaceSampling sampling, const PlotSpace& space,
                                  int mostGridPoints) {
    // A grid without holes is resampled only when both counts are given. A single `NoValue` in z
    // also sends it to the resampling.
    const bool samplesAreGiven = sampling.xSamples >= 2 && sampling.ySamples >= 2;
    if (data.isGrid() && !samplesAreGiven && !hasGap(data.z)) {
        // The product is formed in 64 bits, as 100000 by 100000 points would overflow an int, and
        // it is checked before any conversion is done.
        refuseAbove<RefusedAllocation>(
            {"A surface grid", std::int64_t{countOf(data.x)} * countOf(data.y), "points", mostGridPoints});
        return SurfaceGrid{pixelsOf(std::move(data.x), space.axes().x), pixelsOf(std::move(data.y), space.axes().y),
                           std::move(data.z), std::move(data.w)};
    }
    sampling.xSamples = sampleCount(sampling.xSamples, data, data.x, space.region().width);
    sampling.ySamples = sampleCount(sampling.ySamples, data, data.y, space.region().depth);
    return resampleSurface(data, sampling, space.axes());
}

/// The values are moved only where a side runs downwards: a grid of millions of vertices is not copied to stay as it
/// is.
void makeAscending(SurfaceGrid& grid) {
    // Comparing the two ends is enough only because each side is already sorted.
    const auto descends = [](const Series& coordinates) { return coordinates.back() < coordinates.front(); };
    if (!descends(grid.xCoor) && !descends(grid.yCoor)) {
        // Values beyond the last row have no vertex.
        const auto count = static_cast<std::size_t>(grid.columns()) * grid.rows();
        grid.z.resize(count);
        if (!grid.w.empty()) grid.w.resize(count);
        return;
    }
    // Reverses a descending side in place and returns where each entry came from: 30, 20, 10
    // becomes 10, 20, 30 with the indices 2, 1, 0. The values are then picked by these indices, so
    // they move with their positions.
    const auto order = [](Series& coordinates) {
        std::vector<int> indices(coordinates.size());
        std::iota(indices.begin(), indices.end(), 0);
        if (coordinates.back() < coordinates.front()) {
            std::ranges::reverse(coordinates);
            std::ranges::reverse(indices);
        }
        return indices;
    };
    const std::vector<int> columns = order(grid.xCoor);
    const std::vector<int> rows = order(grid.yCoor);
    grid.z = pick(grid.z, grid.columns(), columns, rows);
    grid.w = pick(grid.w, grid.columns(), columns, rows);
}

}  // namespace

std::optional<SurfaceGrid> prepareSurfaceGrid(SurfaceData data, const SurfaceSampling& sampling, const PlotSpace& space,
                                              int mostGridPoints) {
    if (!supplySides(data)) return std::nullopt;
    const PlotSpaceAxes& axes = space.axes();
    scaleOn(axes.x, data.x);
    dropBeyondScale(data.x, axes.x);
    scaleOn(axes.y, data.y);
    dropBeyondScale(data.y, axes.y);
    // Marked positions still count here, so a grid stays a grid. `normalizeGrid` then drops them,
    // which can leave a side with fewer than two lines.
    if (data.isGrid()) {
        normalizeGrid(data);
        if (std::min(data.x.size(), data.y.size()) < kFewestLines) return std::nullopt;
    }

    std::optional<SurfaceGrid> grid = sample(std::move(data), sampling, space, mostGridPoints);
    if (!grid) return grid;
    // The scales come from the grid and not from the input, as resampled values may differ from
    // it. Without w the colour axis is scaled on z, so this has to come before `limitToScale`
    // changes those values.
    scaleOn(axes.z, grid->z);
    scaleOn(axes.color, grid->colorValues());
    for (Axis* axis : {&axes.x, &axes.y, &axes.z}) axis->scaleFromPartner();
    limitToScale(grid->z, axes.z);

    // Rows are turned from the y axis to the depth of the box: at a depth of 200, coordinate 30
    // becomes 170. This reverses their direction, so `makeAscending` has to follow.
    for (double& coordinate : grid->yCoor) coordinate = space.region().depth - coordinate;
    makeAscending(*grid);
    return grid;
}

}  // namespace qlx
