// Lines, outlines and rectangles in SVG.

#include <algorithm>

#include "engine/vector/svg/draw_svg_impl.h"
#include "engine/vector/svg/svg_path_data.h"

namespace qlx {
namespace {

// SVG strokes one unit wide by default, so only other widths need the attribute.
void writeStrokeWidth(SvgElementWriter& svg, int width) {
    if (width != 1) svg.attribute("stroke-width", width);
}

}  // namespace

void DrawSVGImpl::line(double x0, double y0, double x1, double y1, Color color, int width) {
    SvgElementWriter& svg = body();
    const SvgId id = SvgId::fresh();
    const VectorPoint from = pixelCentre(x0, y0);
    const VectorPoint to = pixelCentre(x1, y1);
    svg.open("line", id).coordinateAttribute("x1", from.x).coordinateAttribute("y1", from.y);
    svg.coordinateAttribute("x2", to.x).coordinateAttribute("y2", to.y);
    writeStrokeWidth(svg, width);
    paintShape(svg.end(), id, color, kTransparent);
}

// `flushPolyline` calls this after taking the points out of the pending line. A polygon returns to
// its first point by itself, so a closed line comes without the repeat. `points` must not be
// empty, as `front()` is read unchecked.
void DrawSVGImpl::writePolyline(std::span<const VectorPoint> points, bool closed, Color color, int width) {
    const SvgId id = SvgId::fresh();
    body_.open(closed ? "polygon" : "polyline", id);
    writeStrokeWidth(body_, width);
    body_.beginValue("points").point(points.front(), ' ');
    for (const VectorPoint& point : points.subspan(1)) body_.raw(' ').point(point, ' ');
    paintShape(body_.endValue().end(), id, color, kTransparent);
}

void DrawSVGImpl::writeOutline(std::span<const VectorEdge> edges, bool closed, Color edge, Color fill) {
    SvgElementWriter& svg = body();
    // The id is kept so that `refillOutline` can paint this same element again instead of writing
    // its geometry twice. Another outline written in between would draw the refill to itself.
    lastOutline_ = SvgId::fresh();
    writeOutlineData(svg.open("path", lastOutline_).attribute("stroke-linecap", "butt"), edges, closed);
    paintShape(svg.end(), lastOutline_, edge, fill);
}

void DrawSVGImpl::refillOutline(std::span<const VectorEdge> /*edges*/, Color fill) {
    paintShape(body(), lastOutline_, kTransparent, fill);
}

void DrawSVGImpl::writeBox(const VectorBox& box, const CornerRadii& radii, Color edge, Color fill) {
    // A rectangle without width or height would not even be stroked.
    constexpr double kLeastSide = 0.001;
    SvgElementWriter& svg = body();
    const SvgId id = SvgId::fresh();
    const int radius = radii.topLeft;
    // Four equal radii, such as 8, 8, 8, 8, fit a plain `rect`; 8, 8, 0, 0 need a path.
    if (radii == CornerRadii{radius, radius, radius, radius}) {
        svg.open("rect", id);
        svg.rectAttributes(box.left, box.top, std::max(box.width(), kLeastSide), std::max(box.height(), kLeastSide));
        // `rx` alone is enough, since SVG takes a missing `ry` from it.
        if (radius > 0) svg.attribute("rx", radius);
    } else {
        writeRoundedRectData(svg.open("path", id), box, radii);
    }
    paintShape(svg.end(), id, edge, fill);
}

}  // namespace qlx
