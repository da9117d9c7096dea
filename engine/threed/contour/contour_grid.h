#pragma once

#include <cstdint>
#include <vector>

#include "engine/layers/base/pixel_mapper.h"

namespace qlx {

/// One value for each pixel of a plot area, corners included: `width` columns and `height` rows, row by row.
struct ContourGrid {
    std::vector<double> values;
    int width = 0;
    int height = 0;

    bool empty() const { return values.empty(); }
    /// Column i of row j, which must exist.
    double at(int i, int j) const { return values[static_cast<std::size_t>(std::int64_t{j} * width + i)]; }
};

/// The data of a contour layer and where it lies. The arrays are cleaned and may be rewritten as a grid.
struct ContourSource {
    std::vector<double>& x;
    std::vector<double>& y;
    std::vector<double>& z;
    PixelMapper xMap;
    PixelMapper yMap;
    /// The plot area in the layer's frame.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool smooth = true;
};

/// Resamples the points onto the grid. A regular grid of x and y values is resampled as such, other points through a
/// triangulation. A plot area larger than a bitmap may be gives an empty grid.
void buildContourGrid(ContourSource source, ContourGrid& grid);

}  // namespace qlx
