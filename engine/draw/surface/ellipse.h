#pragma once

#include "engine/base/color.h"

namespace qlx {

class MetaShape;

struct ShapePoint {
    double x;
    double y;

    bool operator==(const ShapePoint&) const = default;
};

/// A clockwise stretch of an ellipse. The angles are degrees from 12 o'clock, 0 to 360.
struct Sweep {
    double start;
    double end;
};

/// An upright ellipse, and the pieces of it that outlines are made of.
struct Ellipse {
    /// The point whose offsets from the centre are given, with offsets that are all but 0 made 0, so that the four
    /// compass points fall on whole pixels.
    ShapePoint offsetBy(double right, double up) const;
    ShapePoint pointAt(double degrees) const;

    bool isPoint() const { return rx <= 0 && ry <= 0; }
    /// Whether the bounding box touches a surface of that size.
    bool touches(int width, int height) const {
        return cx + rx >= 0 && cy + ry >= 0 && cx - rx < width && cy - ry < height;
    }
    Ellipse withRadii(double newRx, double newRy) const { return {cx, cy, newRx, newRy}; }

    void addOutline(MetaShape& shape, Color color) const;
    /// `reversed` traces the arc from its end to its start.
    void addArc(MetaShape& shape, Sweep sweep, ShapePoint start, ShapePoint end, Color color, bool reversed) const;

    double cx;
    double cy;
    double rx;
    double ry;
};

/// Adds a straight edge between points that were computed on arcs, and so must not be moved to whole pixels.
void addExactLine(MetaShape& shape, ShapePoint from, ShapePoint to, Color color);

}  // namespace qlx
