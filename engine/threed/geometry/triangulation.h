#pragma once

#include <array>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/threed/geometry/output_grid.h"

namespace qlx {

/// The Delaunay triangulation of scattered points, made in n log n time with exact predicates.
class Triangulation {
public:
    /// The shorter array counts. Of points at the same position the first is used.
    Triangulation(IntArray xs, IntArray ys);

    /// Fills the part of the grid that the triangles cover, with planes or with a smooth piecewise cubic. `values` has
    /// one value for each point given to the constructor, none of them missing.
    void interpolate(DoubleArray values, const OutputGrid& out, bool smooth) const;

    /// Every face once, as indexes into the constructor's arrays. Collinear points make none.
    std::vector<std::array<int, 3>> triangles() const;

    struct Vertex {
        int x = 0;
        int y = 0;
        /// Where the point stood in the caller's arrays.
        int index = 0;
    };

private:
    IntArray neighboursOf(int vertex) const;

    /// Sorted by x, then y.
    std::vector<Vertex> vertices_;
    /// The neighbours of vertex v, in angular order, are `neighbours_[firstNeighbour_[v]]` up to those of v + 1.
    std::vector<int> firstNeighbour_;
    std::vector<int> neighbours_;
    /// Positions in `vertices_`.
    std::vector<std::array<int, 3>> faces_;
};

}  // namespace qlx
