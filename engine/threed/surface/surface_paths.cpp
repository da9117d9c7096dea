/*
 * Cuts lines on a surface into view-space pieces that each lie on one half of one cell. Contours
 * run from `traceSurfaceLevel` through `traceCellLevel`, which weighs the four corners against the
 * level, to `traceTriangleLevel`, which finds the two crossings. Floor segments are cut at the x
 * lines, then at the y lines, and last at the cell's diagonal. The tracers append to one
 * `SurfacePieces` list in the order of their walk and pass over incomplete cells, so a hole in the
 * grid leaves a gap in the line.
 */
#include "engine/threed/surface/surface_paths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/sorted_search.h"

namespace qlx {
namespace {

// ---- Contours

/// `heights` are those of the corners over the level.
void traceTriangleLevel(const SurfaceMesh& mesh, GridNode cell, CellHalf half, const std::array<double, 3>& heights,
                        SurfacePieces& pieces) {
    // A height of exactly zero is above and one that is no number is below, the same split as the
    // count in `traceCellLevel`.
    const auto isAbove = [&](int corner) { return heights[corner] >= 0; };
    if (isAbove(0) == isAbove(1) && isAbove(1) == isAbove(2)) return;
    // The corner that is alone on its side of the level; the contour crosses the two sides that
    // meet there. Heights of -1, 3 and 2 give corner 0.
    const int lone = isAbove(0) == isAbove(1) ? 2 : isAbove(0) == isAbove(2) ? 1 : 0;
    const std::array<GridNode, 3> corners = cornersOf(cell, half);
    const auto crossingTowards = [&](int other) {
        const Vector3& start = mesh.point(corners[lone]);
        // The two heights lie on different sides of zero, so their difference is never zero. A
        // lone height of 1 against -3 puts the crossing a quarter of the way along.
        return start + (mesh.point(corners[other]) - start) * (heights[lone] / (heights[lone] - heights[other]));
    };
    pieces.push_back({cell, half, crossingTowards((lone + 1) % 3), crossingTowards((lone + 2) % 3)});
}

// ---- Segments

struct FloorSegment {
    FloorPoint from;
    FloorPoint to;
};

// `cutAtLines` cuts along x only; swapping the axes lets it cut along y too, and a second swap
// restores the segment.
FloorSegment transposed(const FloorSegment& segment) {
    return {{segment.from.y, segment.from.x}, {segment.to.y, segment.to.x}};
}

/// Calls `visit(index, part)` for the part of the segment between each pair of neighbouring lines of constant x.
template <class Visit>
void cutAtLines(const std::vector<double>& lines, FloorSegment segment, Visit visit) {
    auto& [from, to] = segment;
    // The parts run towards rising x from here on, whichever way the caller's segment went.
    if (to.x < from.x) std::swap(from, to);
    const int lastLine = countOf(lines) - 1;
    int first = std::clamp(floorToInt(bSearch(lines, from.x)), 0, lastLine);
    int end = std::clamp(ceilToInt(bSearch(lines, to.x)), 0, lastLine);
    if (first == end) (first == 0 ? ++end : --first);
    // The negated form also turns away coordinates that are not numbers.
    if (!(from.x <= lines[end] && lines[first] <= to.x)) return;

    const auto pointAt = [&](double x) {
        // Reached only when a line separates the two ends, so the divisor is not zero. The x is
        // the line's own value, so neighbouring parts meet exactly on it.
        return FloorPoint{x, from.y + (x - from.x) * (to.y - from.y) / (to.x - from.x)};
    };
    for (int index = first; index < end; ++index) {
        const double low = lines[index];
        const double high = lines[index + 1];
        // Repeated coordinates make an interval without width, by which `traceWithinCell` would
        // divide.
        if (low < high)
            visit(index, FloorSegment{from.x < low ? pointAt(low) : from, to.x > high ? pointAt(high) : to});
    }
}

/// Takes off the noise that would put a point of the diagonal on one side of it.
double snapped(double fraction) {
    // Rounds to a millionth, so that 0.30000000004 becomes 0.3 and the exact comparisons of x with
    // y in `traceWithinCell` hold on the diagonal.
    constexpr double kPrecision = 1e6;
    return std::floor(fraction * kPrecision + 0.5) / kPrecision;
}

/// The point is given in fractions of the cell.
Vector3 pointOnHalf(const SurfaceMesh& mesh, GridNode cell, CellHalf half, const FloorPoint& u) {
    const auto [i, j] = cell;
    // On half A y is the greater fraction, on half B x. The three weights below add up to 1:
    // (0.25, 0.75) on half A takes 0.25, 0.5 and 0.25. On the diagonal the middle weight is zero,
    // so both halves give the same point.
    const auto [lesser, greater] = half == CellHalf::kA ? std::pair(u.x, u.y) : std::pair(u.y, u.x);
    const GridNode offDiagonal = half == CellHalf::kA ? GridNode{i, j + 1} : GridNode{i + 1, j};
    return mesh.point(cell) * (1 - greater) + mesh.point(offDiagonal) * (greater - lesser) +
           mesh.point({i + 1, j + 1}) * lesser;
}

// Works in fractions of the cell, where the diagonal is x == y, and yields one piece, or two that
// meet on the diagonal.
void traceWithinCell(const SurfaceMesh& mesh, GridNode cell, const FloorSegment& part, SurfacePieces& pieces) {
    const SurfaceGrid& grid = mesh.grid();
    const auto inCell = [&](const FloorPoint& point) {
        return FloorPoint{snapped((point.x - grid.xCoor[cell.i]) / (grid.xCoor[cell.i + 1] - grid.xCoor[cell.i])),
                          snapped((point.y - grid.yCoor[cell.j]) / (grid.yCoor[cell.j + 1] - grid.yCoor[cell.j]))};
    };
    const auto add = [&](bool onA, const FloorPoint& from, const FloorPoint& to) {
        const CellHalf half = onA ? CellHalf::kA : CellHalf::kB;
        pieces.push_back({cell, half, pointOnHalf(mesh, cell, half, from), pointOnHalf(mesh, cell, half, to)});
    };
    const FloorPoint start = inCell(part.from);
    const FloorPoint end = inCell(part.to);
    // An end on the diagonal belongs to either half, so it takes the half of the other end; a part
    // that runs along the diagonal goes to half B.
    const bool startsOnA = start.x < start.y || (start.x == start.y && end.x < end.y);
    const bool endsOnA = end.x < end.y || (end.x == end.y && startsOnA);
    const double approach = end.x + start.y - start.x - end.y;
    if (startsOnA == endsOnA || approach == 0) return add(startsOnA, start, end);

    // From (0.2, 0.6) to (0.8, 0.4) `approach` is 0.8 and the product term 0.4, so the part meets
    // the diagonal at 0.5.
    const double onDiagonal = snapped((end.x * start.y - end.y * start.x) / approach);
    add(startsOnA, start, {onDiagonal, onDiagonal});
    add(endsOnA, {onDiagonal, onDiagonal}, end);
}

}  // namespace

std::optional<IsoLine> IsoLine::at(const SurfaceGrid& grid, bool constantY, double coordinate) {
    // The coordinates of a resampled grid are computed, and may miss a tick on its border by a hair.
    constexpr double kSlack = 1e-9;
    const std::vector<double>& lines = constantY ? grid.yCoor : grid.xCoor;
    // A coordinate that is not a number fails this test too.
    if (!(coordinate >= lines.front() - kSlack && coordinate <= lines.back() + kSlack)) return std::nullopt;
    const double position = bSearch(lines, coordinate);
    // The clamp keeps both `index` and `index` + 1 on the grid. Position 2.25 gives index 2 and
    // fraction 0.25; position 3 also gives index 2, with fraction 1.
    const int index = std::clamp(ceilToInt(position), 1, countOf(lines) - 1) - 1;
    return IsoLine{constantY, index, position - index};
}

// In each cell the line enters through a side, meets the diagonal and leaves through the opposite
// side. With y constant the entry side (i, j) to (i, j + 1) belongs to half A; with x constant the
// entry side belongs to half B. The same fraction holds on sides and diagonal, so consecutive
// pieces join.
SurfacePieces traceIsoLine(const SurfaceMesh& mesh, const IsoLine& line) {
    const CellHalf firstHalf = line.constantY ? CellHalf::kA : CellHalf::kB;
    const CellHalf secondHalf = line.constantY ? CellHalf::kB : CellHalf::kA;
    SurfacePieces pieces;
    for (int m = 0; m + 1 < line.crossings(mesh.grid()); ++m) {
        const GridNode cell = line.before(m);
        if (!mesh.grid().hasCell(cell.i, cell.j)) continue;
        const Vector3 onDiagonal = line.between(mesh, cell, line.after(m + 1));
        pieces.push_back({cell, firstHalf, line.between(mesh, cell, line.after(m)), onDiagonal});
        pieces.push_back({cell, secondHalf, onDiagonal, line.between(mesh, line.before(m + 1), line.after(m + 1))});
    }
    return pieces;
}

namespace {

/// The pieces of the contour at `level` within cell (i, j).
void traceCellLevel(const SurfaceMesh& mesh, const std::vector<double>& values, double level, bool isTopLevel,
                    GridNode cell, SurfacePieces& pieces) {
    // So small that the crossing still falls on the corner itself, yet not zero, so the border
    // tests below never hold at the top level.
    constexpr double kJustBelow = -1e-100;
    const SurfaceGrid& grid = mesh.grid();
    const auto heightAt = [&](int i, int j) {
        const double height = values[grid.indexOf(i, j)] - level;
        return isTopLevel && height == 0 ? kJustBelow : height;
    };
    const auto [i, j] = cell;
    const double d00 = heightAt(i, j), d01 = heightAt(i, j + 1);
    const double d10 = heightAt(i + 1, j), d11 = heightAt(i + 1, j + 1);
    const int above = (d00 >= 0) + (d01 >= 0) + (d10 >= 0) + (d11 >= 0);
    if (above == 0 || above == 4 || !grid.hasCell(i, j)) return;
    // A border of the surface that lies on the level is no contour.
    const bool aIsBorder = d01 == 0 && ((d00 == 0 && !grid.has(i - 1, j)) || (d11 == 0 && !grid.has(i, j + 2)));
    // The outer sides of half B, at j and at i + 1, are borders where the grid has no vertex
    // beyond them. The diagonal is never one.
    const bool bIsBorder = d10 == 0 && ((d00 == 0 && !grid.has(i, j - 1)) || (d11 == 0 && !grid.has(i + 2, j)));
    // The heights must be in the order of `cornersOf`, which `traceTriangleLevel` indexes them by.
    if (!aIsBorder) traceTriangleLevel(mesh, cell, CellHalf::kA, {d00, d01, d11}, pieces);
    if (!bIsBorder) traceTriangleLevel(mesh, cell, CellHalf::kB, {d00, d11, d10}, pieces);
}

}  // namespace

SurfacePieces traceSurfaceLevel(const SurfaceMesh& mesh, const std::vector<double>& values, double level,
                                bool isTopLevel) {
    const SurfaceGrid& grid = mesh.grid();
    SurfacePieces pieces;
    for (int i = 0; i + 1 < grid.columns(); ++i) {
        for (int j = 0; j + 1 < grid.rows(); ++j) traceCellLevel(mesh, values, level, isTopLevel, {i, j}, pieces);
    }
    return pieces;
}

namespace {

/// The values by column, each cell's corners as the crossing index reads them: a hole where the grid has none, and
/// a value that is no number, or a colour value of `NoValue`, as far below or above every level as the walk finds it.
std::vector<double> turnedValues(const SurfaceGrid& grid, const std::vector<double>& values) {
    // Vertex (i, j) lands at i * rows + j, which `SurfaceLevelCells::forEachCell` undoes by
    // division. With 4 rows, corner 9 is vertex (2, 1) and stands for cell (1, 0).
    std::vector<double> turned;
    turned.reserve(values.size());
    for (int i = 0; i < grid.columns(); ++i) {
        for (int j = 0; j < grid.rows(); ++j) {
            const double value = values[static_cast<std::size_t>(grid.indexOf(i, j))];
            if (!grid.has(i, j)) {
                turned.push_back(NoValue);
            } else if (std::isnan(value)) {
                // A height that is no number fails `>= 0` in the walk, so it has to be below every
                // level here as well.
                turned.push_back(-std::numeric_limits<double>::infinity());
            } else {
                turned.push_back(value == NoValue ? std::numeric_limits<double>::infinity() : value);
            }
        }
    }
    return turned;
}

/// The cells of a block of the crossing index, which the surface does not walk by blocks.
constexpr int kBlockCells = 16;

}  // namespace

// The row length handed to the index is at least 1, even for a grid without rows.
SurfaceLevelCells::SurfaceLevelCells(const SurfaceGrid& grid, const std::vector<double>& values,
                                     std::span<const double> levels)
    : columns_(grid.columns()),
      rows_(grid.rows()),
      crossings_(turnedValues(grid, values), std::max(grid.rows(), 1), kBlockCells, levels) {}

// `traceCellLevel` tests each cell again, so a cell visited needlessly adds no piece. `cells` is
// not const because the visit moves its index to the level.
SurfacePieces traceSurfaceLevel(const SurfaceMesh& mesh, const std::vector<double>& values, double level,
                                bool isTopLevel, SurfaceLevelCells& cells) {
    SurfacePieces pieces;
    cells.forEachCell(level, [&](GridNode cell) { traceCellLevel(mesh, values, level, isTopLevel, cell, pieces); });
    return pieces;
}

// Both cuts put their parts in rising order, so the pieces come column by column and need not keep
// the direction from `from` to `to`.
SurfacePieces traceSurfaceSegment(const SurfaceMesh& mesh, FloorPoint from, FloorPoint to) {
    const SurfaceGrid& grid = mesh.grid();
    SurfacePieces pieces;
    cutAtLines(grid.xCoor, {from, to}, [&](int i, const FloorSegment& inColumn) {
        cutAtLines(grid.yCoor, transposed(inColumn), [&](int j, const FloorSegment& inCell) {
            if (grid.hasCell(i, j)) traceWithinCell(mesh, {i, j}, transposed(inCell), pieces);
        });
    });
    return pieces;
}

}  // namespace qlx
