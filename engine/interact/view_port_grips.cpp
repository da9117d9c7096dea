/*
 * Finds which part of a viewport lies under the mouse and works out the span that dragging an edge
 * leaves. hitTestViewPort weighs the zones that the settings offer, and partOfZone splits a zone
 * code into one part per dimension. dragEdge moves one end of a span and records which end stayed
 * put; followRatio relies on that anchor when it fits two spans to a common ratio. The hit test
 * works in pixels, the dragging in fractions of 0 to 1, and nothing is stored between calls.
 */
#include "engine/interact/view_port_grips.h"

#include <cmath>

#include "engine/base/alignment.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

double positionOf(ViewSpan span, SpanPart part) {
    return part == SpanPart::start ? span.start : part == SpanPart::end ? span.end() : span.start + span.size / 2;
}

bool isCorner(int zone) {
    return !isCenterAlignment(zone) && !isMiddleAlignment(zone);
}

// An edge or corner needs a zoom direction that covers the dimensions it resizes: a horizontal one
// offers the left edge but no corner, which would also change the height.
bool isOffered(int zone, const GripSettings& settings) {
    if (zone == kCenter) return settings.inside;
    return settings.border && std::ranges::all_of(kViewDimensions, [&](ViewDimension d) {
               return partOfZone(zone, d) == SpanPart::middle || directionCovers(settings.zoomDirection, d);
           });
}

bool zoneContains(int zone, const ViewRect& rect, const ViewPoint& pixel, const GripSettings& settings) {
    const auto isAt = [&](ViewDimension d) {
        const SpanPart part = partOfZone(zone, d);
        if (part == SpanPart::middle) return liesBetween(pixel[d], rect[d].start, rect[d].end());
        return std::abs(pixel[d] - positionOf(rect[d], part)) <= std::abs(settings.margin);
    };
    // A corner whose arms would be shorter than the margin is a plain square around its point.
    if (!isCorner(zone) || settings.margin > settings.cornerMargin) return isAt(kAcross) && isAt(kDown);

    // The grip of a corner is an L along the two edges that meet there.
    const auto isOnArm = [&](ViewDimension d) {
        const double corner = positionOf(rect[d], partOfZone(zone, d));
        const double middle = positionOf(rect[d], SpanPart::middle);
        // Gives 1 at a start, -1 at an end and 0 for an empty span. For an end at 100 with margins
        // 5 and 20, the arm runs from 105 to 80, so the bounds may come in descending order.
        const int inward = (middle > corner) - (middle < corner);
        return liesBetween(pixel[d], corner - inward * settings.margin, corner + inward * settings.cornerMargin);
    };
    return (isAt(kAcross) && isOnArm(kDown)) || (isAt(kDown) && isOnArm(kAcross));
}

}  // namespace

SpanPart partOfZone(int zone, ViewDimension dimension) {
    if (dimension == kAcross ? isLeftAlignment(zone) : isTopAlignment(zone)) return SpanPart::start;
    if (dimension == kAcross ? isRightAlignment(zone) : isBottomAlignment(zone)) return SpanPart::end;
    return SpanPart::middle;
}

int hitTestViewPort(const ViewRect& rect, const ViewPoint& pixel, const GripSettings& settings) {
    int nearest = kNoZone;
    double nearestDistance = HUGE_VAL;
    for (const int zone : {kCenter, kLeft, kRight, kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
        if (!isOffered(zone, settings) || !zoneContains(zone, rect, pixel, settings)) continue;
        const double dx = pixel[kAcross] - positionOf(rect[kAcross], partOfZone(zone, kAcross));
        const double dy = pixel[kDown] - positionOf(rect[kDown], partOfZone(zone, kDown));
        // Zones overlap near the border. On a square of 0 to 100, the pixel (3, 50) is 47 from the
        // centre but 3 from the left edge, which wins. A tie keeps the zone listed first.
        if (const double distance = dx * dx + dy * dy; distance < nearestDistance) {
            nearest = zone;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void AnchoredSpan::resize(double size) {
    switch (anchor) {
        case SpanPart::start: span.start = std::min(span.start, 1 - size); break;
        case SpanPart::end: span.start = std::max(span.end() - size, 0.0); break;
        case SpanPart::middle: span.start = boundBetween(span.start - (size - span.size) / 2, 0, 1 - size); break;
    }
    span.size = size;
}

// Dragging the start of 0.2 to 0.5 by 0.4 passes the end by 0.1, which gives 0.5 to 0.6, now
// anchored at its start. Without room beyond the other end, the span stops at the smallest size.
AnchoredSpan dragEdge(ViewSpan span, SpanPart edge, double offset, double smallestSize) {
    const auto endingAt = [&](double end, double wantedStart) {
        const double start = boundBetween(wantedStart, 0, end - smallestSize);
        return AnchoredSpan{{start, end - start}, SpanPart::end};
    };
    const auto startingAt = [&](double start, double wantedSize) {
        return AnchoredSpan{{start, boundBetween(wantedSize, smallestSize, 1 - start)}, SpanPart::start};
    };
    if (edge == SpanPart::start) {
        const bool turnsOver = offset > span.size && span.end() + smallestSize <= 1;
        return turnsOver ? startingAt(span.end(), offset - span.size) : endingAt(span.end(), span.start + offset);
    }
    const bool turnsOver = offset + span.size < 0 && smallestSize <= span.start;
    return turnsOver ? endingAt(span.start, span.end() + offset) : startingAt(span.start, span.size + offset);
}

void followRatio(std::array<AnchoredSpan, 2>& spans, ViewDimension leader, double ratio, double smallestFollower) {
    const ViewDimension follower = otherDimension(leader);
    const double wanted = sizeAtRatio(follower, spans[leader].span.size, ratio);
    const double size = boundBetween(wanted, smallestFollower, 1);
    spans[follower].resize(size);
    // At a ratio of 2, a leading height of 0.8 wants a width of 1.6; that is cut to 1, so the
    // height drops to 0.5.
    if (size != wanted) spans[leader].resize(sizeAtRatio(leader, size, ratio));
}

}  // namespace qlx
