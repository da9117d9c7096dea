/*
 * Finds which stretches of a line on the surface stay visible behind the surface's own triangles.
 * `cover` numbers the triangles from far to near and paints the numbers into two buffers, one for
 * triangles that face the viewer and one for the rest. `addVisibleRuns` then walks a piece pixel
 * by pixel over the buffer of the opposite facing, comparing with the number of the piece's own
 * triangle. So `cover` has to run first, with the same mesh.
 */
#include "engine/threed/surface/triangle_ids.h"

#include <algorithm>
#include <utility>

namespace qlx {
namespace {

/// A side of a triangle, from its upper end.
class DownwardEdge {
public:
    DownwardEdge(const ScreenPoint& top, const ScreenPoint& bottom) : top_(top) {
        constexpr double kLevelSlope = 1000;
        constexpr double kSteepest = 1e7;
        const double dx = bottom.x - top.x;
        const double dy = bottom.y - top.y;
        // A level side has no finite slope and takes a very steep one instead, 3000 columns a row
        // for a width of 3. The clamp bounds sides that are almost level.
        slope_ = std::clamp(dy == 0 ? dx * kLevelSlope : dx / dy, -kSteepest, kSteepest);
    }

    /// Rounding noise is taken off first, so that two triangles agree on the side that they share.
    int columnAt(int row) const {
        constexpr double kPrecision = 1e6;
        // The half makes the truncation round to the nearest column. A sum of 2.9999999999 is
        // first rounded to 3, so noise does not move the side to column 2.
        const double x = top_.x + (row - top_.y) * slope_ + 0.5;
        return truncToInt(std::floor(x * kPrecision + 0.5) / kPrecision);
    }

private:
    ScreenPoint top_;
    double slope_;
};

ScreenPoint transposedIf(bool condition, const ScreenPoint& point) {
    return condition ? ScreenPoint{point.y, point.x} : point;
}

}  // namespace

// The buffer starts at zero, below the first number that `cover` gives out, which is 1.
TriangleIdBuffer::TriangleIdBuffer(int width, int height)
    : width_(width), height_(height), ids_(static_cast<std::size_t>(width * height)) {}

void TriangleIdBuffer::rasterizeTriangleId(std::array<ScreenPoint, 3> corners, int id) {
    auto& [top, middle, bottom] = corners;
    // Three swaps sort the corners by y, which the edges below rely on.
    if (middle.y < top.y) std::swap(top, middle);
    if (bottom.y < middle.y) std::swap(middle, bottom);
    if (middle.y < top.y) std::swap(top, middle);

    const DownwardEdge whole(top, bottom);
    const DownwardEdge upper(top, middle);
    const DownwardEdge lower(middle, bottom);
    // Compares the long side with the middle corner at that corner's height, multiplied out so
    // that a flat triangle needs no division. For (0, 0), (4, 2) and (0, 4) it is 0 < 16, so the
    // long side is on the left.
    const bool wholeIsLeft = (middle.y - top.y) * (bottom.x - top.x) < (bottom.y - top.y) * (middle.x - top.x);
    // With the middle corner at y 2.5, rows up to 2 follow the upper side and rows from 3 the
    // lower one.
    const int bend = ceilToInt(middle.y);
    const int end = std::min(ceilToInt(bottom.y), height_);
    for (int row = std::max(floorToInt(top.y), 0); row < end; ++row) {
        int left = whole.columnAt(row);
        int right = (row < bend ? upper : lower).columnAt(row);
        if (!wholeIsLeft) std::swap(left, right);
        // The right column is left out, so triangles side by side do not both claim it. A later
        // triangle overwrites an earlier one, so callers must paint from far to near.
        for (int x = std::max(left, 0); x < std::min(right, width_); ++x) ids_[row * width_ + x] = id;
    }
}

// The four neighbours must be uncovered as well, which ends a line just short of a covering
// triangle. Pixels outside the buffer are not visible.
bool TriangleIdBuffer::isVisible(int x, int y, int id) const {
    return contains(x, y) && !isCovered(x, y, id) && !isCovered(x - 1, y, id) && !isCovered(x + 1, y, id) &&
           !isCovered(x, y - 1, id) && !isCovered(x, y + 1, id);
}

void TriangleIdBuffer::addVisibleRuns(const ScreenSegment& segment, int id, std::vector<ScreenSegment>& runs) const {
    // The walk goes to the right, a pixel a step: a steep segment is transposed, and a leftward one turned round.
    const bool steep = std::abs(segment.to.y - segment.from.y) > std::abs(segment.to.x - segment.from.x);
    ScreenPoint start = transposedIf(steep, segment.from);
    ScreenPoint end = transposedIf(steep, segment.to);
    const bool turned = end.x < start.x;
    if (turned) std::swap(start, end);
    // Drops segments without length and those with coordinates that are no numbers, before the
    // slope divides by the width.
    if (!(start.x < end.x)) return;

    const double slope = (end.y - start.y) / (end.x - start.x);
    const auto across = [&](int step) { return start.y + (step - start.x) * slope; };
    const auto isStepVisible = [&](int step) {
        const int other = roundToInt(across(step));
        return steep ? isVisible(other, step, id) : isVisible(step, other, id);
    };
    const auto pointAt = [&](int step) {
        // Steps are whole pixels and may lie just outside the segment; those take its exact ends.
        // With a start at 2.3, step 2 gives the start itself.
        return transposedIf(steep, step <= start.x ? start
                                   : step >= end.x ? end
                                                   : ScreenPoint{double(step), across(step)});
    };

    const int lastStep = std::min(ceilToInt(end.x), (steep ? height_ : width_) - 1);
    for (int step = std::max(floorToInt(start.x), 0); step <= lastStep; ++step) {
        if (!isStepVisible(step)) continue;
        const int first = step;
        while (step < lastStep && isStepVisible(step + 1)) ++step;
        // A single visible pixel would make a run without length.
        if (first == step) continue;
        // Each run points the way the segment did, although the runs of a turned segment come in
        // reverse order.
        runs.push_back({pointAt(turned ? step : first), pointAt(turned ? first : step)});
    }
}

SurfaceOcclusion::SurfaceOcclusion(const SurfaceMesh& mesh, int width, int height)
    : mesh_(mesh), front_(width, height), back_(width, height), triangleIds_(2 * mesh.grid().z.size()) {}

// Each vertex has two slots, for the halves of the cell that it begins: index 5 has slot 10 for
// half A and 11 for half B.
std::size_t SurfaceOcclusion::slotOf(GridNode cell, CellHalf half) const {
    return 2 * static_cast<std::size_t>(mesh_.grid().indexOf(cell.i, cell.j)) + (half == CellHalf::kB);
}

void SurfaceOcclusion::cover(const std::vector<OrderedCell>& cellOrder) {
    int id = 0;
    for (const auto& [cell, farHalf, nearHalf] : cellOrder) {
        for (const CellHalf half : {farHalf, nearHalf}) {
            // Numbers rise towards the viewer across both buffers, so they can be compared between
            // them.
            triangleIds_[slotOf(cell, half)] = ++id;
            const auto [a, b, c] = cornersOf(cell, half);
            TriangleIdBuffer& buffer = mesh_.facesViewer(cell, half) ? front_ : back_;
            buffer.rasterizeTriangleId({mesh_.screen(a), mesh_.screen(b), mesh_.screen(c)}, id);
        }
    }
}

void SurfaceOcclusion::addVisibleRuns(const ScreenSegment& piece, GridNode cell, CellHalf half,
                                      std::vector<ScreenSegment>& runs) const {
    // Triangles of the same facing never hide a piece, so neighbours that share its pixels do not
    // break it up.
    const TriangleIdBuffer& others = mesh_.facesViewer(cell, half) ? back_ : front_;
    others.addVisibleRuns(piece, triangleIds_[slotOf(cell, half)], runs);
}

}  // namespace qlx
