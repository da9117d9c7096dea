#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/threed/surface/surface_grid.h"

namespace qlx {

/// A vertex of the grid, or the cell whose first corner that is.
struct GridNode {
    int i = 0;
    int j = 0;
};

/// The diagonal from (i, j) to (i + 1, j + 1) splits a cell. Half A has the corner (i, j + 1), half B (i + 1, j).
enum class CellHalf : std::uint8_t { kA, kB };

/// The corners of a half, in the order that makes its normal point to the front.
constexpr std::array<GridNode, 3> cornersOf(GridNode cell, CellHalf half) {
    const auto [i, j] = cell;
    if (half == CellHalf::kA) return {{{i, j}, {i, j + 1}, {i + 1, j + 1}}};
    return {{{i, j}, {i + 1, j + 1}, {i + 1, j}}};
}

/// A point of the floor, in the coordinates of the grid.
struct FloorPoint {
    double x = 0;
    double y = 0;
};

/// All that painting needs of a vertex.
struct MeshVertex {
    ScreenPoint screen;
    FloorPoint floor;
    double value = 0;  ///< on the colour axis
};

/// The vertices of a grid in the view: at the heights of their z values, or all at one height.
class SurfaceMesh {
public:
    /// Both must outlive the mesh.
    SurfaceMesh(const SurfaceGrid& grid, const PlotSpace& space, std::optional<double> flatHeight = std::nullopt);

    const SurfaceGrid& grid() const { return grid_; }
    const PlotSpace& space() const { return space_; }

    /// These take vertices and cells that exist.
    const Vector3& point(GridNode node) const { return points_[grid_.indexOf(node.i, node.j)]; }
    ScreenPoint screen(GridNode node) const { return space_.toScreen(point(node)); }
    MeshVertex vertex(GridNode node) const;
    bool facesViewer(GridNode cell, CellHalf half) const { return areaVector(cell, half).z >= 0; }

    /// Unit normals, or zero where there is none.
    Vector3 triangleNormal(GridNode cell, CellHalf half) const;
    Vector3 quadNormal(GridNode cell) const;
    Vector3 vertexNormal(GridNode node) const;

private:
    /// Inline, as each triangle asks for it once.
    Vector3 areaVector(GridNode cell, CellHalf half) const {
        const auto [a, b, c] = cornersOf(cell, half);
        return cross(point(b) - point(a), point(c) - point(b));
    }

    const SurfaceGrid& grid_;
    const PlotSpace& space_;
    std::vector<Vector3> points_;
};

/// A cell, and which of its halves lies nearer to the viewer.
struct OrderedCell {
    GridNode cell;
    CellHalf farHalf;
    CellHalf nearHalf;
};

/// The complete cells, from the farthest to the nearest as measured on the floor. No cell hides one that follows it.
std::vector<OrderedCell> orderCells(const SurfaceGrid& grid, const PlotSpace& space);

/// The x, y, z and w of the nearest triangle that covers a pixel.
std::optional<std::array<double, 4>> surfaceValuesAt(const SurfaceMesh& mesh, const std::vector<OrderedCell>& cellOrder,
                                                     const ScreenPoint& pixel);

}  // namespace qlx
