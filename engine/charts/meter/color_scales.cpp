// The colour scales of both meters: a band along the dial's arc, and one along the linear meter's body.
#include <algorithm>
#include <cmath>

#include "engine/base/degrees.h"
#include "engine/charts/meter/angular_meter_impl.h"
#include "engine/charts/meter/linear_meter_impl.h"

namespace qlx {
namespace {

constexpr double kSegmentDegrees = 10;
constexpr double kSameAngle = 0.00001;
constexpr double kMaxBandCoord = 4194303;

// The comparison is exact, so a position or width that happens to equal `kUnset` also takes the
// fallback.
double orUnset(double value, double fallback) {
    return value == kUnset ? fallback : value;
}

}  // namespace

// Widths are added to the radii, so a negative one puts the band inside them: position 100 with
// width -10 covers 90 to 100. An unset end repeats the start, which gives a band of even width.
// The four radii are then held between 0 and the farthest radius.
void AngularMeterImpl::AngularColorScale::paint(DrawArea* area) {
    if (!area) return;
    const double radius = meter_.radius();
    const double r1 = orUnset(band_.startPos, radius);
    const double w1 = orUnset(band_.startWidth, meter_.majorTickLength());
    const double r2 = orUnset(band_.endPos, r1);
    const double d = meter_.farthestRadius();
    const auto clampRadius = [d](double r) { return std::clamp(r, 0.0, d); };
    const double in1 = clampRadius(r1);
    const double out1 = clampRadius(r1 + w1);
    const double in2 = clampRadius(r2);
    const double out2 = clampRadius(r2 + orUnset(band_.endWidth, w1));

    const double a1 = meter_.valueToCoor(firstValue());
    const double a2 = meter_.valueToCoor(lastValue());
    // A stop far outside the scale, or an infinite one, would need endless segments.
    if (!std::isfinite(a1) || !std::isfinite(a2) || std::abs(a1 - a2) < kSameAngle) return;
    // The gradient of the surface is built over the whole sweep; beyond the segments that a band may have it is no
    // band of a dial any more.
    if (std::abs(a2 - a1) > kSegmentDegrees * kMaxDialSegments) return;
    // A negative width makes the "in" radius the larger one, so the gradient's limits are taken
    // over all four radii. A maximum of 0 means that the band has shrunk to the centre.
    const double rmin = std::min({in1, out1, in2, out2});
    const double rmax = std::max({in1, out1, in2, out2});
    if (rmax == 0) return;
    const double cx = meter_.centerX();
    const double cy = meter_.centerY();
    const Color fill = area->angleGradientColor(cx, cy, a1, a2, rmin, rmax, surfaceStops());

    // A sweep of 95 degrees gives 10 segments; one of -95 gives 9, since the ceiling of -9.5 is -9
    // before the sign is dropped.
    const int n = std::clamp(std::abs(ceilToInt((a2 - a1) / kSegmentDegrees)), 1, kMaxDialSegments);
    std::vector<double> edge;
    edge.reserve(2 * static_cast<std::size_t>(n + 3));
    const auto appendEdge = [&](double from, double to, int i) {
        const double a = a1 + (a2 - a1) * i / n;
        const double r = from + (to - from) * i / n;
        edge.push_back(cx + r * sinDeg(a));
        edge.push_back(cy - r * cosDeg(a));
    };
    // The steps run one past each end, extrapolating angle and radius: for 0 to 90 degrees n is 9
    // and the points lie at -10 to 100, n + 3 in all.
    for (int i = -1; i <= n + 1; ++i) appendEdge(in1, in2, i);
    std::vector<double> outline;
    const DoubleArray inner = area->splinePoints(edge, true);
    outline.assign(inner.begin(), inner.end());
    edge.clear();
    // The outer edge is walked backwards, so that the joined outline goes round the band instead
    // of crossing itself.
    for (int i = n + 1; i >= -1; --i) appendEdge(out1, out2, i);
    const DoubleArray outer = area->splinePoints(edge, true);
    outline.insert(outline.end(), outer.begin(), outer.end());
    area->polygon(DoubleArray(outline), edgeFor(fill), fill);
}

void LinearMeterImpl::LinearColorScale::paint(DrawArea* area) {
    if (!area) return;
    // Equal first and last stops leave no length to spread the colours over.
    if (!(firstValue() != lastValue()) || !std::isfinite(firstValue()) || !std::isfinite(lastValue())) return;
    const bool horizontal = meter_.isHorizontal();
    const double p1 = orUnset(band_.startPos, horizontal ? meter_.getMeterTopY() : meter_.getMeterLeftX());
    const double w1 = orUnset(band_.startWidth, meter_.thickness());
    const double p2 = orUnset(band_.endPos, p1);
    const auto clampCoord = [](double v) { return std::clamp(v, -kMaxBandCoord, kMaxBandCoord); };
    const double a1 = clampCoord(p1);
    const double b1 = clampCoord(p1 + w1);
    const double a2 = clampCoord(p2);
    const double b2 = clampCoord(p2 + orUnset(band_.endWidth, w1));

    const double u1 = meter_.valueToCoor(firstValue());
    const double u2 = meter_.valueToCoor(lastValue());
    // Finite stops can still map to no finite coordinate, for instance when both limits of the
    // scale are equal and the division has no span.
    if (!std::isfinite(u1) || !std::isfinite(u2)) return;
    const int c1 = roundToInt(u1);
    const int c2 = roundToInt(u2);
    const std::vector<int> stops = surfaceStops();
    const Color fill = horizontal ? area->linearGradientColor(c1, 0, c2, 0, stops, false)
                                  : area->linearGradientColor(0, c1, 0, c2, stops, false);
    // The corners go round the band: both sides at the first stop, then both at the last in
    // reverse order. A vertical meter swaps the roles of the two lists.
    const std::vector<double> along{u1, u1, u2, u2};
    const std::vector<double> across{a1, b1, b2, a2};
    if (horizontal) {
        area->polygon(DoubleArray(along), DoubleArray(across), edgeFor(fill), fill);
    } else {
        area->polygon(DoubleArray(across), DoubleArray(along), edgeFor(fill), fill);
    }
}

}  // namespace qlx
