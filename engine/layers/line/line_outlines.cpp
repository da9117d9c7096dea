/*
 * Turns pieces of a line into closed polygons. On a flat line a piece is widened by a half width
 * to both sides; on a line with depth it is swept along the depth vector. The functions share no
 * state. The two that take a joint first settle short, straight or folded pieces, then pass the
 * remaining shapes to the general construction.
 */
#include "engine/layers/line/line_outlines.h"

#include <algorithm>
#include <array>

namespace qlx {
namespace {

/// A half segment with a cap beyond `at`.
LineOutline cappedOutline(LinePos at, LinePos end, double halfWidth) {
    // A half that fits inside its own cap gives no outline. Otherwise `at` (0, 0), `end` (10, 0)
    // and a half width of 2 give the rectangle from x = -2 to 10 and y = -2 to 2.
    if ((end - at).length() <= halfWidth) return {};
    const LinePos along = (end - at).unit() * halfWidth;
    const LinePos side = along.normal();
    return {at - along + side, at - along - side, end - side, end + side};
}

LineOutline mitredOutline(const LineJoint& joint, double halfWidth) {
    constexpr double kMitreLimit = 0.7;  // the cosine of half a turn of about 91 degrees
    const LinePos incoming = joint.at - joint.before;
    const LinePos outgoing = joint.after - joint.at;
    const LinePos in = incoming.unit();
    const LinePos out = outgoing.unit();
    // The bisector lies half the turn away from `in`, so a right angle has a cosine of about 0.707
    // and is still mitred. The caller has excluded a fold back, where the sum vanishes and the
    // cosine is no divisor.
    const LinePos bisector = (in + out).unit();
    const double cosine = bisector.dot(in);
    const double sine = std::abs(in.cross(bisector));

    const double outerSign = in.cross(bisector) < 0 ? -1 : 1;
    const LinePos inSide = in.normal() * (outerSign * halfWidth);
    const LinePos outSide = out.normal() * (outerSign * halfWidth);
    const LinePos outward = bisector.normal() * outerSign;
    const double mitre = halfWidth / std::abs(cosine);

    LineOutline outline{joint.before + inSide};
    if (cosine >= kMitreLimit) {
        outline.push_back(joint.at + outward * mitre);
    } else {
        // The corner is bevelled where the two edges end, `halfWidth` from the point, so that it stays as close to
        // the line as the edges themselves.
        outline.insert(outline.end(), {joint.at + inSide, joint.at + outSide});
    }
    // The inner corner lies `sine * mitre` back along both halves and must not pass the end of the
    // shorter one. With a turn of 120 degrees and a half width of 5, the mitre of 10 reaches 8.66
    // back; a half of 6 pulls it in to 6.93.
    const double shorterHalf = std::min(incoming.length(), outgoing.length());
    const double innerReach = shorterHalf < sine * mitre ? shorterHalf / sine : mitre;
    outline.insert(outline.end(), {joint.after + outSide, joint.after - outSide, joint.at - outward * innerReach,
                                   joint.before - inSide});
    return outline;
}

double cityBlockDistance(LinePos a, LinePos b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

LineOutline sweptStraightJoint(const LineJoint& joint, LinePos depth) {
    const double firstHalf = cityBlockDistance(joint.before, joint.at);
    const double secondHalf = cityBlockDistance(joint.at, joint.after);
    // `at` lies between the ends, so both halves form one straight piece. Otherwise the line
    // doubles back and the longer half covers the shorter.
    if (std::max(firstHalf, secondHalf) <= cityBlockDistance(joint.before, joint.after)) {
        return sweptOutline(joint.before, joint.after, depth);
    }
    return firstHalf < secondHalf ? sweptOutline(joint.at, joint.after, depth)
                                  : sweptOutline(joint.before, joint.at, depth);
}

/// Where a polyline meets a line along the depth: the frontmost and the backmost place.
struct DepthExtent {
    LinePos front;
    LinePos back;
};

/// The extent of those segments that cross the strip along `depth` between two offsets, at the first of them. An
/// offset is the cross product with `depth`; no point lies strictly inside the strip, and some segment crosses it.
DepthExtent extentAt(std::span<const LinePos> points, LinePos depth, double offset, double otherOffset) {
    DepthExtent extent;
    bool found = false;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double from = points[i].cross(depth);
        const double to = points[i + 1].cross(depth);
        // Passing this test means spanning the whole strip. A segment parallel to `depth` has
        // equal offsets and is dropped here, which keeps the divisor below from being zero.
        if (std::min(from, to) > std::min(offset, otherOffset) || std::max(from, to) < std::max(offset, otherOffset)) {
            continue;
        }
        const double t = (offset - from) / (to - from);
        const LinePos at = points[i] * (1 - t) + points[i + 1] * t;
        if (!found || at.dot(depth) < extent.front.dot(depth)) extent.front = at;
        if (!found || at.dot(depth) > extent.back.dot(depth)) extent.back = at;
        found = true;
    }
    return extent;
}

}  // namespace

LineOutline jointOutline(const LineJoint& joint, double halfWidth) {
    constexpr double kFoldedBack = 1e-10;
    const LinePos incoming = joint.at - joint.before;
    const LinePos outgoing = joint.after - joint.at;
    if (incoming.length() <= halfWidth) return cappedOutline(joint.at, joint.after, halfWidth);
    if (outgoing.length() <= halfWidth) return cappedOutline(joint.at, joint.before, halfWidth);
    // The directions cancel out, which leaves no bisector to mitre along. The longer half covers
    // the other one.
    if ((incoming.unit() + outgoing.unit()).length() <= kFoldedBack) {
        return cappedOutline(joint.at, incoming.length() > outgoing.length() ? joint.before : joint.after, halfWidth);
    }
    return mitredOutline(joint, halfWidth);
}

LineOutline bandOutline(std::span<const LinePos> points, double halfWidth) {
    LineOutline outline(2 * points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // An end point has one neighbour, and the zero vector leaves the direction to that one.
        // The two sides fill the outline from both ends: with three points, indices 0 and 5 are a
        // pair.
        const LinePos in = i > 0 ? (points[i] - points[i - 1]).unit() : LinePos();
        const LinePos out = i + 1 < points.size() ? (points[i + 1] - points[i]).unit() : LinePos();
        const LinePos side = (in + out).unit().normal() * halfWidth;
        outline[i] = points[i] + side;
        outline[outline.size() - 1 - i] = points[i] - side;
    }
    return outline;
}

LineOutline sweptOutline(LinePos start, LinePos end, LinePos depth) {
    return {start, end, end + depth, start + depth};
}

LineOutline sweptOutline(const LineJoint& joint, LinePos depth) {
    const auto& [before, at, after] = joint;
    if ((at - before).cross(after - at) == 0) return sweptStraightJoint(joint, depth);
    // The halves lie on opposite sides of the depth direction, so their swept areas overlap and
    // the plain hexagon below would cross itself.
    const bool turnsOver = (at - before).cross(depth) * (after - at).cross(depth) < 0;
    if (turnsOver) return sweptOutline(std::array{before, at, after}, depth);
    return {before, at, after, after + depth, at + depth, before + depth};
}

LineOutline sweptOutline(std::span<const LinePos> points, LinePos depth) {
    std::vector<double> offsets;
    for (const LinePos point : points) offsets.push_back(point.cross(depth));
    std::ranges::sort(offsets);
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());

    // Strip by strip, out along the front of the area and home along its back.
    LineOutline outline;
    LineOutline back;
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        // An offset is looked up once for each strip beside it, because the extent can jump there.
        // For (0, 0), (10, 0), (5, 5) and depth (0, -8), the front at x = 5 is (5, 5) seen from
        // the right strip and (5, 0) from the left.
        for (const DepthExtent& extent : {extentAt(points, depth, offsets[i], offsets[i + 1]),
                                          extentAt(points, depth, offsets[i + 1], offsets[i])}) {
            outline.push_back(extent.front);
            back.push_back(extent.back + depth);
        }
    }
    outline.insert(outline.end(), back.rbegin(), back.rend());
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    return outline;
}

}  // namespace qlx
