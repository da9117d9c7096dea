/*
 * Paints the cells of a surface in the order they are passed in, as wires, as single triangles or
 * gathered into shaded meshes. paintLit takes brightness from the normals and paints a mesh only
 * if there is no data grid and nothing lies over the axis colours; paintUnlit makes a similar
 * choice at full brightness. Both end in the same triangle, mesh and wire helpers. The shared
 * state is corners_: lightVertices fills its brightness and sets `lit`, which intensitiesOf and
 * paintMesh read, and placeCorners must add positions and values before a batch uses them.
 */
#include "engine/threed/surface/surface_cells.h"

#include "engine/base/draw_area.h"
#include "engine/base/prefetch.h"

namespace qlx {

void SurfaceCellPainter::paintLit(const std::vector<OrderedCell>& cellOrder) {
    if (style_.isWireFrame()) {
        // A triangular frame lights the wires of each half by that triangle's normal, and another
        // frame lights the whole cell by one normal. Wires are lit as a front side whichever way
        // the cell faces.
        const auto brightnessOf = [this](GridNode cell, CellHalf half) {
            const bool byTriangle = style_.shadingMode == kTriangularFrame;
            return intensity(byTriangle ? mesh_.triangleNormal(cell, half) : mesh_.quadNormal(cell), true);
        };
        for (const auto& [cell, farHalf, nearHalf] : cellOrder) {
            paintWires(cell, brightnessOf(cell, CellHalf::kA), brightnessOf(cell, CellHalf::kB));
        }
        return;
    }

    // The two flat modes take their brightness from face normals in intensitiesOf, so they leave
    // `lit` unset. This has to come before any triangle is painted, in a mesh or on its own.
    if (style_.shadingMode != kTriangularShading && style_.shadingMode != kRectangularShading) lightVertices();
    DataGridEdges xEdges = makeDataGridEdges({0, 1}, style_.xDataGridColor);
    DataGridEdges yEdges = makeDataGridEdges({1, 0}, style_.yDataGridColor);
    // Data grid lines are drawn between the triangles, so that nearer triangles cover them. A mesh
    // draws its triangles together and leaves no place for the lines.
    if (xEdges.color == kTransparent && yEdges.color == kTransparent && colors_.colorsMesh()) {
        return paintMesh(cellOrder, true);
    }
    for (const auto& [cell, farHalf, nearHalf] : cellOrder) {
        for (const CellHalf half : {farHalf, nearHalf}) {
            const bool front = mesh_.facesViewer(cell, half);
            paintTriangle(cell, half, intensitiesOf(cell, half, front),
                          front ? std::nullopt : style_.lighting.backColor());
            // In cell (2, 3), half kA has the grid edges (2, 3)-(2, 4) and (2, 4)-(3, 4), and half
            // kB has (3, 3)-(3, 4) and (2, 3)-(3, 3). The diagonal they share is no grid line.
            visitEdge(xEdges, half == CellHalf::kA ? cell : GridNode{cell.i + 1, cell.j});
            visitEdge(yEdges, half == CellHalf::kA ? GridNode{cell.i, cell.j + 1} : cell);
        }
    }
}

void SurfaceCellPainter::paintUnlit(const std::vector<OrderedCell>& cellOrder) {
    if (!style_.isWireFrame() && colors_.colorsMesh()) return paintMesh(cellOrder, false);
    for (const OrderedCell& ordered : cellOrder) {
        if (style_.isWireFrame()) {
            paintWires(ordered.cell, 1, 1);
        } else {
            paintTriangle(ordered.cell, CellHalf::kA, {1, 1, 1}, std::nullopt);
            paintTriangle(ordered.cell, CellHalf::kB, {1, 1, 1}, std::nullopt);
        }
    }
}

// ---- Triangles

double SurfaceCellPainter::intensity(const Vector3& normal, bool front) const {
    return style_.lighting.intensity(mesh_.space().scene(), normal, front);
}

void SurfaceCellPainter::lightVertices() {
    std::vector<MeshCorner>& corners = corners_->corners;
    corners.resize(grid_.z.size());
    corners_->lit = true;
    for (int j = 0; j < grid_.rows(); ++j) {
        for (int i = 0; i < grid_.columns(); ++i) {
            // A missing vertex is skipped but keeps its slot, so that indexOf finds the corners as
            // it finds the grid's values.
            if (!grid_.has(i, j)) continue;
            const Vector3 normal = mesh_.vertexNormal({i, j});
            MeshCorner& corner = corners[grid_.indexOf(i, j)];
            // Both sides are stored, since a vertex on the rim of a fold belongs to triangles that
            // face the viewer and to others that do not.
            corner.front = intensity(normal, true);
            corner.back = intensity(normal, false);
        }
    }
}

SurfaceCellPainter::Intensities SurfaceCellPainter::intensitiesOf(GridNode cell, CellHalf half, bool front) const {
    if (corners_->lit) {
        // The corners come in the order that paintTriangle also gets from cornersOf, so light[k]
        // there belongs to v[k].
        const auto [a, b, c] = cornersOf(cell, half);
        const auto of = [&](GridNode node) {
            const MeshCorner& corner = corners_->corners[index(node)];
            return front ? corner.front : corner.back;
        };
        return {of(a), of(b), of(c)};
    }
    // A cell is shaded as one face only if both halves face the same way. Where it folds, the quad
    // normal would not suit both halves, so each takes its own.
    const bool asOneFace = style_.shadingMode == kRectangularShading &&
                           mesh_.facesViewer(cell, CellHalf::kA) == mesh_.facesViewer(cell, CellHalf::kB);
    const double flat = intensity(asOneFace ? mesh_.quadNormal(cell) : mesh_.triangleNormal(cell, half), front);
    return {flat, flat, flat};
}

void SurfaceCellPainter::paintTriangle(GridNode cell, CellHalf half, const Intensities& light,
                                       std::optional<Color> flatColor) {
    const auto [a, b, c] = cornersOf(cell, half);
    const std::array v{mesh_.vertex(a), mesh_.vertex(b), mesh_.vertex(c)};
    // A flat colour replaces the axis colour together with the texture and zones, as cellColor is
    // then not called.
    area_.gouraudTriangle(v[0].screen.x, v[0].screen.y, light[0], v[1].screen.x, v[1].screen.y, light[1], v[2].screen.x,
                          v[2].screen.y, light[2], flatColor ? *flatColor : colors_.cellColor(v));
}

// ---- Meshes

/// Triangles gathered into a mesh of the grid's corners, drawn when a triangle comes that the mesh cannot hold and at
/// the end, so that all are drawn in their order.
class SurfaceCellPainter::MeshBatch {
public:
    MeshBatch(DrawArea& area, Ref<const MeshCorners> corners, bool ownBrightness, Color planeColor,
              std::size_t triangles)
        : area_(area), corners_(std::move(corners)), ownBrightness_(ownBrightness), planeColor_(planeColor) {
        // Room for all is made at once, as most meshes hold every triangle.
        mesh_->reserve(triangles);
    }

    const MeshCorners& corners() const { return *corners_; }
    bool ownBrightness() const { return ownBrightness_; }
    void add(const std::array<std::uint32_t, 3>& corners, Color color, ShadedMesh::Light light, double brightness) {
        mesh_->add(corners, color, light, brightness);
    }

    /// Draws the mesh so far, and begins another.
    void draw() {
        // The mesh is empty when two triangles in a row are drawn on their own, or when the last
        // one of the surface is.
        if (mesh_->size() == 0) return;
        mesh_->shrinkToFit();
        area_.shadedMesh(mesh_, planeColor_);
        // The area may still hold the drawn mesh, so a new one is begun instead of clearing it.
        // The room reserved in the constructor belongs to the first mesh only.
        mesh_ = newMesh();
    }

private:
    Ref<ShadedMesh> newMesh() const { return makeRef<ShadedMesh>(corners_, ownBrightness_); }

    DrawArea& area_;
    Ref<const MeshCorners> corners_;
    bool ownBrightness_;
    Color planeColor_;
    // Must stay the last member: newMesh() reads corners_ and ownBrightness_, which are
    // initialized in order of declaration.
    Ref<ShadedMesh> mesh_ = newMesh();
};

void SurfaceCellPainter::paintMesh(const std::vector<OrderedCell>& cellOrder, bool lit) {
    // Any brightness from lightVertices survives this, as the corners already have the size they
    // are resized to.
    placeCorners();
    // Each triangle carries its own brightness when there is lighting but no brightness at the
    // corners, which is the case in the flat modes. A cell has two triangles, hence the room for
    // twice as many.
    MeshBatch batch(area_, corners_, lit && !corners_->lit, colors_.planeColor(), 2 * cellOrder.size());
    const std::optional<Color> backColor = lit ? style_.lighting.backColor() : std::nullopt;
    constexpr std::size_t kFetchAhead = 8;
    for (std::size_t k = 0; k < cellOrder.size(); ++k) {
        // The cells come in no order of memory; those of a later one are fetched while this one is painted.
        if (k + kFetchAhead < cellOrder.size()) {
            const auto [i, j] = cellOrder[k + kFetchAhead].cell;
            for (const GridNode node : {GridNode{i, j}, GridNode{i, j + 1}}) {
                const GridNode next{node.i + 1, node.j};
                prefetchSpan(mesh_.point(node), mesh_.point(next));
                prefetchSpan(corners_->corners[index(node)], corners_->corners[index(next)]);
            }
        }
        const auto& [cell, farHalf, nearHalf] = cellOrder[k];
        addToMesh(batch, cell, lit ? farHalf : CellHalf::kA, lit, backColor);
        addToMesh(batch, cell, lit ? nearHalf : CellHalf::kB, lit, backColor);
    }
    batch.draw();
}

void SurfaceCellPainter::addToMesh(MeshBatch& batch, GridNode cell, CellHalf half, bool lit,
                                   std::optional<Color> backColor) {
    const auto [a, b, c] = cornersOf(cell, half);
    const std::array indexes{index(a), index(b), index(c)};
    // Without lighting a triangle counts as front whichever way it faces, so no back colour
    // applies.
    const bool front = !lit || mesh_.facesViewer(cell, half);
    // None where the colour is resolved later, as a back colour from the palette is: the triangle is drawn on its own.
    std::optional<Color> color;
    if (front || !backColor) {
        const auto point = [&](std::uint32_t k) { return batch.corners().corners[k].planePoint(); };
        color = colors_.meshColor({point(indexes[0]), point(indexes[1]), point(indexes[2])});
    } else if (*backColor <= kTransparent) {
        color = *backColor;
    }
    // Worked out on demand, as a smoothly lit mesh reads its brightness from the corners and needs
    // none here.
    const auto light = [&] { return lit ? intensitiesOf(cell, half, front) : Intensities{1, 1, 1}; };
    // An empty optional does not equal kTransparent, so a triangle without a known colour passes
    // on to the next test.
    if (color == kTransparent) return;
    if (!color) {
        // The gathered triangles come earlier in the order, so they must be drawn before this one.
        batch.draw();
        paintTriangle(cell, half, light(), front ? std::nullopt : backColor);
    } else if (batch.ownBrightness()) {
        // Flat shading gives the three corners one intensity, so the first stands for the
        // triangle.
        batch.add(indexes, *color, ShadedMesh::Light::kOwn, light()[0]);
    } else {
        using enum ShadedMesh::Light;
        batch.add(indexes, *color, !lit ? kFull : front ? kFront : kBack, 1);
    }
}

void SurfaceCellPainter::placeCorners() {
    std::vector<MeshCorner>& corners = corners_->corners;
    corners.resize(grid_.z.size());
    const std::vector<double>& values = grid_.colorValues();
    for (int j = 0; j < grid_.rows(); ++j) {
        for (int i = 0; i < grid_.columns(); ++i) {
            if (!grid_.has(i, j)) continue;
            const ScreenPoint point = mesh_.screen({i, j});
            MeshCorner& corner = corners[grid_.indexOf(i, j)];
            corner.x = point.x;
            corner.y = point.y;
            corner.value = values[grid_.indexOf(i, j)];
        }
    }
}

std::uint32_t SurfaceCellPainter::index(GridNode node) const {
    return static_cast<std::uint32_t>(grid_.indexOf(node.i, node.j));
}

// ---- The data grid

SurfaceCellPainter::DataGridEdges SurfaceCellPainter::makeDataGridEdges(GridNode step, Color color) const {
    DataGridEdges edges{step, area_.getARGBColor(color), {}};
    // The vector stays empty for a transparent colour, so visitEdge must test the colour before it
    // indexes.
    if (edges.color == kTransparent) return edges;
    edges.awaitsLastTriangle.resize(grid_.z.size());

    // The first and the last edge of a strip of cells have only one triangle.
    const bool stripsAreColumns = step.i == 1;
    // With step (1, 0) on 4 columns and 3 rows there are 3 strips with edges 0 to 2 each. Edges 0
    // and 2 are marked and so drawn at their first visit, edge 1 at its second.
    const int strips = (stripsAreColumns ? grid_.columns() : grid_.rows()) - 1;
    const int lastEdge = (stripsAreColumns ? grid_.rows() : grid_.columns()) - 1;
    for (int strip = 0; strip < strips; ++strip) {
        const auto markIfPresent = [&](int edge) {
            const auto [i, j] = stripsAreColumns ? GridNode{strip, edge} : GridNode{edge, strip};
            // An edge needs both of its vertices. Where points are missing at the end of a strip,
            // the search moves inwards to the first edge that is there.
            if (!grid_.has(i, j) || !grid_.has(i + step.i, j + step.j)) return false;
            edges.awaitsLastTriangle[grid_.indexOf(i, j)] = true;
            return true;
        };
        int first = 0;
        while (first < lastEdge && !markIfPresent(first)) ++first;
        int last = lastEdge;
        while (last > first && !markIfPresent(last)) --last;
    }
    return edges;
}

void SurfaceCellPainter::visitEdge(DataGridEdges& edges, GridNode start) {
    if (edges.color == kTransparent) return;
    // An element of vector<bool> comes as a proxy, so the assignment below writes into the vector.
    // A plain bool would change only a copy.
    auto awaited = edges.awaitsLastTriangle[grid_.indexOf(start.i, start.j)];
    // The first visit to an unmarked edge only marks it. Drawn then, half of the line would be
    // covered by the second triangle.
    if (awaited) {
        const ScreenPoint from = mesh_.screen(start);
        const ScreenPoint to = mesh_.screen({start.i + edges.step.i, start.j + edges.step.j});
        area_.line(from.x, from.y, to.x, to.y, edges.color);
    }
    awaited = true;
}

// ---- Wires

/// A cell draws its two first sides, and the other two only where no neighbour does.
void SurfaceCellPainter::paintWires(GridNode cell, double brightnessA, double brightnessB) {
    const auto [i, j] = cell;
    drawWire(cell, {i, j + 1}, brightnessA);
    if (style_.shadingMode == kTriangularFrame) drawWire(cell, {i + 1, j + 1}, brightnessA);
    drawWire(cell, {i + 1, j}, brightnessB);
    // On 3 by 3 vertices cell (0, 0) draws two wires, (1, 0) and (0, 1) three each and (1, 1)
    // four: 12 in all, each side once.
    if (!grid_.hasCell(i, j + 1)) drawWire({i, j + 1}, {i + 1, j + 1}, brightnessB);
    if (!grid_.hasCell(i + 1, j)) drawWire({i + 1, j}, {i + 1, j + 1}, brightnessB);
}

void SurfaceCellPainter::drawWire(GridNode from, GridNode to, double brightness) {
    constexpr double kImperceptible = 0.01;
    const std::array ends{mesh_.vertex(from), mesh_.vertex(to)};
    const Color unlit = colors_.cellColor(ends);
    // A brightness within 0.01 of 1 keeps the colour as it is and saves defining another.
    const Color color = std::abs(brightness - 1) > kImperceptible ? area_.adjustBrightness(unlit, brightness) : unlit;
    area_.line(ends[0].screen.x, ends[0].screen.y, ends[1].screen.x, ends[1].screen.y, color, style_.wireWidth);
    // A colour adjusted from a transient one serves this wire alone. It is given back once the
    // line is drawn, or every wire would leave one behind.
    if (color != unlit && colors_.isTransient(unlit)) area_.freeDynamicColor(color);
}

}  // namespace qlx
