/*
 * Splits a packed point list into runs at its separators and adds each run to the caller's
 * outline. The length of a run picks the shape: six values or more make a polygon, three to five
 * an ellipse, and shorter runs are skipped. Nothing is reset or committed here, so the caller does
 * both.
 */
#include "engine/draw/surface/poly_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/base/degrees.h"
#include "engine/base/draw_types.h"
#include "engine/draw/list/meta_shape.h"
#include "engine/draw/surface/ellipse.h"

namespace qlx {
namespace {

constexpr int kMinEllipseValues = 3;
constexpr int kMinPolygonValues = 6;

/// Corners that are all but on a pixel go there, which keeps small symbols crisp.
double snapToPixel(double value) {
    constexpr double kSnapDistance = 0.1;
    // 2.05 becomes 2 and 2.95 becomes 3, while 2.5 stays.
    if (value - std::floor(value) <= kSnapDistance) return std::floor(value);
    return std::ceil(value) - value <= kSnapDistance ? std::ceil(value) : value;
}

void addPolygon(MetaShape& shape, IntArray run, const ShapePlacement& at, Color edge) {
    const double sine = sinDeg(at.angle);
    const double cosine = cosDeg(at.angle);
    const auto corner = [&](int index) {
        const double u = run[index] * at.scaleX;
        const double v = run[index + 1] * at.scaleY;
        // At angle 0 a point lands at x + u, y - v; at 90 it lands at x + v, y + u, a clockwise
        // turn on a surface whose y axis points down.
        return ShapePoint{snapToPixel(u * cosine + at.x + v * sine), snapToPixel(u * sine + at.y - v * cosine)};
    };
    // An odd last value has no partner and is dropped. Starting from the last corner closes the
    // polygon.
    const int end = run.len - run.len % 2;
    ShapePoint from = corner(end - 2);
    for (int i = 0; i < end; i += 2) {
        const ShapePoint to = corner(i);
        shape.addLine(from.x, from.y, to.x, to.y, edge, false);
        from = to;
    }
}

void addEllipse(MetaShape& shape, IntArray run, const ShapePlacement& at, Color edge) {
    const double rx = run[2] * at.scaleX;
    // Only a run of exactly four has its own vertical radius. A radius that is not positive takes
    // the other one below.
    const double ry = run.len == 4 ? run[3] * at.scaleY : rx;
    Ellipse{run[0] * at.scaleX + at.x, at.y - run[1] * at.scaleY, rx > 0 ? rx : ry, ry > 0 ? ry : rx}.addOutline(shape,
                                                                                                                 edge);
}

}  // namespace

void addPolyShape(MetaShape& shape, IntArray xy, const ShapePlacement& placement, Color edge) {
    for (const int* start = xy.begin();; ++start) {
        const int* end = std::find_if(start, xy.end(), [](int value) { return value <= kNewShape; });
        const IntArray run(start, static_cast<int>(end - start));
        if (run.len >= kMinPolygonValues) {
            addPolygon(shape, run, placement, edge);
        } else if (run.len >= kMinEllipseValues) {
            addEllipse(shape, run, placement, edge);
        }
        // Must come before the loop's increment, which steps over a separator and would otherwise
        // step past the end.
        if (end == xy.end()) return;
        start = end;
    }
}

}  // namespace qlx
