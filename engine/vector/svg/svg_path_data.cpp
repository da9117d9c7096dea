/*
 * Writes outlines and rounded boxes as the `d` attribute of an element whose start tag the caller
 * has open. Edges are followed in order, each drawn from where the last one ended, and the pen is
 * moved only where an edge does not continue its predecessor.
 */
#include "engine/vector/svg/svg_path_data.h"

#include <cmath>

namespace qlx {
namespace {

// The ellipse is never rotated. The last flag is 1 for clockwise on screen, where y points down,
// and 0 for a reversed arc.
void writeArc(SvgElementWriter& svg, const VectorArc& arc, std::string_view largeFlag, VectorPoint to) {
    svg.raw(" A").number(arc.rx).raw(',').number(arc.ry).raw(" 0 ").raw(largeFlag);
    svg.raw(arc.reversed ? " 0 " : " 1 ").point(to);
}

/// An arc whose ends meet draws nothing in SVG, so a whole ellipse goes through the opposite point.
void writeWholeEllipse(SvgElementWriter& svg, const VectorEdge& edge) {
    constexpr double kLeastRadius = 0.005;
    const VectorPoint centre = edge.arc->centre;
    // A start this close to the centre means an ellipse without extent, which is left out.
    if (std::abs(centre.x - edge.start.x) <= kLeastRadius && std::abs(centre.y - edge.start.y) <= kLeastRadius) return;
    // The start is mirrored in the centre: with centre (50, 50) and start (80, 50), the first half
    // runs to (20, 50) and the second back to the end.
    writeArc(svg, *edge.arc, "0 ", {2 * centre.x - edge.start.x, 2 * centre.y - edge.start.y});
    writeArc(svg, *edge.arc, "0 ", edge.end);
}

void writeEdge(SvgElementWriter& svg, const VectorEdge& edge) {
    // Ends that coincide once written leave nothing to draw for a line or a small arc. Only a
    // large arc stands for the whole ellipse.
    if (sameWhenWritten(edge.start, edge.end)) {
        if (edge.arc && edge.arc->large) writeWholeEllipse(svg, edge);
    } else if (edge.arc) {
        writeArc(svg, *edge.arc, edge.arc->large ? "1" : "0", edge.end);
    } else {
        svg.raw(" L").point(edge.end);
    }
}

}  // namespace

void writeOutlineData(SvgElementWriter& svg, std::span<const VectorEdge> edges, bool closed) {
    svg.beginValue("d");
    const VectorEdge* previous = nullptr;
    for (const VectorEdge& edge : edges) {
        if (!previous || !edge.continues(*previous)) svg.raw(previous ? " M" : "M").point(edge.start);
        writeEdge(svg, edge);
        previous = &edge;
    }
    if (closed) svg.raw(" Z");
    svg.endValue();
}

void writeRoundedRectData(SvgElementWriter& svg, const VectorBox& box, const CornerRadii& radii) {
    const auto sideAndCorner = [&](VectorPoint sideEnd, int radius, VectorPoint cornerEnd) {
        svg.raw(" L").point(sideEnd);
        if (radius > 0) svg.raw(" A").integer(radius).raw(',').integer(radius).raw(" 0 0 1 ").point(cornerEnd);
    };
    const auto [left, top, right, bottom] = box;
    const auto [r0, r1, r2, r3] = radii;
    // Starts above the bottom left corner and runs clockwise. Where a radius is 0, the side
    // already ends in the corner and no arc follows.
    svg.beginValue("d").raw('M').point({left, bottom - r3});
    sideAndCorner({left, top + r0}, r0, {left + r0, top});
    sideAndCorner({right - r1, top}, r1, {right, top + r1});
    sideAndCorner({right, bottom - r2}, r2, {right - r2, bottom});
    sideAndCorner({left + r3, bottom}, r3, {left, bottom - r3});
    svg.endValue();
}

}  // namespace qlx
