#include "engine/vector/pdf/pdf_path.h"

#include <algorithm>
#include <cmath>

#include "engine/base/degrees.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

constexpr std::string_view kButtCaps = "0 J";

/// Arcs are cut into pieces of this many degrees. The last piece takes what is left once that is below `kLongestPiece`.
constexpr double kArcPiece = 30;
constexpr double kLongestPiece = 35;

/// One cubic curve along the `sweep` degrees from `start`, walked as the arc is.
void writeArcPiece(PdfBuffer& path, const VectorArc& arc, double start, double sweep) {
    const double half = toRadians(sweep / 2);
    const double cosHalf = std::cos(half);
    const double sinHalf = std::sin(half);
    const double middle = toRadians(start + sweep / 2);
    const double u = std::cos(middle);
    const double v = std::sin(middle);
    // A point of the unit circle's frame that is turned to the piece's middle: outward, and onward along the arc.
    const auto write = [&](double outward, double onward) {
        const double clockwise = arc.reversed ? -onward : onward;
        path.point({arc.centre.x + arc.rx * (outward * v + clockwise * u),
                    arc.centre.y - arc.ry * (outward * u - clockwise * v)});
    };
    const double controlOutward = (4 - cosHalf) / 3;
    const double controlOnward = (1 - cosHalf) * (3 - cosHalf) / (3 * sinHalf);
    write(controlOutward, -controlOnward);
    write(controlOutward, controlOnward);
    write(cosHalf, sinHalf);
    path.word("c");
}

void writeArc(PdfBuffer& path, const VectorArc& arc, VectorPoint end) {
    const double start = normalizeDegrees(arc.startAngle);
    const double sweep = normalizeDegrees(normalizeDegrees(arc.endAngle) - start);
    if (std::isnan(sweep)) return;
    if (sweep == 0 || (arc.rx == 0 && arc.ry == 0)) {
        path.point(end).word("l");
        return;
    }
    const int last = std::max(floorToInt((sweep - kLongestPiece) / kArcPiece) + 1, 0);
    for (int step = 0; step <= last; ++step) {
        const int piece = arc.reversed ? last - step : step;
        const double done = piece * kArcPiece;
        writeArcPiece(path, arc, start + done, piece == last ? sweep - done : kArcPiece);
    }
}

void moveApart(double& from, double& to) {
    const double outward = to >= from ? kHalfPixel : -kHalfPixel;
    from -= outward;
    to += outward;
}

}  // namespace

void writeOutlinePath(PdfBuffer& path, std::span<const VectorEdge> edges, bool closed) {
    path.word(kButtCaps);
    const VectorEdge* previous = nullptr;
    for (const VectorEdge& edge : edges) {
        if (!previous || !edge.continues(*previous)) path.point(edge.start).word("m");
        if (edge.arc) {
            writeArc(path, *edge.arc, edge.end);
        } else if (!sameWhenWritten(edge.start, edge.end)) {
            path.point(edge.end).word("l");
        }
        previous = &edge;
    }
    if (closed) path.word("h");
}

void writeRoundedRectPath(PdfBuffer& path, const VectorBox& box, const CornerRadii& radii) {
    // A shape takes pixel numbers and runs through the pixels' centres.
    VectorShape outline;
    outline.addRoundedRect(
        {box.left - kHalfPixel, box.top - kHalfPixel, box.right - kHalfPixel, box.bottom - kHalfPixel}, radii,
        EdgeColors::all(kTransparent), {});
    writeOutlinePath(path, outline.edges(), true);
}

void writeLinePath(PdfBuffer& path, VectorPoint from, VectorPoint to, int width) {
    // A thick line along an axis ends with its last pixel, which a projecting cap would overshoot.
    if (width > 1 && (from.y == to.y || from.x == to.x)) {
        if (from.y == to.y) {
            moveApart(from.x, to.x);
        } else {
            moveApart(from.y, to.y);
        }
        path.word(kButtCaps);
    }
    const VectorPoint ends[] = {from, to};
    writePolylinePath(path, ends, false, width);
}

void writePolylinePath(PdfBuffer& path, std::span<const VectorPoint> points, bool closed, int width) {
    // The width comes first: between a path's first point and the operator that paints it, a page may hold only
    // operators that build or clip the path, and a reader may refuse a change of the line width there.
    path.integer(std::max(width, 0)).word("w").point(points.front()).word("m");
    for (const VectorPoint& point : points.subspan(1)) path.point(point).word("l");
    if (closed) path.word("h");
}

void writeClipBox(PdfBuffer& content, const VectorBox& box) {
    // An inverted box lets nothing through, but "re" would turn it round.
    content.number(box.left).number(-box.bottom).number(std::max(box.width(), 0.0)).number(std::max(box.height(), 0.0));
    content.word("re W n");
}

}  // namespace qlx
