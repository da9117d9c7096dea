/*
 * Turns a piece of a disc into a closed outline of arc and chord, and draws a wide border as the
 * band between two such outlines. `paintSegment` chooses the steps, `grown` works out the second
 * segment, and `paintOutlines` commits one shape before the next reuses it.
 */
#include "engine/draw/surface/circular_segment.h"

#include <cmath>
#include <initializer_list>
#include <optional>

#include "engine/base/degrees.h"
#include "engine/draw/list/meta_shape.h"

namespace qlx {
namespace {

void addOutline(MetaShape& shape, const CircularSegment& segment, Color color) {
    constexpr double kLevelTolerance = 0.001;
    const auto& [circle, sweep] = segment;
    if (circle.rx <= 0) return;
    const ShapePoint start = circle.offsetBy(circle.rx * sinDeg(sweep.start), circle.rx * cosDeg(sweep.start));
    ShapePoint end = circle.offsetBy(circle.rx * sinDeg(sweep.end), circle.rx * cosDeg(sweep.end));
    // Ends that are level but for rounding in the sine and cosine are made exactly level, so the
    // chord does not tilt.
    if (std::abs(end.y - start.y) < kLevelTolerance) end.y = start.y;
    circle.addArc(shape, sweep, start, end, color, false);
    addExactLine(shape, end, start, color);
}

/// One segment, or the band between two.
void paintOutlines(MetaShape& shape, std::initializer_list<CircularSegment> segments, Color edge, Color fill) {
    shape.reset();
    for (const CircularSegment& segment : segments) addOutline(shape, segment, edge);
    shape.commit(fill, false, false);
}

/// The segment whose arc and chord lie `distance` outside those of the given one; none when it shrinks to nothing.
std::optional<CircularSegment> grown(const CircularSegment& segment, int distance) {
    constexpr double kNearlyOne = 0.999999;
    const auto& [circle, sweep] = segment;
    const double radius = circle.rx + distance;
    if (radius <= 0) return std::nullopt;

    // Adding 360 takes care of a sweep through zero: from 350 to 20 is 30 degrees, half of it 15.
    const double halfSpan = std::fmod(sweep.end - sweep.start + 360, 360) * 0.5;
    // The chord lies rx * cos(halfSpan) from the centre and moves the opposite way to the arc. A
    // radius of 100 and a half span of 60, grown by 10, give (50 - 10) / 110, which is about 68.7
    // degrees.
    double cosine = (cosDeg(halfSpan) * circle.rx - distance) / radius;
    if (std::abs(cosine) >= 1) {
        if (distance < 0) return std::nullopt;
        // Keeps the half span just short of 0 or 180 degrees when the moved chord would no longer
        // cut the circle.
        cosine = std::copysign(kNearlyOne, cosine);
    }
    const double newHalfSpan = toDegrees(std::acos(cosine));
    return CircularSegment{
        circle.withRadii(radius, radius),
        {normalizeDegrees(sweep.start + halfSpan - newHalfSpan), normalizeDegrees(sweep.end - halfSpan + newHalfSpan)}};
}

}  // namespace

void paintSegment(MetaShape& shape, const CircularSegment& segment, const SegmentStyle& style) {
    const int width = style.outwardWidth;
    if (std::abs(width) <= 1) {
        paintOutlines(shape, {segment}, width == 0 ? style.fill : style.edge, style.fill);
        return;
    }

    // Under an opaque inward border the fill waits until the smaller segment is known.
    const bool borderHidesFill = width < 0 && style.edgeIsOpaque;
    if (!borderHidesFill) paintOutlines(shape, {segment}, kTransparent, style.fill);
    // The band's two outlines add a pixel to the distance between them.
    const std::optional<CircularSegment> other = grown(segment, width < 0 ? width + 1 : width - 1);
    if (!other) {
        // No room is left inside the border, so it takes the whole segment.
        paintOutlines(shape, {segment}, style.edge, style.edge);
        return;
    }
    if (borderHidesFill) paintOutlines(shape, {*other}, kTransparent, style.fill);
    paintOutlines(shape, {segment, *other}, style.edge, style.edge);
}

}  // namespace qlx
