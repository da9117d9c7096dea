#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/base/numeric.h"
#include "engine/threed/plot_space.h"

namespace qlx {

/// The series of a surface, as a grid or as scattered points. `w` is empty or as long as `z`.
struct SurfaceData {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> z;
    std::vector<double> w;

    bool isGrid() const { return x.size() * y.size() <= z.size(); }
};

struct SurfaceSampling {
    int xSamples = 0;  ///< below 2: automatic
    int ySamples = 0;
    bool isSmooth = true;
    bool isColorSmooth = true;
};

/// The values of a surface over a rectangular grid on the floor of the box, of at least 2 by 2 vertices.
///
/// Both coordinates ascend, whichever way the data and the axes run, so that the front of every cell faces up.
struct SurfaceGrid {
    std::vector<double> xCoor;  ///< of each column, along the width of the box
    std::vector<double> yCoor;  ///< of each row, along its depth
    std::vector<double> z;      ///< row by row; `NoValue` makes a hole
    std::vector<double> w;      ///< the same, or empty

    int columns() const { return countOf(xCoor); }
    int rows() const { return countOf(yCoor); }
    int indexOf(int i, int j) const { return j * columns() + i; }
    const std::vector<double>& colorValues() const { return w.empty() ? z : w; }

    /// False outside the grid.
    bool has(int i, int j) const {
        return i >= 0 && j >= 0 && i < columns() && j < rows() && z[indexOf(i, j)] != NoValue;
    }
    /// Whether all four corners of the cell from (i, j) to (i + 1, j + 1) exist.
    bool hasCell(int i, int j) const { return has(i, j) && has(i, j + 1) && has(i + 1, j) && has(i + 1, j + 1); }
};

/// Scales the four axes on the data and makes the grid: without the points beyond the x and y axes, and with z limited
/// to its axis. Nothing when the data is too little for a surface. A complete grid of more than `mostGridPoints` that
/// is taken as it is given, and more samples than `resampleSurface` takes, are refused with `RefusedAllocation`.
std::optional<SurfaceGrid> prepareSurfaceGrid(SurfaceData data, const SurfaceSampling& sampling, const PlotSpace& space,
                                              int mostGridPoints);

}  // namespace qlx
