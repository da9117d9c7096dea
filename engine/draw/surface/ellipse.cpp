/*
 * Turns angles and offsets into points on an ellipse, and passes its outline, arcs and edges to a
 * shape as plain coordinates. Y grows downward, so an upward offset is subtracted.
 */
#include "engine/draw/surface/ellipse.h"

#include <cmath>

#include "engine/base/degrees.h"
#include "engine/draw/list/meta_shape.h"

namespace qlx {
namespace {

double zeroIfSmall(double offset) {
    constexpr double kSmallOffset = 0.01;
    return std::abs(offset) < kSmallOffset ? 0 : offset;
}

}  // namespace

ShapePoint Ellipse::offsetBy(double right, double up) const {
    return {cx + zeroIfSmall(right), cy - zeroIfSmall(up)};
}

ShapePoint Ellipse::pointAt(double degrees) const {
    const double radians = toRadians(degrees);
    // Sine goes with x because 0 degrees is at the top. At 90 degrees the cosine is a tiny nonzero
    // number, which offsetBy() drops, so y is exactly cy.
    return offsetBy(rx * std::sin(radians), ry * std::cos(radians));
}

void Ellipse::addOutline(MetaShape& shape, Color color) const {
    shape.addArc(cx, cy, rx, ry, cx, cy - ry, cx, cy + ry, color);
    shape.addArc(cx, cy, rx, ry, cx, cy + ry, cx, cy - ry, color);
}

void Ellipse::addArc(MetaShape& shape, Sweep sweep, ShapePoint start, ShapePoint end, Color color,
                     bool reversed) const {
    shape.addArc2(cx, cy, rx, ry, sweep.start, sweep.end, start.x, start.y, end.x, end.y, color, reversed);
}

void addExactLine(MetaShape& shape, ShapePoint from, ShapePoint to, Color color) {
    shape.addLine(from.x, from.y, to.x, to.y, color, true);
}

}  // namespace qlx
