#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/draw_types.h"
#include "engine/vector/geometry.h"

namespace qlx {

/// The ellipse that a curved edge follows. Angles are degrees, clockwise from the top.
struct VectorArc {
    VectorPoint centre;
    double rx = 0;
    double ry = 0;
    /// The arc covers the angles from the start clockwise to the end, whichever way it is walked.
    double startAngle = 0;
    double endAngle = 0;
    /// The edge is walked counter-clockwise, from the end angle to the start angle.
    bool reversed = false;
    /// The arc was given by angles that are more than half a turn apart.
    bool large = false;
};

/// A straight or curved piece of an outline.
struct VectorEdge {
    VectorPoint start;
    VectorPoint end;
    Color color = kTransparent;
    std::optional<VectorArc> arc;

    /// False when the pen has to be lifted between `previous` and this edge.
    bool continues(const VectorEdge& previous) const;
};

/// An outline that is built edge by edge. It takes pixel numbers and keeps the pixels' centres.
class VectorShape {
public:
    void clear() { edges_.clear(); }
    void addLine(double x0, double y0, double x1, double y1, Color color);
    /// The clockwise arc from (x0, y0) at `startAngle` to (x1, y1) at `endAngle`; `reversed` walks it backwards.
    void addArc(double cx, double cy, double rx, double ry, double startAngle, double endAngle, double x0, double y0,
                double x1, double y1, Color color, bool reversed);
    /// The clockwise arc, of at most half a turn, from (x0, y0) to (x1, y1).
    void addArcSegment(double cx, double cy, double rx, double ry, double x0, double y0, double x1, double y1,
                       Color color);

    /// The colours of a rectangle's rounded corners.
    struct CornerColors {
        Color topLeft = kTransparent;
        Color topRight = kTransparent;
        Color bottomRight = kTransparent;
        Color bottomLeft = kTransparent;
    };
    /// The outline through the pixels `box`, clockwise from the foot of the left side.
    void addRoundedRect(const VectorBox& box, const CornerRadii& radii, const EdgeColors& sides,
                        const CornerColors& corners);

    std::span<const VectorEdge> edges() const { return edges_; }
    bool hasOneColor() const;

private:
    std::vector<VectorEdge> edges_;
};

}  // namespace qlx
