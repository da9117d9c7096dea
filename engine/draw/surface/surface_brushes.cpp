/*
 * Makes dynamic colours: a method takes a new id, records in the list what the id stands for, and
 * returns the id for use as a colour. Where input is checked, that happens before the id is taken,
 * so a rejected call uses none up. Gradients and lighting that come down to one plain colour
 * return it without an id. The public gradient forms mostly funnel into one linear body, and
 * lighting on a plain base is turned into a gradient by scaling the base to each brightness.
 */
#include <array>
#include <utility>
#include <vector>

#include "engine/base/abstract_axis.h"
#include "engine/base/degrees.h"
#include "engine/base/numeric.h"
#include "engine/base/shading.h"
#include "engine/base/transformable_gradient.h"
#include "engine/draw/surface/draw_area_impl.h"

namespace qlx {
namespace {

/// The number of array entries in the two stops that a gradient needs.
constexpr int kMinStopEntries = 4;
constexpr int kLastStopPosition = 256;
// Scale 1 makes a gradient 255 units long, scale 2 makes it 510.
constexpr double kUnitGradientLength = 255;

double positiveScale(double scale) {
    // Zero, negative and not-a-number scales all fail the comparison and count as 1.
    return scale > 0 ? scale : 1;
}

std::array<int, kMinStopEntries> twoStops(Color start, Color end) {
    return {0, static_cast<int>(start), kLastStopPosition, static_cast<int>(end)};
}

/// Turns brightness stops into the colour stops of a plain colour.
std::vector<int> litStops(IntArray brightnessStops, Color base) {
    std::vector<int> stops = brightnessStops.toVector();
    // Stops alternate position and value, so only the odd entries are brightnesses; the positions
    // stay.
    for (size_t i = 1; i < stops.size(); i += 2) stops[i] = static_cast<int>(scaleBrightness(base, stops[i]));
    return stops;
}

/// Gives each band a stop at either end.
std::vector<int> stopsOfBands(IntArray bands) {
    std::vector<int> stops;
    // Bands alternate position and colour and close with a position: 0, A, 128, B, 256 becomes 0,
    // A, 128, A, 128, B, 256, B. Two stops at 128 give a hard edge.
    for (int i = 0; i + 2 < bands.len; i += 2) {
        stops.insert(stops.end(), {bands[i], bands[i + 1], bands[i + 2], bands[i + 1]});
    }
    return stops;
}

}  // namespace

Color DrawAreaImpl::dashLineColor(Color color, int patternCode) {
    if (patternCode == 0) return color;
    // A contextual entry is recorded as it stands, because its colour is not settled until
    // painting.
    const Color base = resolveUnlessContextual(color);
    if (base == kTransparent) return base;
    const Color id = allocDynamicColor();
    list_.dashLineColor(id, base, patternCode);
    return id;
}

// ---- Patterns

Color DrawAreaImpl::patternColor(const char* imageName, int startX, int startY) {
    const Color id = allocDynamicColor();
    list_.patternColor2(id, orEmpty(imageName), startX, startY);
    return id;
}

Color DrawAreaImpl::patternColor(IntArray pixels, int height, int startX, int startY) {
    if (pixels.empty() || height <= 0) return kTransparent;
    // Limiting the rows to the number of pixels keeps the width at 1 or more: 3 pixels with height
    // 5 give 3 rows of 1. Pixels that do not fill a last column are left over, as 10 pixels in 3
    // rows give width 3.
    const int rows = std::min(height, pixels.len);
    const Color id = allocDynamicColor();
    list_.patternColor(id, pixels, pixels.len / rows, rows, startX, startY);
    return id;
}

Color DrawAreaImpl::patternColorPtr(const int* pixels, int width, int height, int startX, int startY) {
    // Multiplied in 64 bits, since 70000 by 70000 does not fit an int. A count that saturation
    // would change is refused, so the array never claims a wrong length.
    const int64_t count = int64_t{width} * height;
    if (count != saturate(count)) return kTransparent;
    return patternColor(IntArray(pixels, saturate(count)), height, startX, startY);
}

// ---- Gradients

Color DrawAreaImpl::gradientColor(int startX, int startY, int endX, int endY, Color startColor, Color endColor) {
    return linearGradientColor(startX, startY, endX, endY, startColor, endColor, false);
}

Color DrawAreaImpl::gradientColor(IntArray stops, double angle, double scale, int startX, int startY) {
    // The sign is turned here, so these angles run the opposite way from those of the lighting
    // methods, which pass theirs on unchanged.
    return gradientAlong(stops, -angle, scale, startX, startY, true);
}

Color DrawAreaImpl::gradientColorPtr(const int* stops, double angle, double scale, int startX, int startY) {
    constexpr int kMaxEntries = 2 * 256;
    if (!stops) return kTransparent;
    // The list carries no length and ends with the first position of 256 or more. For 0, A, 256, B
    // the count goes from 2 to 4 and stops there. The limit ends the scan after 512 entries if no
    // such position turns up.
    int count = 2;
    while (count < kMaxEntries && stops[count - 2] < kLastStopPosition) count += 2;
    return gradientColor(IntArray(stops, count), angle, scale, startX, startY);
}

Color DrawAreaImpl::gradientAlong(IntArray stops, double angle, double scale, int startX, int startY, bool periodic) {
    const double length = positiveScale(scale) * kUnitGradientLength;
    // Angle 0 runs towards larger y and 90 towards larger x. The end point stays fractional, so
    // short gradients keep their exact angle.
    return linearGradientColorBody(startX, startY, startX + length * sinDeg(angle), startY + length * cosDeg(angle),
                                   stops, periodic);
}

Color DrawAreaImpl::linearGradientColor(int x1, int y1, int x2, int y2, IntArray stops, bool periodic) {
    return linearGradientColorBody(x1, y1, x2, y2, stops, periodic);
}

Color DrawAreaImpl::linearGradientColor(int x1, int y1, int x2, int y2, Color startColor, Color endColor,
                                        bool periodic) {
    const Color start = getARGBColor(startColor);
    const Color end = getARGBColor(endColor);
    // Compared after resolving, so two different references to one colour also give a plain
    // colour.
    return start == end ? start : linearGradientColorBody(x1, y1, x2, y2, twoStops(start, end), periodic);
}

Color DrawAreaImpl::linearGradientColorBody(double x1, double y1, double x2, double y2, IntArray stops, bool periodic) {
    // Fewer than two stops give transparent here, whereas the radial and angle forms use the
    // colour of a single stop.
    if (stops.len < kMinStopEntries) return kTransparent;
    const Color id = allocDynamicColor();
    list_.linearGradientColor(id, x1, y1, x2, y2, stops, periodic);
    return id;
}

Color DrawAreaImpl::radialGradientColor(int cx, int cy, int rx, int ry, IntArray stops, bool periodic) {
    if (stops.len == 2) return static_cast<Color>(stops[1]);
    std::vector<int> fromCentre;
    // The colour of the first stop is carried back to the centre: 64, A, 256, B becomes 0, A, 64,
    // A, 256, B. The vector is declared outside the block because `stops` refers to it until the
    // gradient is recorded.
    if (stops.len > 2 && stops[0] != 0) {
        fromCentre = {0, stops[1]};
        fromCentre.insert(fromCentre.end(), stops.begin(), stops.end());
        stops = fromCentre;
    }
    if (stops.len < kMinStopEntries || rx < 1) return kTransparent;
    const Color id = allocDynamicColor();
    // A vertical radius below 1 makes a circle; a horizontal one below 1 has already been refused.
    list_.radialGradientColor(id, cx, cy, rx, ry < 1 ? rx : ry, stops, periodic);
    return id;
}

Color DrawAreaImpl::radialGradientColor(int cx, int cy, int rx, int ry, Color startColor, Color endColor,
                                        bool periodic) {
    const Color start = getARGBColor(startColor);
    const Color end = getARGBColor(endColor);
    return start == end ? start : radialGradientColor(cx, cy, rx, ry, twoStops(start, end), periodic);
}

Color DrawAreaImpl::angleGradientColor(double cx, double cy, double a1, double a2, double r1, double r2,
                                       IntArray stops) {
    if (stops.len < 2) return kTransparent;
    // One stop, or a sweep of no width, leaves just the first colour.
    if (stops.len < kMinStopEntries || a1 == a2) return static_cast<Color>(stops[1]);
    const Color id = allocDynamicColor();
    // An odd length marks bands with a closing position, an even one ordinary stops.
    list_.angleGradientColor(id, cx, cy, a1, a2, r1, r2, stops.len % 2 != 0 ? stopsOfBands(stops) : stops.toVector());
    return id;
}

// ---- Lighting. On a plain colour it is an ordinary gradient; only a dynamic base needs a brightness for each pixel.

Color DrawAreaImpl::lightingColor(IntArray brightnessStops, Color baseColor, double angle, double scale, int startX,
                                  int startY) {
    constexpr double kOffsetUnits = 1024;
    const Color base = getARGBColor(baseColor);
    if (base == kTransparent || brightnessStops.len < kMinStopEntries) return base;
    // This special startX changes the meaning of startY, which then is a fraction in units of
    // 1/1024: 512 stands for 0.5.
    const bool relative = startX == kRelativeStart;
    const bool plain = !isDynamicColor(base);
    // A gradient from a fixed point can serve here. With a relative start even a plain base needs
    // its own list command, as no start point is known yet.
    if (plain && !relative) return gradientAlong(litStops(brightnessStops, base), angle, scale, startX, startY, false);

    const Color id = allocDynamicColor();
    // The list takes the scale itself here, not a length in units of 255.
    const double length = positiveScale(scale);
    if (plain) {
        list_.relativeLinearGradientColor(id, litStops(brightnessStops, base), angle, length, startY / kOffsetUnits);
    } else if (relative) {
        list_.relativeLinearLightingColor(id, brightnessStops, base, angle, length, startY / kOffsetUnits);
    } else {
        list_.lightingColor(id, brightnessStops, base, angle, length, startX, startY, false);
    }
    return id;
}

Color DrawAreaImpl::linearLightingColor(IntArray brightnessStops, Color baseColor, int x1, int y1, int x2, int y2) {
    const Color base = getARGBColor(baseColor);
    // With too few stops there is no lighting to apply, and the base comes back resolved.
    if (base == kTransparent || brightnessStops.len < kMinStopEntries) return base;
    // The lit stops are computed once here; a dynamic base has no single colour to scale.
    if (!isDynamicColor(base)) return linearGradientColor(x1, y1, x2, y2, litStops(brightnessStops, base), false);
    const Color id = allocDynamicColor();
    list_.linearLightingColor(id, brightnessStops, base, x1, y1, x2, y2, false);
    return id;
}

Color DrawAreaImpl::radialLightingColor(IntArray brightnessStops, Color baseColor, int cx, int cy, int rx, int ry) {
    const Color base = getARGBColor(baseColor);
    if (base == kTransparent || brightnessStops.len < kMinStopEntries) return base;
    if (!isDynamicColor(base)) return radialGradientColor(cx, cy, rx, ry, litStops(brightnessStops, base), false);
    const Color id = allocDynamicColor();
    list_.radialLightingColor(id, brightnessStops, base, cx, cy, rx, ry);
    return id;
}

// ---- Colours that follow an axis or a value

Color DrawAreaImpl::xyZoneColor(std::unique_ptr<AbstractAxis> axis, double value, Color belowColor, Color aboveColor) {
    // Tested before an id is taken and before the move, after which the list's command has the
    // axis and this pointer is empty.
    if (!axis) return kTransparent;
    const Color id = allocDynamicColor();
    list_.xyZoneColor(id, std::move(axis), value, belowColor, aboveColor);
    return id;
}

Color DrawAreaImpl::scaleColor(std::unique_ptr<AbstractAxis> axis, DoubleArray scale) {
    if (!axis) return kTransparent;
    const Color id = allocDynamicColor();
    list_.scaleColor(id, std::move(axis), scale);
    return id;
}

Color DrawAreaImpl::transformableZColor(std::unique_ptr<TransformableGradient> source) {
    if (!source) return kTransparent;
    const Color id = allocDynamicColor();
    list_.transformableZColor(id, std::move(source));
    return id;
}

void DrawAreaImpl::brightnessColor(Color zColor, double u, double v, double w, double brightness) {
    // Takes no new id, but records a transform for the colour that was passed in.
    list_.transformZColor(zColor, u, v, w, brightness);
}

// ---- Colours made of other colours

Color DrawAreaImpl::preciseTransformColor(Color color, double a, double b, double c, double d, double e, double f) {
    // A plain colour looks the same under any transform, so it needs no id.
    if (!isDynamicColor(color)) return color;
    // Ids are handed out by the root, so its table decides whether this one is still known.
    if (!root().dynamicColors_.contains(color)) return kTransparent;
    const Color id = allocDynamicColor();
    list_.preciseTransformColor(id, color, a, b, c, d, e, f);
    return id;
}

Color DrawAreaImpl::rectColor(double x1, double y1, double x2, double y2, Color color) {
    const Color id = allocDynamicColor();
    // The colour goes into the list as given, neither resolved nor checked here.
    list_.rectColor(id, x1, y1, x2, y2, color);
    return id;
}

Color DrawAreaImpl::multiLayerColor(IntArray colors) {
    const Color id = allocDynamicColor();
    list_.multiLayerColor(id, colors);
    return id;
}

}  // namespace qlx
