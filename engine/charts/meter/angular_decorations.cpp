// The dial's face: rings, ring sectors, zones, scale backgrounds, the glare and the relative gradients.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/degrees.h"
#include "engine/charts/meter/angular_meter_impl.h"

namespace qlx {
namespace {

constexpr int kDecorationZOrder = 4095;
constexpr int kTwoStopSteps = 256;
constexpr int kMinGradientSteps = 256;
constexpr int kMaxGradientSteps = 4096;
constexpr Color kWhite = 0xFFFFFF;
// The top byte of a colour is its transparency: the glare uses 0 for opaque and 255 for invisible.
constexpr int kOpaqueShift = 24;

Color edgeOrFill(Color edge, Color fill) {
    // Only the default edge turns into the fill colour; an explicit kTransparent edge stays
    // transparent.
    return edge == kDefaultColor ? fill : edge;
}

/// The degrees of an angle that a library function computed: with the exact pi, so that acos(-1) is 180.
double degreesOf(double radians) {
    return radians * 180 / std::numbers::pi;
}

struct Point {
    double x, y;
};

Point onDial(double cx, double cy, double r, double a) {
    // Angle 0 points up and angles grow clockwise, with y growing downwards: 90 gives (cx + r,
    // cy).
    return {cx + r * sinDeg(a), cy - r * cosDeg(a)};
}

/// The screen angle of `p` seen from `z`.
double angleFrom(Point z, Point p) {
    // Undoes onDial, but only within -180 to 180, so an arc across the straight-down direction
    // needs its angles unwrapped by the caller.
    return degreesOf(std::atan2(p.x - z.x, z.y - p.y));
}

}  // namespace

// ---- Adding

void AngularMeterImpl::addRing(int startRadius, int endRadius, Color fillColor, Color edgeColor) {
    addDrawObj(std::make_unique<MeterRing>(*this, startRadius, endRadius, fillColor, edgeOrFill(edgeColor, fillColor)))
        ->setZOrder(kDecorationZOrder);
}

void AngularMeterImpl::addRingSector(int startRadius, int endRadius, double a1, double a2, Color fillColor,
                                     Color edgeColor) {
    addDrawObj(std::make_unique<MeterRingSector>(*this, startRadius, endRadius, a1, a2, fillColor,
                                                 edgeOrFill(edgeColor, fillColor)))
        ->setZOrder(kDecorationZOrder);
}

void AngularMeterImpl::addZone(double startValue, double endValue, Color fillColor, Color edgeColor) {
    // The default band spans the major tick length from the scale radius. Both radii are fixed
    // now, while the values turn into angles at paint time, so a later change of scale moves the
    // zone round the dial but not in or out.
    addZone(startValue, endValue, radius_, satAdd(radius_, majorTickLength()), fillColor, edgeColor);
}

void AngularMeterImpl::addZone(double startValue, double endValue, int startRadius, int endRadius, Color fillColor,
                               Color edgeColor) {
    const Color edge = edgeColor == kTransparent || edgeColor == kDefaultColor ? fillColor : edgeColor;
    addDrawObj(std::make_unique<MeterZone>(*this, startValue, endValue, startRadius, endRadius, fillColor, edge))
        ->setZOrder(kDecorationZOrder);
}

void AngularMeterImpl::addScaleBackground(int bgRadius, Color fillColor, int edgeWidth, Color edgeColor,
                                          int scaleRadius, double startAngle, double endAngle) {
    const Color edge = edgeOrFill(edgeColor, fillColor);
    // Besides skipping what would be invisible, this keeps bgRadius above 0, which the division in
    // MeterCircleSegment::paint needs.
    if (bgRadius <= 0 || (fillColor == kTransparent && edge == fillColor)) return;
    addDrawObj(
        std::make_unique<MeterCircleSegment>(*this, MeterCircleSegment::Settings{scaleRadius, startAngle, endAngle,
                                                                                 bgRadius, fillColor, edgeWidth, edge}))
        ->setZOrder(kDecorationZOrder);
}

void AngularMeterImpl::addGlare(double radius, double span, double rotate, double glareRadius, double intensity) {
    // Only one glare is held, so a second call replaces the first. Its numbers are checked in
    // paintGlare, not here.
    glare_ = {intensity, radius, glareRadius, span, rotate};
}

// ---- Painting the decorations

void AngularMeterImpl::MeterRing::paint(DrawArea* area) {
    if (!area) return;
    const int cx = meter_.centerX();
    const int cy = meter_.centerY();
    area->ring(cx, cy, startRadius_, startRadius_, endRadius_, endRadius_, edge_, fill_);
}

void AngularMeterImpl::MeterRingSector::paint(DrawArea* area) {
    if (!area) return;
    area->ringSector(meter_.centerX(), meter_.centerY(), startRadius_, startRadius_, endRadius_, endRadius_, a1_, a2_,
                     edge_, fill_);
}

void AngularMeterImpl::MeterZone::paint(DrawArea* area) {
    if (!area) return;
    const double a1 = meter_.valueToCoor(startValue_);
    const double a2 = meter_.valueToCoor(endValue_);
    if (!std::isfinite(a1) || !std::isfinite(a2)) return;
    // Drawn twice on purpose: a translucent zone shows with the opacity of two layers.
    for (int pass = 0; pass < 2; ++pass) {
        area->ringSector(meter_.centerX(), meter_.centerY(), startRadius_, startRadius_, endRadius_, endRadius_,
                         std::min(a1, a2), std::max(a1, a2), edge_, fill_);
    }
}

void AngularMeterImpl::MeterCircleSegment::paint(DrawArea* area) {
    if (!area) return;
    const Settings& s = settings_;
    const double sr = s.scaleRadius == kUnset ? meter_.radius() : s.scaleRadius;
    double a1 = s.startAngle == NoValue ? meter_.startAngle() : s.startAngle;
    double a2 = s.endAngle == NoValue ? meter_.endAngle() : s.endAngle;
    if (!std::isfinite(a1) || !std::isfinite(a2)) return;
    const double d = s.bgRadius - sr;
    if (d != 0) {
        double span = std::fmod(a2 - a1, 360);
        if (span < 0) span += 360;
        // A wrapped span of 0 between different angles is a full turn, so 0 to 360 does not
        // collapse to nothing.
        if (span == 0 && a1 != a2) span = 360;
        const double h = span / 2;
        const double c = cosDeg(h);  // exact at multiples of 90
        // Widens the arc until the line joining its ends lies d beyond the line joining the
        // scale's ends, the same margin that the arc itself has. For a scale of radius 100 from
        // -90 to 90 on a background of 110, t is -10 / 110, acos gives 95.2 and e is 5.2, so the
        // arc runs from -95.2 to 95.2.
        const double t = (sr * c - d) / s.bgRadius;
        // Beyond 1 that line misses the background circle, as with bgRadius 40 on the same scale,
        // where t is 1.5. A full turn lands right on -1, so an inexact cosine could wrongly drop
        // it.
        if (std::abs(t) > 1) return;
        const double e = degreesOf(std::acos(t)) - h;
        a1 -= e;
        a2 += e;
    }
    area->thickSector(meter_.centerX(), meter_.centerY(), s.bgRadius, a1, a2, s.fillColor, s.edgeColor, s.edgeWidth);
}

// ---- Glare

void AngularMeterImpl::paintGlare(DrawArea& area) const {
    const Glare& g = glare_;
    const double r = !isValidValue(g.radius) || g.radius < 0 ? radius_ : g.radius;
    const double gr = !isValidValue(g.glareRadius) || g.glareRadius < 0 ? 1.5 * r : g.glareRadius;
    // Intensity 0.25 gives 191. At 0 or below the result is 255, and nothing is painted.
    const int alpha = std::clamp(roundToInt((1 - g.intensity) * 255), 0, 255);
    if (g.span == 0 || std::isnan(g.span) || !(r > 0) || !(gr > 0) || alpha == 255) return;
    if (!std::isfinite(r) || !std::isfinite(gr) || !std::isfinite(g.rotate)) return;

    const double s = std::min(std::abs(g.span), 360.0);
    const double a1 = g.rotate - s / 2;
    const double a2 = g.rotate + s / 2;
    const Point p1 = onDial(cx_, cy_, r, a1);
    const Point p2 = onDial(cx_, cy_, r, a2);
    // The sign of the span picks the side to which the inner edge bulges: away from the dial's arc
    // when positive, back towards it when negative.
    const Point start = g.span > 0 ? p1 : p2;
    const Point end = g.span > 0 ? p2 : p1;

    // The circle of radius gr through both points whose centre lies on the left of the chord.
    const double vx = end.x - start.x;
    const double vy = end.y - start.y;
    const double chord = std::hypot(vx, vy);
    if (chord == 0 || chord > 2 * gr) return;
    // The distance from the chord's midpoint to the centre, divided by the chord, so that it
    // scales vx and vy directly. Radius 150 and chord 200 give a distance of 111.8. The check
    // above keeps the root real.
    const double lift = std::sqrt(gr * gr - chord * chord / 4) / chord;
    Point z{(start.x + end.x) / 2 - vy * lift, (start.y + end.y) / 2 + vx * lift};
    if ((z.x - start.x) * vy - (z.y - start.y) * vx < 0) {
        z = {(start.x + end.x) / 2 + vy * lift, (start.y + end.y) / 2 - vx * lift};
    }
    double b1 = angleFrom(z, start);
    double b2 = angleFrom(z, end);
    // Takes the short way round. With r 100, gr 150 and a span of 180 about the top, -138.2 and
    // 138.2 become 221.8 and 138.2, an arc of 83.6 degrees through the bottom.
    if (std::abs(b1 - b2) > 180) (b1 < b2 ? b1 : b2) += 360;

    std::vector<double> outline;
    appendArc(area, outline, z.x, z.y, gr, b1, b2);
    if (g.span < 0) {
        // Back into the order from P1 to P2.
        std::vector<double> reversed;
        reversed.reserve(outline.size());
        // Steps by whole points so that x stays before y, and stops before the unsigned index can
        // wrap below 0.
        for (std::size_t i = outline.size(); i >= 2; i -= 2) {
            reversed.push_back(outline[i - 2]);
            reversed.push_back(outline[i - 1]);
        }
        outline.swap(reversed);
    }
    // The dial's arc runs back from P2 to P1 and closes the outline, which is why the first arc
    // must run from P1 to P2.
    appendArc(area, outline, cx_, cy_, r, a2, a1);
    const Color fill = (static_cast<Color>(alpha) << kOpaqueShift) + kWhite;
    // The edge gets about half the opacity of the fill: 191 becomes 223.
    const int edgeAlpha = 255 - (255 - alpha) / 2;
    const Color edge = edgeAlpha == 255 ? kTransparent : (static_cast<Color>(edgeAlpha) << kOpaqueShift) + kWhite;
    area.polygon(DoubleArray(outline), edge, fill);
}

// ---- Gradients relative to the dial

Color AngularMeterImpl::relativeRadialGradient(DoubleArray gradient, double radius) {
    const double r = radius < 0 || std::isnan(radius) ? radius_ : radius;
    const int pairs = gradient.len / 2;
    if (pairs < 1) return kTransparent;
    const double last = gradient[2 * (pairs - 1)];
    const int rr = roundToInt(last * r);
    // A last position of 0 makes rr 0 and returns here, before the division by `last` below.
    if (pairs == 1 || rr < 1) return colorFromDouble(gradient[2 * pairs - 1]);
    const int steps = pairs == 2 ? kTwoStopSteps : std::clamp(satMul(2, rr), kMinGradientSteps, kMaxGradientSteps);
    std::vector<int> stops;
    for (int i = 0; i < pairs; ++i) {
        // Rescales the positions so that the last stop lands on `steps`: 0, 0.5 and 1 with r 200
        // give 400 steps and stops at 0, 200 and 400.
        stops.push_back(std::clamp(truncToInt(gradient[2 * i] * steps / last), 0, steps));
        stops.push_back(static_cast<int>(colorFromDouble(gradient[2 * i + 1])));
    }
    return radialGradientColor(cx_, cy_, rr, rr, stops, false);
}

Color AngularMeterImpl::relativeLinearGradient(DoubleArray gradient, double angle, double radius) {
    const double r = radius < 0 || std::isnan(radius) ? radius_ : radius;
    const int pairs = gradient.len / 2;
    if (pairs < 1) return kTransparent;
    const double dx = sinDeg(angle) * r;
    const double dy = -cosDeg(angle) * r;
    const double p0 = gradient[0];
    const double pn = gradient[2 * (pairs - 1)];
    // Positions are multiples of r from the centre along `angle`, and negative ones lie on the
    // opposite side: at angle 90 with r 100, -1 to 1 runs from cx - 100 to cx + 100.
    const int x0 = roundToInt(cx_ + p0 * dx);
    const int y0 = roundToInt(cy_ + p0 * dy);
    const int x1 = roundToInt(cx_ + pn * dx);
    const int y1 = roundToInt(cy_ + pn * dy);
    // Equal first and last positions give one point and end here, so pn - p0 is not 0 in the
    // division below.
    if (pairs == 1 || (x0 == x1 && y0 == y1)) return colorFromDouble(gradient[2 * pairs - 1]);
    int steps = satAdd(ceilToInt(std::abs(pn - p0) * r), 1);
    if (steps < kMinGradientSteps + 1) steps = kMinGradientSteps;
    steps = std::min(steps, kMaxGradientSteps);
    std::vector<int> stops;
    for (int i = 0; i < pairs; ++i) {
        // Both differences change sign together, so falling positions still map upwards from 0: 1,
        // 0 and -1 over 256 steps give 0, 128 and 256.
        stops.push_back(std::clamp(truncToInt((gradient[2 * i] - p0) * steps / (pn - p0)), 0, steps));
        stops.push_back(static_cast<int>(colorFromDouble(gradient[2 * i + 1])));
    }
    return linearGradientColor(x0, y0, x1, y1, stops, false);
}

}  // namespace qlx
