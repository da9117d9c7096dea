#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/shaded_mesh.h"
#include "engine/threed/surface/surface_cell_colors.h"

namespace qlx {

/// Paints the cells of a mesh as triangles or as wires.
class SurfaceCellPainter {
public:
    SurfaceCellPainter(DrawArea& area, const SurfaceMesh& mesh, const SurfaceStyle& style, SurfaceCellColors& colors)
        : area_(area), mesh_(mesh), grid_(mesh.grid()), style_(style), colors_(colors) {}

    /// With lighting, a back side and the data grid.
    void paintLit(const std::vector<OrderedCell>& cellOrder);
    /// In the bare colours.
    void paintUnlit(const std::vector<OrderedCell>& cellOrder);

private:
    using Intensities = std::array<double, 3>;

    /// The grid edges of one direction. Each is named by its first vertex, and drawn when both of its triangles have
    /// been painted.
    struct DataGridEdges {
        GridNode step;  ///< from the first vertex of an edge to the second
        Color color = kTransparent;
        std::vector<bool> awaitsLastTriangle;
    };

    double intensity(const Vector3& normal, bool front) const;
    void lightVertices();
    Intensities intensitiesOf(GridNode cell, CellHalf half, bool front) const;
    void paintTriangle(GridNode cell, CellHalf half, const Intensities& light, std::optional<Color> flatColor);

    class MeshBatch;
    void paintMesh(const std::vector<OrderedCell>& cellOrder, bool lit);
    /// Adds a triangle to the batch, or draws the batch so far and then the triangle on its own where the batch cannot
    /// hold it.
    void addToMesh(MeshBatch& batch, GridNode cell, CellHalf half, bool lit, std::optional<Color> backColor);
    /// Puts every vertex of the grid among the corners, with its screen position and its value.
    void placeCorners();
    std::uint32_t index(GridNode node) const;

    DataGridEdges makeDataGridEdges(GridNode step, Color color) const;
    void visitEdge(DataGridEdges& edges, GridNode start);

    void paintWires(GridNode cell, double brightnessA, double brightnessB);
    void drawWire(GridNode from, GridNode to, double brightness);

    DrawArea& area_;
    const SurfaceMesh& mesh_;
    const SurfaceGrid& grid_;
    const SurfaceStyle& style_;
    SurfaceCellColors& colors_;
    /// The vertices of the grid, with their brightness where shading is smooth.
    Ref<MeshCorners> corners_ = makeRef<MeshCorners>();
};

}  // namespace qlx
