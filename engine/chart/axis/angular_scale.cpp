/*
 * Turns values into directions on a circle and back, and traces the stretch of a polygon between
 * two values. polygonArc first wraps both ends into the limits and gives up if either has no
 * angle. It then walks the ascending spokes by index and has pointOnPolygon place each point in
 * the direction that angleOf gives. The spokes must be sorted, because they are looked up by
 * binary search.
 */
#include "engine/chart/axis/angular_scale.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/degrees.h"
#include "engine/chart/scale/scale_mapping.h"

namespace qlx {
namespace {

/// The index of the first spoke that is not below `value`; the count when there is none.
std::size_t nextSpoke(std::span<const double> spokes, double value) {
    return static_cast<std::size_t>(std::ranges::lower_bound(spokes, value) - spokes.begin());
}

bool isSpoke(std::span<const double> spokes, double value) {
    return std::ranges::binary_search(spokes, value);
}

/// Where the direction of `value` meets the polygon; nowhere between spokes that are over half a turn apart.
std::optional<PolarPoint> pointOnPolygon(const AngularScale& scale, std::span<const double> spokes, double value) {
    const double angle = scale.angleOf(value);
    if (isSpoke(spokes, value)) return polarPoint(0, 0, 1, angle);

    // Both lookups wrap round: a value above the last spoke lies between the last one and the
    // first.
    const std::size_t index = nextSpoke(spokes, value);
    const double next = scale.angleOf(spokes[index % spokes.size()]);
    const double previous = scale.angleOf(spokes[(index + spokes.size() - 1) % spokes.size()]);
    const auto turnToNext = [&](double from) {
        return normalizeDegrees(scale.isReversed() ? from - next : next - from);
    };
    const double gap = turnToNext(previous);
    // Written as a negated comparison so that a NaN gap is refused too.
    if (!(gap <= kFullTurn / 2)) return std::nullopt;
    // The edge is a chord of the unit circle, nearest to the centre halfway. With a gap of 90
    // degrees the distance there is cos 45 / cos 0, about 0.707, and it rises to 1 at either
    // spoke.
    const double distance = std::cos(toRadians(gap / 2)) / std::cos(toRadians(gap / 2 - turnToNext(angle)));
    return polarPoint(0, 0, distance, angle);
}

}  // namespace

double AngularScale::angleOf(double value) const {
    const double fraction = ScaleMapping::halvesEnds({minValue, maxValue})
                                ? ScaleMapping::linear({minValue, maxValue}).toRelative(value)
                                : (value - minValue) / (maxValue - minValue);
    const double turn = fraction * kFullTurn;
    return normalizeDegrees(counterClockwise ? startAngle - turn : startAngle + turn);
}

double AngularScale::valueAt(double angle) const {
    const double turn = normalizeDegrees(counterClockwise ? startAngle - angle : angle - startAngle);
    if (ScaleMapping::halvesEnds({minValue, maxValue}))
        return ScaleMapping::linear({minValue, maxValue}).fromRelative(turn / kFullTurn);
    return minValue + (maxValue - minValue) * turn / kFullTurn;
}

double AngularScale::wrap(double value) const {
    const double low = std::min(minValue, maxValue);
    const double high = std::max(minValue, maxValue);
    if (value >= low && value <= high) return value;
    // fmod keeps the sign of its first argument. With limits 0 and 360, -30 leaves -30 and becomes
    // 330, while 370 becomes 10.
    const double rest = std::fmod(value - low, high - low);
    return rest < 0 ? low + rest + (high - low) : low + rest;
}

std::vector<PolarPoint> polygonArc(const AngularScale& scale, std::span<const double> spokes, double startValue,
                                   double endValue) {
    const double start = scale.wrap(startValue);
    const double end = scale.wrap(endValue);
    if (std::isnan(scale.angleOf(start)) || std::isnan(scale.angleOf(end))) return {};

    std::vector<PolarPoint> arc;
    const auto add = [&](double value) {
        if (const std::optional<PolarPoint> point = pointOnPolygon(scale, spokes, value)) arc.push_back(*point);
    };
    if (!isSpoke(spokes, start)) add(start);
    // With spokes 0, 90, 180, 270, a start of 200 and an end of 100, i runs from 3 to 5 and adds
    // 270, 0 and 90 between the two ends.
    const std::size_t stop = nextSpoke(spokes, end) + (end < start ? spokes.size() : 0);
    for (std::size_t i = nextSpoke(spokes, start); i < stop; ++i) add(spokes[i % spokes.size()]);
    add(end);
    return arc;
}

}  // namespace qlx
