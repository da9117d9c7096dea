#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/threed/geometry/crossing_index.h"
#include "engine/threed/surface/surface_mesh.h"

// The geometry of lines on a surface. Each function cuts a line into pieces that lie on one triangle each.

namespace qlx {

struct SurfacePiece {
    GridNode cell;
    CellHalf half;
    Vector3 from;  ///< view points
    Vector3 to;
};

using SurfacePieces = std::vector<SurfacePiece>;

/// A line across the grid on which x or y is constant, between the grid lines `index` and `index` + 1.
struct IsoLine {
    bool constantY = false;
    int index = 0;
    double fraction = 0;

    /// Nothing for a coordinate beyond the grid.
    static std::optional<IsoLine> at(const SurfaceGrid& grid, bool constantY, double coordinate);

    /// How many grid lines it crosses.
    int crossings(const SurfaceGrid& grid) const { return constantY ? grid.columns() : grid.rows(); }
    /// The vertices on either side of a crossing.
    GridNode before(int crossing) const { return constantY ? GridNode{crossing, index} : GridNode{index, crossing}; }
    GridNode after(int crossing) const { return IsoLine{constantY, index + 1}.before(crossing); }
    /// The view point between two vertices, at the line's fraction.
    Vector3 between(const SurfaceMesh& mesh, GridNode from, GridNode to) const {
        return mesh.point(from) * (1 - fraction) + mesh.point(to) * fraction;
    }
};

SurfacePieces traceIsoLine(const SurfaceMesh& mesh, const IsoLine& line);

/// The contour on which `values` (laid out like the grid's) equal `level`. A value on the level counts as above it,
/// unless `isTopLevel`: nothing lies above that one, so a plateau there would get no outline.
SurfacePieces traceSurfaceLevel(const SurfaceMesh& mesh, const std::vector<double>& values, double level,
                                bool isTopLevel);

/// For some levels, the complete cells whose corners reach each, in the order in which `traceSurfaceLevel` visits
/// cells, so that the contours of many levels cost what their crossings do. The contour tracer's crossing index does
/// the work, over the values turned so that its rows are the columns of the grid.
class SurfaceLevelCells {
public:
    SurfaceLevelCells(const SurfaceGrid& grid, const std::vector<double>& values, std::span<const double> levels);

    /// Calls `visit(cell)` for each cell that may cross the level: for every complete cell, where the level is none of
    /// those given.
    template <class Visit>
    void forEachCell(double level, Visit visit) {
        if (!crossings_.covers(level)) {
            for (int i = 0; i + 1 < columns_; ++i) {
                for (int j = 0; j + 1 < rows_; ++j) visit(GridNode{i, j});
            }
            return;
        }
        crossings_.moveTo(level);
        const auto rows = static_cast<std::size_t>(rows_);
        crossings_.forEachCrossed(0, rows * static_cast<std::size_t>(columns_) - 1, [&](std::size_t corner) {
            visit(GridNode{static_cast<int>(corner / rows) - 1, static_cast<int>(corner % rows) - 1});
        });
    }

private:
    int columns_;
    int rows_;
    CrossingIndex crossings_;
};

/// The same as `traceSurfaceLevel` over no other cells than those of `cells` at the level.
SurfacePieces traceSurfaceLevel(const SurfaceMesh& mesh, const std::vector<double>& values, double level,
                                bool isTopLevel, SurfaceLevelCells& cells);

/// The line over a straight segment of the floor.
SurfacePieces traceSurfaceSegment(const SurfaceMesh& mesh, FloorPoint from, FloorPoint to);

}  // namespace qlx
