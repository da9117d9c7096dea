/*
 * Turns curved shapes into outlines recorded in the surface's list. Angles first become a
 * normalized sweep, colours are resolved with getARGBColor, and shapes whose outer ellipse misses
 * the canvas are dropped early. Circles and rings funnel into ringBody and sectors into
 * ringSectorBody, which hands whole turns back to ringBody; both leave the painting to
 * RingPainter. Arcs, cylinders and free outlines are built directly in the list's one shared
 * MetaShape, which has to be reset before lines are added and committed afterwards.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/degrees.h"
#include "engine/base/numeric.h"
#include "engine/draw/surface/circular_segment.h"
#include "engine/draw/surface/draw_area_impl.h"
#include "engine/draw/surface/poly_shape.h"
#include "engine/draw/surface/ring_painter.h"
#include "engine/draw/surface/spline.h"

namespace qlx {
namespace {

Ellipse ellipseAt(double cx, double cy, double rx, double ry) {
    return {cx, cy, rx, ry};
}

/// None when an angle is not finite.
std::optional<Sweep> sweepBetween(double a1, double a2) {
    if (!std::isfinite(a1) || !std::isfinite(a2)) return std::nullopt;
    // Normalizing loses the number of turns: 0 to 360 and 0 to 0 end up as the same sweep. Callers
    // that must tell a whole turn from an empty one therefore compare the raw angles as well.
    return Sweep{normalizeDegrees(a1), normalizeDegrees(a2)};
}

/// How many surface sizes a ring's hole must reach beyond the surface's farthest corner before the ring shows nowhere.
/// The margin grows with the surface so that it holds at every scale of the bitmap and of a vector viewer that leaves
/// the surface a pixel or more wide: the hole's edge then stays four pixels or more away, beyond any anti-aliasing,
/// hairline or snapping to whole pixels. The cubic curves of a PDF arc lie outside their circle, never inside.
constexpr double kHoleMarginInSurfaces = 8;

/// Whether the surface lies far inside the hole of the ring: the part about its centre that nothing of it covers.
bool enclosesSurface(const Ring& ring, int borderWidth, bool filled, int width, int height) {
    const Ellipse& outer = ring.outer;
    // Without an inner ellipse, a fill reaches the centre, so the hole is 0 and the test below
    // fails. Without a fill, the hole is what the border leaves free, and a border below 1 counts
    // as 1 here.
    const double hole = ring.inner.isPoint() ? (filled ? 0 : std::min(outer.rx, outer.ry) - std::max(borderWidth, 1))
                                             : std::min(ring.inner.rx, ring.inner.ry);
    const double reachX = std::max(std::abs(outer.cx), std::abs(width - outer.cx));
    const double reachY = std::max(std::abs(outer.cy), std::abs(height - outer.cy));
    // On a 100 x 100 surface with the ring centred at (50, 50), the farthest corner is about 70.7
    // away, so the hole must exceed 70.7 + 800 + 2 = 872.7. An unfilled circle of radius 874 with
    // a border of 1 has a hole of 873 and is skipped; one of radius 873 is still drawn.
    return hole > std::hypot(reachX, reachY) + kHoleMarginInSurfaces * std::max(width, height) + 2;
}

}  // namespace

void DrawAreaImpl::arc(int cx, int cy, int rx, int ry, double a1, double a2, Color color) {
    const Color ink = getARGBColor(color);
    const Ellipse ellipse = ellipseAt(cx, cy, rx, ry);
    const std::optional<Sweep> sweep = sweepBetween(a1, a2);
    if (!sweep || ink == kTransparent || rx <= 0 || ry <= 0 || !ellipse.touches(canvas_.width, canvas_.height)) return;

    MetaShape& shape = list_.shape();
    shape.reset();
    ellipse.addArc(shape, *sweep, ellipse.pointAt(sweep->start), ellipse.pointAt(sweep->end), ink, false);
    // The transparent fill leaves the arc an open line without an interior.
    shape.commit(kTransparent, false, false);
}

void DrawAreaImpl::cylinder(int cx, int cy, int rx, int ry, double a1, double a2, int depthX, int depthY,
                            Color edgeColor, Color fillColor) {
    const Color edge = getARGBColor(edgeColor);
    const Color fill = getARGBColor(fillColor);
    const Ellipse front = ellipseAt(cx, cy, rx, ry);
    const std::optional<Sweep> sweep = sweepBetween(a1, a2);
    if (!sweep || (edge == kTransparent && fill == kTransparent) || !front.touches(canvas_.width, canvas_.height))
        return;

    const Ellipse back{front.cx + depthX, front.cy + depthY, front.rx, front.ry};
    const ShapePoint start = front.pointAt(sweep->start);
    const ShapePoint end = front.pointAt(sweep->end);
    const ShapePoint backStart{start.x + depthX, start.y + depthY};
    const ShapePoint backEnd{end.x + depthX, end.y + depthY};
    MetaShape& shape = list_.shape();
    shape.reset();
    // The four pieces form one closed loop: along the front arc to its end, across to the back,
    // along the back arc and across to the start. The back arc has to link backEnd to backStart,
    // against the direction of the front one, hence its different last argument.
    front.addArc(shape, *sweep, start, end, edge, false);
    addExactLine(shape, end, backEnd, edge);
    back.addArc(shape, *sweep, backStart, backEnd, edge, true);
    addExactLine(shape, backStart, start, edge);
    shape.commit(fill, false, false);
}

// ---- Rings and their sectors

void DrawAreaImpl::circle(int cx, int cy, int rx, int ry, Color edgeColor, Color fillColor) {
    ring(cx, cy, rx, ry, 0, 0, edgeColor, fillColor);
}

void DrawAreaImpl::ring(int cx, int cy, int rx, int ry, int rx2, int ry2, Color edgeColor, Color fillColor) {
    ringBody(cx, cy, rx, ry, rx2, ry2, edgeColor, edgeColor, 1, fillColor, false, false);
}

void DrawAreaImpl::ringBody(int cx, int cy, int rx, int ry, int rx2, int ry2, Color outerEdge, Color innerEdge,
                            int width, Color fillColor, bool interiorOnly, bool inset) {
    const Color fill = getARGBColor(fillColor);
    // A width below 1 means no border of its own: the edges take the fill colour, and the ring is
    // still painted through the thin-line branch.
    const Color outer = width >= 1 ? getARGBColor(outerEdge) : fill;
    const Color inner = width >= 1 ? getARGBColor(innerEdge) : fill;
    const Ring ring = Ring::between(cx, cy, rx, ry, rx2, ry2);
    if (!ring.outer.touches(canvas_.width, canvas_.height)) return;
    if (enclosesSurface(ring, width, fill != kTransparent, canvas_.width, canvas_.height)) return;

    RingPainter painter(*this, list_.shape());
    // The two branches use different arguments. A thin ring takes both edge colours and
    // interiorOnly but ignores inset; a wide one takes inset and the outer colour, and ignores the
    // inner colour and interiorOnly.
    if (width <= 1) {
        painter.paintRing(ring, outer, inner, fill, interiorOnly);
    } else {
        painter.paintRing(ring, WideBorder{outer, clampCoord(width)}, fill, inset);
    }
}

void DrawAreaImpl::sector(int cx, int cy, int rx, int ry, double a1, double a2, Color edgeColor, Color fillColor) {
    ringSector(cx, cy, rx, ry, 0, 0, a1, a2, edgeColor, fillColor);
}

void DrawAreaImpl::ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, Color edgeColor,
                              Color fillColor) {
    ringSectorBody(cx, cy, rx, ry, rx2, ry2, a1, a2, edgeColor, edgeColor, edgeColor, edgeColor, 1, fillColor);
}

void DrawAreaImpl::ringSectorBody(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2,
                                  Color startEdge, Color endEdge, Color outerEdge, Color innerEdge, int width,
                                  Color fillColor) {
    const std::optional<Sweep> sweep = sweepBetween(a1, a2);
    if (!sweep) return;
    // Equal normalized angles mean a whole turn if the raw ones differ, except when the end lies
    // below the start and is already normalized. So 0 to 360 is a full ring and 360 to 0 an empty
    // sector.
    const bool wholeTurn = sweep->start == sweep->end && a2 != a1 && (a2 > a1 || a2 != sweep->start);
    if (wholeTurn) {
        // A full ring has no radial sides, so the start and end colours are dropped. The others
        // are passed unresolved because ringBody resolves them itself.
        ringBody(cx, cy, rx, ry, rx2, ry2, outerEdge, innerEdge, width, fillColor, false, false);
        return;
    }

    const SectorEdges edges = width >= 1 ? SectorEdges{getARGBColor(startEdge), getARGBColor(endEdge),
                                                       getARGBColor(outerEdge), getARGBColor(innerEdge)}
                                         : SectorEdges::all(getARGBColor(fillColor));
    const Color fill = getARGBColor(fillColor);
    const Ring ring = Ring::between(cx, cy, rx, ry, rx2, ry2);
    if (!ring.outer.touches(canvas_.width, canvas_.height)) return;

    RingPainter painter(*this, list_.shape());
    if (width <= 1) {
        painter.paintSector(ring, *sweep, edges, fill);
    } else {
        // A wide border has one colour, the outer edge's; the start, end and inner colours count
        // for thin lines alone.
        painter.paintSector(ring, *sweep, WideBorder{edges.outer, clampCoord(width)}, fill);
    }
}

void DrawAreaImpl::thickSector(int cx, int cy, int radius, double a1, double a2, Color fillColor, Color edgeColor,
                               int width) {
    constexpr double kWidestSegment = 359.99;
    const Color fill = getARGBColor(fillColor);
    const Color edge = getARGBColor(edgeColor);
    // The sign of the width picks the side of the border. With radius 50, a width of 5 gives
    // outward -5 and stays within the reach of 50; a width of -5 gives outward 5 and extends the
    // reach to 55. A transparent edge gives 0, no border.
    const int outward = edge == kTransparent ? 0 : -clampCoord(width);
    const int reach = satAdd(radius, std::max(outward, 0));
    const std::optional<Sweep> sweep = sweepBetween(a1, a2);
    // A radius of 0 still draws if the border grows outwards: width -3 gives a reach of 3. With an
    // inward border the reach is 0 and nothing is drawn.
    if (!sweep || (fill == kTransparent && outward == 0) || radius < 0 || reach < 1) return;
    if (!ellipseAt(cx, cy, reach, reach).touches(canvas_.width, canvas_.height)) return;

    // Sweeps within a hundredth of a degree of a full turn are drawn as discs, for instance 0 to
    // 359.995. Unlike in ringSectorBody, differing raw angles with equal normalized ones count as
    // a full turn in either direction, so 360 to 0 is a disc here.
    const bool disc =
        sweep->start == sweep->end ? a1 != a2 : normalizeDegrees(sweep->end - sweep->start) > kWidestSegment;
    if (!disc) {
        paintSegment(list_.shape(), {ellipseAt(cx, cy, radius, radius), *sweep},
                     {fill, edge, isOpaqueColor(edge), outward});
    } else if (outward == 0) {
        circle(cx, cy, reach, reach, fill, fill);
    } else {
        // For radius 50 and width -5 the reach is 55 and the rim is drawn at 54; for width 5 the
        // rim is the radius itself, 50.
        const int rim = outward > 0 ? reach - 1 : reach;
        ringBody(cx, cy, rim, rim, 0, 0, edge, edge, std::abs(outward), fill, false, true);
    }
}

// ---- Free outlines

void DrawAreaImpl::polyShape(IntArray xy, Color edgeColor, Color fillColor) {
    polyShapeBody(xy, 0, 0, 0, 1, -1, edgeColor, fillColor);
}

void DrawAreaImpl::polyShapeBody(IntArray xy, double x, double y, double angle, double scaleX, double scaleY,
                                 Color edgeColor, Color fillColor) {
    const Color edge = getARGBColor(edgeColor);
    const Color fill = getARGBColor(fillColor);
    if (xy.empty() || (edge == kTransparent && fill == kTransparent)) return;

    MetaShape& shape = list_.shape();
    shape.reset();
    addPolyShape(shape, xy, {x, y, angle, scaleX, scaleY}, edge);
    shape.commit(fill, false, false);
}

// Without reset the new curve is appended to the points of earlier calls, and the result covers
// them together. It refers to splinePoints_, so a later call can change it; copying the input has
// to come before the clear for the same reason.
DoubleArray DrawAreaImpl::splinePoints(DoubleArray xy, bool reset) {
    const std::vector<double> points = xy.toVector();  // `xy` may be the last result
    if (reset) splinePoints_.clear();
    appendSpline(splinePoints_, points);
    return splinePoints_;
}

}  // namespace qlx
