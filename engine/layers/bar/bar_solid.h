#pragma once

#include <utility>
#include <vector>

#include "engine/layers/bar/bar_layout.h"
#include "engine/layers/bar/bar_shape.h"
#include "engine/layers/base/layer_frame.h"
#include "engine/text/format/image_map_area.h"

namespace qlx {

/// The rows `top` to `bottom` of a `BarSolid`.
struct BarSpan {
    int top;
    int bottom;
};

/// The body of a bar, seen as if it stood upright with its depth running up and to the right. A horizontal bar is the
/// mirror image of that in the rising diagonal, so one geometry serves both.
class BarSolid {
public:
    struct Point {
        double x;
        double y;
    };
    /// Where a vertex of the shape appears: in column `x`, and `lift` pixels above the front.
    struct Corner {
        int x;
        int lift;
    };
    /// A side of the prism that can be seen.
    struct Face {
        Corner from;
        Corner to;
        double brightness;
        bool facesFront;  ///< both ends lie at the same depth
    };

    /// The shape must outlive the solid.
    BarSolid(const LayerFrame& frame, BarExtent extent, const BarShape& shape);

    const BarShape& shape() const { return shape_; }
    bool isHorizontal() const { return horizontal_; }
    int left() const { return left_; }
    int right() const { return right_; }
    int depthY() const { return depthY_; }
    int halfWidth() const { return (right_ - left_) / 2; }
    int halfDepth() const { return depthY_ / 2; }

    /// The row of a pixel along the layer's value axis.
    int rowOf(int pixel) const { return horizontal_ ? -pixel : pixel; }
    BarSpan spanOf(int pixel1, int pixel2) const;

    template <class T>
    std::pair<T, T> toScreen(T x, T y) const {
        return horizontal_ ? std::pair<T, T>(-y, -x) : std::pair(x, y);
    }

    /// The prism's sides from the back to the front.
    std::vector<Face> visibleFaces() const;
    /// The near half of the cylinder's cross-section at a row, from its rightmost point to its leftmost.
    std::vector<Point> frontRim(int row) const;
    /// The whole cross-section of prism or cylinder at a row.
    std::vector<Point> crossSection(int row) const;

    /// What shows of a span on the screen: its sides, and its top face too if that is not covered.
    HotSpot outline(BarSpan span, bool withTopFace) const;

private:
    Corner cornerAt(int vertex) const;
    double brightnessOf(BarShape::Vertex from, BarShape::Vertex to) const;
    double rimAngle(int step, int stepsPerHalf) const;
    std::vector<Point> rim(int row, bool whole) const;
    HotSpot prismOutline(BarSpan span, bool withTopFace) const;
    HotSpot cylinderOutline(BarSpan span, bool withTopFace) const;
    void append(HotSpot& outline, int x, int y) const;

    const BarShape& shape_;
    bool horizontal_;
    int left_;
    int right_;
    int depthX_;
    int depthY_;
};

}  // namespace qlx
