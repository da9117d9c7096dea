#pragma once

#include <array>
#include <vector>

#include "engine/threed/surface/surface_mesh.h"

namespace qlx {

struct ScreenSegment {
    ScreenPoint from;
    ScreenPoint to;
};

/// For every pixel, the id of the last triangle that was painted over it. Ids grow from 1 in the order of painting.
class TriangleIdBuffer {
public:
    TriangleIdBuffer(int width, int height);

    void rasterizeTriangleId(std::array<ScreenPoint, 3> corners, int id);
    /// Appends the stretches of a segment that keep a pixel clear of every triangle painted after `id`, each in the
    /// direction of the segment.
    void addVisibleRuns(const ScreenSegment& segment, int id, std::vector<ScreenSegment>& runs) const;

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool isCovered(int x, int y, int id) const { return contains(x, y) && ids_[y * width_ + x] > id; }
    bool isVisible(int x, int y, int id) const;

    int width_;
    int height_;
    std::vector<int> ids_;
};

/// Tells which stretches of a line on a surface can be seen.
///
/// Whatever hides the front of a continuous surface also turns a back to the viewer there, and the other way round. So
/// a line is tested only against triangles of the other facing, and its own neighbours never hide it.
class SurfaceOcclusion {
public:
    /// The size is that of the drawing; the product must fit an int.
    SurfaceOcclusion(const SurfaceMesh& mesh, int width, int height);

    /// Records the triangles as painted in this order. Without it nothing is hidden.
    void cover(const std::vector<OrderedCell>& cellOrder);
    void addVisibleRuns(const ScreenSegment& piece, GridNode cell, CellHalf half,
                        std::vector<ScreenSegment>& runs) const;

private:
    std::size_t slotOf(GridNode cell, CellHalf half) const;

    const SurfaceMesh& mesh_;
    TriangleIdBuffer front_;
    TriangleIdBuffer back_;
    std::vector<int> triangleIds_;
};

}  // namespace qlx
