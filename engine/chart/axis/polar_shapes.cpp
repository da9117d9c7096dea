/*
 * Draws the rings of a polar grid, either round or as polygons with a corner at each angle. Both
 * drawing functions make that choice by the number of angles, and a thick round line is drawn as a
 * band.
 */
#include "engine/chart/axis/polar_shapes.h"

#include <array>

#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

template <class Visit>
void forEachSide(DoubleArray angles, Visit visit) {
    // Starting from the last angle closes the polygon. There must be at least one angle, which the
    // callers' test for three ensures.
    double previous = angles[angles.len - 1];
    for (const double angle : angles) {
        visit(previous, angle);
        previous = angle;
    }
}

}  // namespace

PolarPoint polarPoint(double cx, double cy, double distance, double angle) {
    const double radians = toRadians(angle);
    // Angle 0 points up and 90 to the right, as y grows downwards.
    return {cx + distance * std::sin(radians), cy - distance * std::cos(radians)};
}

void drawPolarCircle(DrawArea& area, int cx, int cy, int r, DoubleArray angles, Color color, int width) {
    if (color == kTransparent || width <= 0) return;
    if (angles.len >= kFewestPolygonSpokes) {
        forEachSide(angles, [&](double from, double to) {
            const PolarPoint a = polarPoint(cx, cy, r, from);
            const PolarPoint b = polarPoint(cx, cy, r, to);
            area.line(a.x, a.y, b.x, b.y, color, width);
        });
    } else if (width == 1) {
        area.circle(cx, cy, r, r, color, kTransparent);
    } else {
        // A width of 4 at radius 100 fills 98 to 101. The empty angles keep the band round.
        const int inner = satSub(r, width / 2);
        drawPolarBand(area, cx, cy, inner, satAdd(inner, width - 1), {}, color);
    }
}

void drawPolarBand(DrawArea& area, int cx, int cy, int r1, int r2, DoubleArray angles, Color color) {
    if (color == kTransparent) return;
    if (angles.len < kFewestPolygonSpokes) {
        area.ring(cx, cy, r1, r1, r2, r2, color, color);
        return;
    }
    forEachSide(angles, [&](double from, double to) {
        const PolarPoint a = polarPoint(cx, cy, r1, from);
        const PolarPoint b = polarPoint(cx, cy, r2, from);
        const PolarPoint c = polarPoint(cx, cy, r2, to);
        const PolarPoint d = polarPoint(cx, cy, r1, to);
        // Out along one spoke and back along the next, so the outline does not cross itself.
        const std::array xs{a.x, b.x, c.x, d.x};
        const std::array ys{a.y, b.y, c.y, d.y};
        area.polygon(DoubleArray(xs), DoubleArray(ys), color, color);
    });
}

}  // namespace qlx
