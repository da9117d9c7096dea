/*
 * Records rings and sectors by resetting a shared shape, adding an outline to it and committing it
 * with a fill. A wide border is painted as an area of its own, not as a thick line. If its colour
 * is opaque, the fill is recorded only for the interior; otherwise the fill goes under the whole
 * shape first, so that it shows through the border. Angles are in degrees, clockwise from the top,
 * and are turned into radians only for the geometry of sector borders.
 */
#include "engine/draw/surface/ring_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/draw/list/meta_shape.h"

namespace qlx {
namespace {

/// The inner edge of the border along an outer ellipse: `width` pixels in at the sides, in proportion at the top.
Ellipse insideBorder(const Ellipse& outer, int width) {
    const int64_t rx = truncToInt64(outer.rx);
    const int64_t ry = truncToInt64(outer.ry);
    // Adding rx / 2 rounds the division to nearest: radii 100 and 50 with width 10 give (50 + 500)
    // / 100 = 5, so 45 is left. Whole radii and an rx of at least 1 are needed; the callers come
    // here only when rx exceeds the width.
    const int64_t innerRy = std::max<int64_t>(ry - (rx / 2 + width * ry) / rx, 0);
    return outer.withRadii(outer.rx - width, static_cast<double>(innerRy));
}

/// The outer edge of the border around a hole. A hole without width takes the proportions of `model`.
Ellipse outsideBorder(const Ellipse& hole, int width, const Ellipse& model) {
    // A 40 by 20 hole with width 10 has ratio 0.5 and grows to 50 by 25.
    const double ratio = hole.rx != 0 ? hole.ry / hole.rx : model.ry / model.rx;
    return hole.withRadii(hole.rx + width, std::floor(width * ratio + 0.5) + hole.ry);
}

struct ArcEnd {
    ShapePoint point;
    double angle;
};

/// Where an ellipse meets the line that runs beside the radius at `radians`, `shift` pixels clockwise of it.
ArcEnd meetShiftedRadius(const Ellipse& ellipse, double radians, double shift) {
    // Solved on a circle of radius rx, then squeezed vertically by ry / rx. Radius 5 and shift 3
    // leave 4 along the radius. The shift must not exceed rx, or the root is not a number.
    const double along = std::sqrt(ellipse.rx * ellipse.rx - shift * shift);
    const double right = along * std::sin(radians) + shift * std::cos(radians);
    const double up = (along * std::cos(radians) - shift * std::sin(radians)) * (ellipse.ry / ellipse.rx);
    // The angle is taken again from the squeezed point, because the shift and the squeeze both
    // change it. Adding 360 before the remainder brings negative angles into range.
    return {{ellipse.cx + right, ellipse.cy - up}, std::fmod(toDegrees(std::atan2(right, up)) + 360, 360)};
}

double bisector(double startRadians, double endRadians) {
    const double mean = (startRadians + endRadians) / 2;
    // A sweep through the top needs the opposite direction: 350 to 10 degrees has mean 180, and
    // half a turn more gives 0.
    return endRadians > startRadians ? mean : std::fmod(mean + kDrawPi, 2 * kDrawPi);
}

}  // namespace

Ring Ring::between(int cx, int cy, int rx, int ry, int rx2, int ry2) {
    const auto radius = [](int value) -> double { return std::max(clampCoord(value), 0); };
    const Ellipse outer{static_cast<double>(cx), static_cast<double>(cy), radius(std::max(rx, rx2)),
                        radius(std::max(ry, ry2))};
    // Each axis is sorted on its own, so radii 50 by 10 and 20 by 40 give an outer 50 by 40 and an
    // inner 20 by 10.
    return {outer, outer.withRadii(radius(std::min(rx, rx2)), radius(std::min(ry, ry2)))};
}

void RingPainter::paintRing(const Ring& ring, Color outerEdge, Color innerEdge, Color fill, bool interiorOnly) {
    if (outerEdge == kTransparent && innerEdge == kTransparent && fill == kTransparent) return;
    shape_.reset();
    ring.outer.addOutline(shape_, outerEdge);
    if (!ring.inner.isPoint()) ring.inner.addOutline(shape_, innerEdge);
    shape_.commit(fill, interiorOnly, false);
}

void RingPainter::paintRing(const Ring& ring, WideBorder border, Color fill, bool inset) {
    const auto paintBand = [&](const Ring& band) { paintRing(band, border.color, border.color, border.color); };
    const int width = inset ? border.width - 1 : border.width;
    const bool opaque = area_.isOpaqueColor(border.color);
    // The fill must go down before the border that is drawn over it. An inset border of a special
    // colour gets no outer edge line from the fill.
    if (!opaque) paintRing(ring, inset && area_.isSpecialColor(border.color) ? kTransparent : fill, fill, fill);

    const bool hasHole = !ring.inner.isPoint();
    // A hole has a border of its own, so the two can meet: radii 50 and 42 with width 5 leave 8,
    // not more than 10, and the whole ring takes the border colour.
    if (ring.outer.rx - ring.inner.rx <= (hasHole ? 2 * width : width)) {
        paintBand(ring);
        return;
    }
    Ring interior{insideBorder(ring.outer, width), ring.inner};
    // Needs the interior's outer ellipse, already shrunk, as the model for a hole without width.
    if (hasHole) interior.inner = outsideBorder(ring.inner, width, interior.outer);
    // No edge lines here, because the bands that follow share these ellipses and draw their edges.
    if (opaque) paintRing(interior, kTransparent, kTransparent, fill);
    paintBand({ring.outer, interior.outer});
    if (hasHole) paintBand({interior.inner, ring.inner});
}

void RingPainter::paintSector(const Ring& ring, Sweep sweep, const SectorEdges& edges, Color fill) {
    if (edges == SectorEdges::all(kTransparent) && fill == kTransparent) return;
    shape_.reset();
    addSectorOutline(ring, sweep, edges);
    shape_.commit(fill, false, false);
}

void RingPainter::paintSector(const Ring& ring, Sweep sweep, WideBorder border, Color fill) {
    const bool opaque = area_.isOpaqueColor(border.color);
    if (!opaque) paintSector(ring, sweep, SectorEdges::all(fill), fill);
    if (border.color == kTransparent) return;

    shape_.reset();
    // The interior is added even when the border is not opaque, since the border's own commit
    // needs it as a hole. Testing `opaque` first would skip that and paint the border over the
    // whole sector. On false nothing has been added, and the border colour takes the whole sector.
    if (addSectorInterior(ring, sweep, border) && opaque) shape_.commit(fill, false, true);
    // With the interior still in the shape, the whole outline encloses just the border.
    addSectorOutline(ring, sweep, SectorEdges::all(border.color));
    shape_.commit(border.color, false, false);
}

void RingPainter::addSectorOutline(const Ring& ring, Sweep sweep, const SectorEdges& edges) {
    const ShapePoint outerStart = ring.outer.pointAt(sweep.start);
    const ShapePoint outerEnd = ring.outer.pointAt(sweep.end);
    const ShapePoint innerStart = ring.inner.pointAt(sweep.start);
    const ShapePoint innerEnd = ring.inner.pointAt(sweep.end);
    // The pieces follow the path round: outer arc, line inward at the end angle, inner arc, line
    // outward at the start angle. When the inner ellipse is a point, the two lines meet at the
    // centre.
    ring.outer.addArc(shape_, sweep, outerStart, outerEnd, edges.outer, false);
    addExactLine(shape_, outerEnd, innerEnd, edges.end);
    if (!ring.inner.isPoint()) ring.inner.addArc(shape_, sweep, innerStart, innerEnd, edges.inner, true);
    addExactLine(shape_, innerStart, outerStart, edges.start);
}

bool RingPainter::addSectorInterior(const Ring& ring, Sweep sweep, WideBorder border) {
    constexpr double kWidestPointedSpan = 300;
    const auto [color, width] = border;
    const double start = toRadians(sweep.start);
    const double end = toRadians(sweep.end);
    const double span = normalizeDegrees(sweep.end - sweep.start);
    // Sine of half the span turns the width into a distance: from 0 to 90 degrees with width 10,
    // the borders meet 10 / sin 45, about 14.1, from the centre.
    const double middle = bisector(start, end);
    // How far from the centre the inner edges of the two straight borders meet.
    const double apexDistance = start == end ? ring.outer.rx : width / std::sin(middle - start);
    // Nothing remains if the borders of the two arcs meet, or if the straight borders meet too
    // near the rim. In the example above, any outer radius up to 24.1 fails. Passing also keeps
    // rim.rx above the width, which the shifted radii need.
    if (ring.outer.rx - ring.inner.rx <= 2 * width || (span <= 180 && width + apexDistance >= ring.outer.rx))
        return false;

    const Ellipse rim = insideBorder(ring.outer, width);
    // Opposite signs move both lines into the sector, clockwise from its start and anticlockwise
    // from its end.
    const ArcEnd rimStart = meetShiftedRadius(rim, start, width);
    const ArcEnd rimEnd = meetShiftedRadius(rim, end, -width);
    rim.addArc(shape_, {rimStart.angle, rimEnd.angle}, rimStart.point, rimEnd.point, color, false);

    // The interior ends in a point if the straight borders meet outside the hole's border. With
    // width 10 and an apex at 14.1, a hole of radius 4 gives a point, as its border ends at 14,
    // but a hole of radius 10 needs an arc.
    const bool pointed = ring.inner.rx > 0 ? span < 180 && apexDistance >= ring.inner.rx + width
                                           : span <= kWidestPointedSpan && ring.outer.rx > apexDistance;
    if (pointed) {
        // The apex distance is measured at horizontal scale, so its vertical part is squeezed like
        // the rim.
        const ShapePoint apex{rim.cx + apexDistance * std::sin(middle),
                              rim.cy - rim.ry / rim.rx * apexDistance * std::cos(middle)};
        addExactLine(shape_, rimEnd.point, apex, color);
        addExactLine(shape_, apex, rimStart.point, color);
        return true;
    }
    // Without a hole this is an ellipse about the centre with rx equal to the width and the rim's
    // proportions.
    const Ellipse hub = outsideBorder(ring.inner, width, rim);
    const ArcEnd hubStart = meetShiftedRadius(hub, start, width);
    const ArcEnd hubEnd = meetShiftedRadius(hub, end, -width);
    addExactLine(shape_, rimEnd.point, hubEnd.point, color);
    hub.addArc(shape_, {hubStart.angle, hubEnd.angle}, hubStart.point, hubEnd.point, color, true);
    addExactLine(shape_, hubStart.point, rimStart.point, color);
    return true;
}

}  // namespace qlx
