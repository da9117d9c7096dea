/*
 * Triangulates scattered points and interpolates their values over a grid. The constructor sorts
 * and thins out the points, gets the Delaunay edges and reads the faces off the neighbour rings.
 * Faces and neighbours count in sorted order, so each vertex carries its input index, through
 * which interpolate() finds values and triangles() reports corners. With fewer than three distinct
 * points there are no faces, and both methods have nothing to deliver.
 */
#include "engine/threed/geometry/triangulation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/numeric.h"
#include "engine/threed/geometry/delaunay.h"
#include "engine/threed/geometry/triangle_patch.h"

namespace qlx {
namespace {

constexpr int kMaxGradientSweeps = 4;

std::vector<Triangulation::Vertex> sortedDistinctVertices(IntArray xs, IntArray ys) {
    const auto limited = [](int position) { return std::clamp(position, -kMaxGridPosition, kMaxGridPosition); };
    std::vector<Triangulation::Vertex> vertices;
    for (int i = 0; i < std::min(xs.len, ys.len); ++i) vertices.push_back({limited(xs[i]), limited(ys[i]), i});

    const auto position = [](const Triangulation::Vertex& vertex) { return std::pair(vertex.x, vertex.y); };
    // Being stable, the sort leaves the earliest of several points at one position in front, and
    // that one survives; the values of the others are never used. Limiting comes first, so far-off
    // points may coincide too.
    std::ranges::stable_sort(vertices, {}, position);
    vertices.erase(std::ranges::unique(vertices, {}, position).begin(), vertices.end());
    return vertices;
}

/// One Gauss-Seidel step towards the gradient at `p` that bends the edges to its neighbours least. Returns whether it
/// changed anything.
bool relaxGradient(PatchCorner& p, IntArray neighbours, ArrayView<PatchCorner> corners) {
    double sxx = 0;
    double sxy = 0;
    double syy = 0;
    double rx = 0;
    double ry = 0;
    for (const int neighbour : neighbours) {
        const PatchCorner& q = corners[neighbour];
        const double dx = q.x - p.x;
        const double dy = q.y - p.y;
        const double squared = dx * dx + dy * dy;
        const double cubed = squared * std::sqrt(squared);
        sxx += dx * dx / cubed;
        sxy += dx * dy / cubed;
        syy += dy * dy / cubed;
        // The residual vanishes on a plane: for z = 2x, dx = 4 and both gradients (2, 0), it is
        // 1.5 * 8 - (1 + 2) * 4 = 0.
        const double residual = (1.5 * (q.z - p.z) - ((q.gy / 2 + p.gy) * dy + (q.gx / 2 + p.gx) * dx)) / cubed;
        rx += residual * dx;
        ry += residual * dy;
    }
    // Solves the symmetric 2x2 system for the change, y first and then x by substitution.
    const double changeY = (ry * sxx - rx * sxy) / (syy * sxx - sxy * sxy);
    const double changeX = (rx - changeY * sxy) / sxx;
    // Neighbours that lie all but on one line say nothing about the slope across it.
    if (!std::isfinite(changeX) || !std::isfinite(changeY)) return false;
    p.gx += changeX;
    p.gy += changeY;
    return changeX != 0 || changeY != 0;
}

}  // namespace

Triangulation::Triangulation(IntArray xs, IntArray ys) : vertices_(sortedDistinctVertices(xs, ys)) {
    if (vertices_.size() < 3) return;
    Adjacency edges = delaunayEdges(vertices_);
    firstNeighbour_ = std::move(edges.first);
    neighbours_ = std::move(edges.neighbours);

    // Neighbours that follow each other by less than half a turn make a face. Its first vertex reports it.
    const ArrayView<Vertex> vertices = vertices_;
    for (int v = 0; v < vertices.len; ++v) {
        const IntArray ring = neighboursOf(v);
        for (int k = 0; k < ring.len; ++k) {
            const int a = ring[k];
            const int b = ring[(k + 1) % ring.len];
            // A triangle turns up in the rings of its three corners, and the lowest index keeps
            // one copy: 2, 5, 7 is stored only at v = 2. The orientation test rejects the gap
            // outside the hull.
            if (v < a && v < b && orient(vertices[v], vertices[a], vertices[b]) > 0) faces_.push_back({v, a, b});
        }
    }
}

IntArray Triangulation::neighboursOf(int vertex) const {
    const IntArray first = firstNeighbour_;
    // The offsets have one entry more than there are vertices: with 0, 2, 5, vertex 1 has the 3
    // neighbours from position 2 on.
    return {neighbours_.data() + first[vertex], first[vertex + 1] - first[vertex]};
}

void Triangulation::interpolate(DoubleArray values, const OutputGrid& out, bool smooth) const {
    if (faces_.empty() || !out.isValid()) return;
    std::vector<PatchCorner> corners;
    corners.reserve(vertices_.size());
    for (const Vertex& vertex : vertices_) corners.push_back({vertex.x, vertex.y, values.valueOr(vertex.index, 0)});

    bool changed = smooth;
    for (int sweep = 0; sweep < kMaxGradientSweeps && changed; ++sweep) {
        changed = false;
        int v = 0;
        // Corners change in place, so later ones already see the new gradients. The |= matters: a
        // short-circuiting || would skip the remaining corners after the first change.
        for (PatchCorner& corner : corners) changed |= relaxGradient(corner, neighboursOf(v++), corners);
    }

    const ArrayView<PatchCorner> corner = corners;
    // Grid points outside the faces keep their content; on a shared edge the later face overwrites
    // the earlier.
    for (const auto& [u, v, w] : faces_) fillTriangle(corner[u], corner[v], corner[w], out, smooth);
}

std::vector<std::array<int, 3>> Triangulation::triangles() const {
    const ArrayView<Vertex> vertices = vertices_;
    std::vector<std::array<int, 3>> result;
    for (const auto& [u, v, w] : faces_) result.push_back({vertices[u].index, vertices[v].index, vertices[w].index});
    return result;
}

}  // namespace qlx
