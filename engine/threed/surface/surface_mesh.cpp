/*
 * Places the vertices of a grid in view space, orders its cells for painting from far to near, and
 * finds the values shown at a pixel. Distances are measured on the floor, from the point nearest
 * to the eye, and not in view space. `surfaceValuesAt` walks the same order backwards, so the
 * first triangle found to contain the pixel is the one painted last. Holes have no valid point,
 * and the code asks the grid before it uses a vertex.
 */
#include "engine/threed/surface/surface_mesh.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/base/radix_sort.h"

namespace qlx {
namespace {

/// The point of the floor below or above the eye, or the nearest to it.
FloorPoint viewerGroundPoint(const PlotSpace& space) {
    // The eye lies on the view's z axis, and the inverse of a rotation is its transpose.
    const double distance = space.scene().getPerspective();
    // The z part of the rotated direction is the share of the eye's distance along that side,
    // counted from the middle of the box. With a side of 200 and a distance of 500, a share of 0.1
    // gives 150, while 0.6 gives 400 and is held at 200.
    const auto coordinate = [&](const Vector3& direction, double side) {
        return std::max(0.0, std::min(distance * space.rotate(direction).z + side / 2, side));
    };
    return {coordinate({1, 0, 0}, space.region().width), coordinate({0, 0, 1}, space.region().depth)};
}

/// Which of a cell's two grid lines its distance is measured to: 1 when the position lies before its nearest line.
int cornerOffset(const std::vector<double>& lines, double position) {
    std::size_t nearest = 0;
    // The lines ascend, so the search can stop at the first one that is farther away. Of two
    // equally near lines the later one wins.
    while (nearest + 1 < lines.size() &&
           std::abs(position - lines[nearest + 1]) <= std::abs(position - lines[nearest])) {
        ++nearest;
    }
    // With lines at 0, 10 and 20, position 8 gives 1 and position 12 gives 0. Either way the cell
    // that holds the position is measured to the line at 10, and so ranks as the nearest.
    return position < lines[nearest] ? 1 : 0;
}

/// The weights of the corners at a point inside a triangle.
std::optional<std::array<double, 3>> weightsAt(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c,
                                               const ScreenPoint& point) {
    // Twice the signed area, which is zero for a triangle seen edge on. The numerators below
    // change sign along with it, so the weights do not depend on the winding.
    const double area = (a.y - c.y) * (c.x - b.x) + (a.x - c.x) * (b.y - c.y);
    if (area == 0) return std::nullopt;
    const double ofA = ((point.y - c.y) * (c.x - b.x) + (point.x - c.x) * (b.y - c.y)) / area;
    const double ofB = ((c.y - a.y) * (point.x - c.x) + (point.y - c.y) * (a.x - c.x)) / area;
    const double ofC = 1 - ofA - ofB;
    // A weight of zero is accepted, so a pixel on an edge or a corner belongs to the triangle.
    if (ofA >= 0 && ofB >= 0 && ofC >= 0) return std::array{ofA, ofB, ofC};
    return std::nullopt;
}

// A cheap test of the bounding box, which spares most cells the exact one. It reads all four
// corners, so the cell has to exist.
bool mayCover(const SurfaceMesh& mesh, GridNode cell, const ScreenPoint& pixel) {
    const auto [i, j] = cell;
    const ScreenPoint a = mesh.screen(cell), b = mesh.screen({i, j + 1});
    const ScreenPoint c = mesh.screen({i + 1, j}), d = mesh.screen({i + 1, j + 1});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return pixel.x >= left && pixel.x <= right && pixel.y >= top && pixel.y <= bottom;
}

std::array<double, 4> blendValues(const SurfaceMesh& mesh, const std::array<GridNode, 3>& corners,
                                  const std::array<double, 3>& weights) {
    const SurfaceGrid& grid = mesh.grid();
    double x = 0, y = 0, z = 0, w = 0;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const auto [i, j] = corners[k];
        x += weights[k] * grid.xCoor[i];
        y += weights[k] * grid.yCoor[j];
        z += weights[k] * grid.z[grid.indexOf(i, j)];
        w += weights[k] * grid.colorValues()[grid.indexOf(i, j)];
    }
    const PlotSpace& space = mesh.space();
    // Positions are blended in pixels and converted back here. Subtracting from the depth undoes
    // the turn made in `prepareSurfaceGrid`: at a depth of 200, row position 170 is coordinate 30
    // on the y axis. Without w the last value is z again.
    return {space.axes().x.toValue(x), space.axes().y.toValue(space.region().depth - y), z, w};
}

}  // namespace

SurfaceMesh::SurfaceMesh(const SurfaceGrid& grid, const PlotSpace& space, std::optional<double> flatHeight)
    : grid_(grid), space_(space), points_(grid.z.size()) {
    for (int j = 0; j < grid.rows(); ++j) {
        for (int i = 0; i < grid.columns(); ++i) {
            // The entry of a hole stays in place unset, so that `indexOf` fits both the points and
            // the grid.
            if (!grid.has(i, j)) continue;
            const int index = grid.indexOf(i, j);
            const double height = flatHeight ? *flatHeight : space.boxHeight(grid.z[index]);
            points_[index] = space.toView({grid.xCoor[i], height, grid.yCoor[j]});
        }
    }
}

MeshVertex SurfaceMesh::vertex(GridNode node) const {
    return {
        screen(node), {grid_.xCoor[node.i], grid_.yCoor[node.j]}, grid_.colorValues()[grid_.indexOf(node.i, node.j)]};
}

Vector3 SurfaceMesh::triangleNormal(GridNode cell, CellHalf half) const {
    return normalizeVector3(areaVector(cell, half));
}

Vector3 SurfaceMesh::quadNormal(GridNode cell) const {
    // Only the sum is normalized, so the half with the longer area vector has more say in the
    // direction.
    return normalizeVector3(areaVector(cell, CellHalf::kA) + areaVector(cell, CellHalf::kB));
}

Vector3 SurfaceMesh::vertexNormal(GridNode node) const {
    const auto neighbour = [&](int di, int dj) -> const Vector3& {
        // At a border or beside a hole the node stands in for the missing neighbour. In column 0
        // the slope is thus taken from the node to column 1 instead of across two cells.
        return point(grid_.has(node.i + di, node.j + dj) ? GridNode{node.i + di, node.j + dj} : node);
    };
    return normalizeVector3(cross(neighbour(-1, 0) - neighbour(1, 0), neighbour(0, 1) - neighbour(0, -1)));
}

std::vector<OrderedCell> orderCells(const SurfaceGrid& grid, const PlotSpace& space) {
    const FloorPoint viewer = viewerGroundPoint(space);
    const auto squaredDistance = [&](int i, int j) {
        const double dx = viewer.x - grid.xCoor[i];
        const double dy = viewer.y - grid.yCoor[j];
        return dx * dx + dy * dy;
    };
    const int di = cornerOffset(grid.xCoor, viewer.x);
    const int dj = cornerOffset(grid.yCoor, viewer.y);

    // The farthest first; of two as far, the one of the larger i, then of the larger j.
    struct Rank {
        std::int64_t distance;
        int i;
        int j;
        // The defaulted comparison goes through the members in the order of their declaration, so
        // that order is the sorting rule.
        auto operator<=>(const Rank&) const = default;
    };
    std::vector<Rank> ranks;
    ranks.reserve(grid.z.size());
    std::int64_t farthest = 0;
    for (int j = 0; j + 1 < grid.rows(); ++j) {
        for (int i = 0; i + 1 < grid.columns(); ++i) {
            if (!grid.hasCell(i, j)) continue;
            // Distances are rounded to whole numbers, 12.4 to 12 and 12.5 to 13, so that they can
            // be packed into bits. Cells that round alike are ranked by i and j.
            ranks.push_back({truncToInt64(squaredDistance(i + di, j + dj) + 0.5), i, j});
            farthest = std::max(farthest, ranks.back().distance);
        }
    }
    const int iBits = std::bit_width(static_cast<unsigned>(grid.columns()));
    const int jBits = std::bit_width(static_cast<unsigned>(grid.rows()));
    // 100 columns and 50 rows take 7 + 6 bits, which leaves 51 for the distance. If the farthest
    // cell needs more, the ranks are compared as they are.
    if (std::bit_width(static_cast<std::uint64_t>(farthest)) + iBits + jBits <= 64) {
        // Packed into one word each, the ranks sort in a few passes over the cells.
        std::vector<std::uint64_t> keys;
        keys.reserve(ranks.size());
        for (const auto& [distance, i, j] : ranks) {
            // The distance takes the highest bits, then i, then j, so sorting the words gives the
            // same order as comparing ranks.
            keys.push_back(static_cast<std::uint64_t>(distance) << (iBits + jBits) | std::uint64_t(i) << jBits |
                           std::uint64_t(j));
        }
        sortDescending(keys);
        const std::uint64_t jMask = (std::uint64_t(1) << jBits) - 1;
        const std::uint64_t iMask = (std::uint64_t(1) << iBits) - 1;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            // With 6 bits for j, i = 3 and j = 5 are packed as 197, and 197 >> 6 is 3 while 197 &
            // 63 is 5. The distance has done its work and is not restored.
            ranks[k] = {0, static_cast<int>(keys[k] >> jBits & iMask), static_cast<int>(keys[k] & jMask)};
        }
    } else {
        std::ranges::sort(ranks, std::greater());
    }

    std::vector<OrderedCell> order;
    order.reserve(ranks.size());
    for (const auto& [distance, i, j] : ranks) {
        // Half A is judged by the corner (i, j + 1) and half B by (i + 1, j), with unrounded
        // distances. On a tie B counts as the nearer one.
        const bool aIsNearer = squaredDistance(i, j + 1) < squaredDistance(i + 1, j);
        order.push_back({{i, j}, aIsNearer ? CellHalf::kB : CellHalf::kA, aIsNearer ? CellHalf::kA : CellHalf::kB});
    }
    return order;
}

std::optional<std::array<double, 4>> surfaceValuesAt(const SurfaceMesh& mesh, const std::vector<OrderedCell>& cellOrder,
                                                     const ScreenPoint& pixel) {
    for (auto ordered = cellOrder.rbegin(); ordered != cellOrder.rend(); ++ordered) {
        if (!mayCover(mesh, ordered->cell, pixel)) continue;
        // The near half comes first, as it is painted over the far half of the same cell.
        for (const CellHalf half : {ordered->nearHalf, ordered->farHalf}) {
            const std::array<GridNode, 3> corners = cornersOf(ordered->cell, half);
            const auto weights =
                weightsAt(mesh.screen(corners[0]), mesh.screen(corners[1]), mesh.screen(corners[2]), pixel);
            if (weights) return blendValues(mesh, corners, *weights);
        }
    }
    return std::nullopt;
}

}  // namespace qlx
