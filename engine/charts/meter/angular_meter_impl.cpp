/*
 * Maps scale values to angles on a round dial and paints the axis, ticks, labels and cap at those
 * angles. Angles are in degrees, clockwise from the top, so a point at angle a lies at cx + r sin
 * a, cy - r cos a. The base class drives the painting: its paintChart calls drawAxis, then
 * drawScale, which calls back into drawTick, layoutLabel and paintLabel for the stored ticks. The
 * cap is split over that path, with the back disc under the axis and the front disc over the
 * ticks.
 */
#include "engine/charts/meter/angular_meter_impl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/degrees.h"
#include "engine/charts/meter/meter_pointer_impl.h"

namespace qlx {
namespace {

constexpr double kFullCircleTolerance = 0.1;
// Wider sweeps, in either direction, get a closed circle as axis instead of an arc.
constexpr double kFullCircleSpan = 359.9;
constexpr int kFullBrightness = 1024;
constexpr int kShadeEnd = 256;
/// Degrees of arc between two sampled points.
constexpr double kArcStep = 5;

}  // namespace

std::unique_ptr<AngularMeter> AngularMeter::create(int width, int height, Color bgColor, Color edgeColor,
                                                   int raisedEffect) {
    return createChart<AngularMeterImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

// Negative tick lengths point to the centre, the side where the labels stand by default: on a
// radius of 100 a major tick runs from 100 to 90, a minor one to 94.
AngularMeterImpl::AngularMeterImpl()
    : BaseMeterImpl({.axisColor = kLineColor,
                     .axisWidth = 1,
                     .labelInside = true,
                     .labelFontHeight = 10,
                     .labelAlignment = kCenter,
                     .labelMarginZero = true,
                     .majorTickLength = -10,
                     .minorTickLength = -6,
                     .microTickLength = -3,
                     .majorTickWidth = 1}) {}

bool AngularMeterImpl::isFullCircle() const {
    // On a full circle both limits share one point, so the base class spaces n labels over n steps
    // rather than n - 1 and leaves out the increment tick at the upper limit. It asks while the
    // scale is being set, so setMeter has to come before setScale.
    return std::abs(std::abs(endAngle_ - startAngle_) - 360) < kFullCircleTolerance;
}

std::unique_ptr<MeterPointerImpl> AngularMeterImpl::newPointer(double value, Color fillColor, Color edgeColor) {
    auto pointer = std::make_unique<AngularPointer>(*this, value, fillColor, edgeColor);
    // Only observed: ownership goes to the caller with the returned pointer, and the address stays
    // valid because moving a unique_ptr does not move its object.
    lastPointer_ = pointer.get();
    return pointer;
}

std::unique_ptr<BaseMeterImpl::ColorScale> AngularMeterImpl::newColorScale(std::vector<double> stops,
                                                                           const ColorScale::Band& band,
                                                                           Color edgeColor) {
    return std::make_unique<AngularColorScale>(*this, std::move(stops), band, edgeColor);
}

void AngularMeterImpl::setMeter(int cx, int cy, int radius, double startAngle, double endAngle) {
    cx_ = cx;
    cy_ = cy;
    radius_ = radius;
    startAngle_ = startAngle;
    endAngle_ = endAngle;
}

double AngularMeterImpl::valueToCoor(double value) const {
    const ScaleFrame frame = frameOf(value);
    // With angles -90 to 90 and limits 0 to 100, the value 75 gives -90 + 180 * 0.75 = 45. Values
    // beyond the limits are not clamped but extrapolated, so 110 gives 108. The frame may be
    // scaled down against overflow, which cancels out in the quotient.
    return startAngle_ + (endAngle_ - startAngle_) * (frame.value - frame.lower) / (frame.upper - frame.lower);
}

int AngularMeterImpl::farthestRadius() const {
    // The larger distance to the two opposite edges also holds for a centre outside the chart. For
    // a 200 by 100 chart centred at (50, 50), dx is 150 and dy is 50, which gives 163.
    const double dx = std::max(std::abs(static_cast<double>(getWidth()) - cx_), std::abs(static_cast<double>(cx_)));
    const double dy = std::max(std::abs(static_cast<double>(getHeight()) - cy_), std::abs(static_cast<double>(cy_)));
    return truncToInt(std::sqrt(dx * dx + dy * dy) + 5);
}

// ---- Cap

void AngularMeterImpl::setCap(int radius, Color fillColor, Color edgeColor) {
    cap_.set = true;
    // The back radius stays at its default of 0 in this mode, so no back disc is painted, and
    // capShade returns colours unshaded.
    cap_.ratioMode = false;
    cap_.radius = radius;
    cap_.frontColor = fillColor;
    cap_.frontEdgeColor = edgeColor;
}

void AngularMeterImpl::setCap2(Color backColor, Color frontColor, Color frontEdgeColor, double lightingRatio,
                               double backRadiusRatio, double frontRadiusRatio, double frontEdgeWidthRatio) {
    const auto orDefault = [](double ratio, double fallback) { return ratio == NoValue ? fallback : ratio; };
    cap_.set = true;
    cap_.ratioMode = true;
    cap_.backColor = backColor;
    cap_.frontColor = frontColor;
    cap_.frontEdgeColor = frontEdgeColor;
    cap_.lightingRatio = orDefault(lightingRatio, 0.2);
    cap_.backRadiusRatio = orDefault(backRadiusRatio, 0.15);
    cap_.frontRadiusRatio = orDefault(frontRadiusRatio, 0.11);
    cap_.edgeWidthRatio = orDefault(frontEdgeWidthRatio, 0.01);
}

int AngularMeterImpl::capRadiusOf(int absolute, double ratio) const {
    if (!cap_.ratioMode) return absolute;
    // Written as a negation so that NaN also means no disc. A positive ratio yields at least 1:
    // 0.11 of a radius of 3 rounds to 0 and is raised to 1.
    if (!(ratio > 0)) return 0;
    const int limit = std::max(satMul(10, satAdd(getWidth(), getHeight())), 1);
    return std::clamp(roundToInt(radius_ * ratio), 1, limit);
}

Color AngularMeterImpl::capShade(Color color, int r) const {
    const int k = roundToInt(cap_.lightingRatio * kFullBrightness);
    if (!cap_.ratioMode || color == kTransparent || k == kFullBrightness) return color;
    DrawArea* const area = peekDrawArea();
    if (!area) return color;
    // The gradient runs from the upper left of the disc to a nearer point at the lower right. For
    // r = 20, d is 14, so it starts about 19.8 from the centre, close to the rim, and ends 7 right
    // and 7 below.
    const int d = truncToInt(7.0 * r / 10);
    const std::vector<int> stops{0, kFullBrightness, kShadeEnd, k};
    return area->linearLightingColor(stops, color, satSub(cx_, d), satSub(cy_, d), satAdd(cx_, d / 2),
                                     satAdd(cy_, d / 2));
}

void AngularMeterImpl::paintCap(DrawArea& area) const {
    const int rf = capRadiusOf(cap_.radius, cap_.frontRadiusRatio);
    if (rf <= 0) return;
    int ew = cap_.edgeWidth;
    if (cap_.ratioMode) {
        const int limit = std::max(satMul(10, satAdd(getWidth(), getHeight())), 0);  // a hostile size may be negative
        // std::clamp needs its lower bound not to exceed the upper one, hence the floor of 0 on
        // the limit. The sign of the ratio survives.
        ew = std::clamp(roundToInt(radius_ * cap_.edgeWidthRatio), -limit, limit);
    }
    // A width can round to 0 on a small dial, as 40 * 0.01 does, and the edge then disappears.
    const Color edge = ew == 0 ? kTransparent : capShade(cap_.frontEdgeColor, rf);
    area.thickSector(cx_, cy_, rf, 0, 360, cap_.frontColor, edge, ew);
}

MeterPointer* AngularMeterImpl::addPointer(double value, Color fillColor, Color edgeColor, int pointerType,
                                           double startOffset, double endOffset, double widthRatio) {
    // A cap that was set earlier is kept, and one set later replaces this default. The overload
    // without a pointer type does not come through here and leaves the cap as it is.
    if (!cap_.set) setCap2(0x808080, 0x000000, kTransparent, 0.2, 0.15, 0.11, 0.01);
    MeterPointer* const pointer = BaseMeterImpl::addPointer(value, fillColor, edgeColor);
    pointer->setShapeAndOffset(pointerType, startOffset, endOffset, widthRatio);
    return pointer;
}

// ---- Scale

void AngularMeterImpl::drawAxis(DrawArea& area, Color color, int width) {
    // Comes before the early return, so the back disc appears even when the axis itself is
    // invisible, and before the ticks, which then lie over it.
    const int rb = capRadiusOf(cap_.backRadius, cap_.backRadiusRatio);
    if (rb > 0 && cap_.backColor != kTransparent) {
        const Color shade = capShade(cap_.backColor, rb);
        area.circle(cx_, cy_, rb, rb, shade, shade);
    }
    if (color == kTransparent || width <= 0) return;
    // The axis grows inwards from the radius: a width of 5 at radius 100 covers 96 to 100.
    const int inner = satAdd(satSub(radius_, width), 1);
    if (std::abs(endAngle_ - startAngle_) <= kFullCircleSpan) {
        const double lo = std::min(startAngle_, endAngle_);
        const double hi = std::max(startAngle_, endAngle_);
        if (width == 1) {
            area.arc(cx_, cy_, radius_, radius_, lo, hi, color);
        } else {
            area.ringSector(cx_, cy_, radius_, radius_, inner, inner, lo, hi, color, color);
        }
    } else if (width == 1) {
        area.circle(cx_, cy_, radius_, radius_, color, kTransparent);
    } else {
        area.ring(cx_, cy_, radius_, radius_, inner, inner, color, color);
    }
}

void AngularMeterImpl::drawTick(DrawArea& area, double value, int length, int width, Color color) {
    if (length == 0 || width < 1 || color == kTransparent) return;
    const double a = valueToCoor(value);
    // An infinite tick value has no place on the dial.
    if (!std::isfinite(a)) return;
    const double x1 = cx_ + radius_ * sinDeg(a);
    const double y1 = cy_ - radius_ * cosDeg(a);
    if (width == 1) {
        const double r2 = static_cast<double>(radius_) + length;
        area.line(x1, y1, cx_ + r2 * sinDeg(a), cy_ - r2 * cosDeg(a), color, 1);
        return;
    }
    // The outline is held in half units, so that even widths stay symmetric in whole numbers:
    // width 4 gives -3 to 3, which the factor 0.5 turns into -1.5 to 1.5.
    const int half = width - 1;
    const int tip = satMul(2, length);
    const std::vector<int> body{-half, 0, half, 0, half, tip, -half, tip};
    area.polyShapeBody(body, x1, y1, a, 0.5, 0.5, color, color);
}

bool AngularMeterImpl::layoutLabel(DrawArea& area, TextBoxImpl& label, double value) {
    if (!std::isfinite(valueToCoor(value))) return false;
    // paintLabel relies on the size measured here, and the base class calls it only after this
    // returns true.
    label.layoutText(area);
    return true;
}

void AngularMeterImpl::paintLabel(DrawArea& area, TextBoxImpl& label, double value) {
    const int major = majorTickLength();
    const bool inside = labelInside();
    // Only a tick that points to the labels' side pushes them away: an inward tick of 10 moves
    // inside labels from 100 to 90, but leaves outside labels where they are.
    const double base = inside ? static_cast<double>(radius_) - labelOffset() + std::min(major, 0)
                               : static_cast<double>(radius_) + labelOffset() + std::max(major, 0);
    const double a = normalizeDegrees(valueToCoor(value));
    double m = std::max(label.getFontWidth(), label.getFontHeight());
    if (inside) m = -m;
    double rt = std::trunc(base + m);

    // Measured where the style box stands, then moved by the point.
    const double w = label.getWidth();
    const double h = label.getHeight();
    const std::size_t bytes = std::strlen(label.getText());
    const double s = std::abs(sinDeg(a));
    const double c = std::abs(cosDeg(a));
    // Applies near the left and right of the dial, where a ray from the label's centre leaves
    // through its vertical side. There the width decides the gap to the ticks, and s is above
    // 0.86, so the division by it holds.
    if (bytes != 2 && c < 0.501 && h * s > w * c) {
        const double beside = 2 * std::abs((rt - base) * sinDeg(a));
        if ((bytes >= 3 && w > beside) || (bytes == 1 && beside > std::abs(m) / 5 + w)) {
            // Leaves a fifth of the font size between label and ticks. At 90 degrees with a font
            // size of 10, the centre normally stands 10 from the base; a three-byte label 30 wide
            // moves out to 2 + 15 = 17, and a single character 6 wide moves in to 2 + 3 = 5.
            const double shift = std::abs(m) / 5 + (w / 2) / s;
            rt = base + (inside ? -shift : shift);
        }
    }
    label.paintAt(area, roundToInt(cx_ + sinDeg(a) * rt), roundToInt(cy_ - cosDeg(a) * rt));
}

void AngularMeterImpl::drawScale(DrawArea& area) {
    BaseMeterImpl::drawScale(area);
    // Objects of a higher z-order are painted after the scale and would cover a cap painted here,
    // so this serves only a dial without pointers.
    if (!lastPointer_) paintCap(area);
}

void AngularMeterImpl::paintChart() {
    BaseMeterImpl::paintChart();
    // Comes after the base class has painted the free objects over the scale, so the glare lies on
    // top of them.
    if (DrawArea* const area = peekDrawArea()) paintGlare(*area);
}

void AngularMeterImpl::appendArc(DrawArea& area, std::vector<double>& outline, double cx, double cy, double r,
                                 double a1, double a2) {
    if (!std::isfinite(a1) || !std::isfinite(a2) || !std::isfinite(r)) return;
    const int n = std::clamp(ceilToInt(std::abs(a2 - a1) / kArcStep), 1, kMaxDialSegments);
    std::vector<double> points;
    points.reserve(2 * static_cast<std::size_t>(n + 3));
    // Samples one step beyond each end as well, which gives the spline neighbours there. An arc
    // from 0 to 90 has n = 18 and 21 points, from -5 to 95. With a2 below a1 the points run
    // backwards.
    for (int i = -1; i <= n + 1; ++i) {
        const double a = a1 + i * (a2 - a1) / n;
        points.push_back(cx + r * sinDeg(a));
        points.push_back(cy - r * cosDeg(a));
    }
    const DoubleArray smooth = area.splinePoints(points, true);
    outline.insert(outline.end(), smooth.begin(), smooth.end());
}

}  // namespace qlx
