#pragma once

#include "engine/base/color.h"
#include "engine/draw/list/record_buffer.h"

namespace qlx {

class MetaDraw;

/// Gathers the lines and arcs of one outline and records them in its display list as a Shape.
class MetaShape {
public:
    explicit MetaShape(MetaDraw& list) : list_(list) {}

    void reset() { elements_.clear(); }
    /// The ends of an `exact` line are not snapped to whole pixels nearby.
    void addLine(double x1, double y1, double x2, double y2, Color color, bool exact);
    /// The clockwise arc from one point of an ellipse to another, rising or falling all the way.
    void addArc(double cx, double cy, double rx, double ry, double x1, double y1, double x2, double y2, Color color);
    /// The clockwise arc between two angles, with its end points. `reversed` walks it from the end to the start.
    void addArc2(double cx, double cy, double rx, double ry, double startAngle, double endAngle, double x1, double y1,
                 double x2, double y2, Color color, bool reversed);
    /// Records the outline. The elements stay until the next `reset`.
    void commit(Color fillColor, bool interiorOnly, bool skipOutlines);

private:
    MetaDraw& list_;
    WordWriter elements_;
};

}  // namespace qlx
