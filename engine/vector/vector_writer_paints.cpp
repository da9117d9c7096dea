// The dynamic colours that both vector formats share.

#include <algorithm>

#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/base/object_id.h"
#include "engine/base/pattern_tile.h"
#include "engine/vector/vector_writer.h"

namespace qlx {

// Records each dynamic colour as a PaintTable entry under an id that the caller picks. Every
// colour method ends in definePaint, directly or through another one, and only definePaint touches
// the table. Zones, gradients and patterns first pass through defineZone, defineGradient,
// definePattern or defineImagePattern, and the paint then refers to the result. A missing source
// is stored as null, so the id is defined even when there is nothing to show but the base colour.
Color VectorWriter::definePaint(Color id, PaintTable::Paint paint) {
    // The pending polyline may have been drawn with the definition that this one replaces.
    if (paints_.find(id)) flushPolyline();
    return paints_.define(id, std::move(paint));
}

Color VectorWriter::adjustBrightness(Color id, Color base, double factor) {
    return definePaint(id, PaintTable::Tinted{base, brightnessOverlay(factor)});
}

Color VectorWriter::dashLineColor(Color id, Color color, int dashCode) {
    return definePaint(id, PaintTable::Dashed{color, dashCode});
}

// The texture is ignored: a transparent overlay leaves the base colour plain.
Color VectorWriter::brushedTextureColor(Color id, Color base, int /*texture*/) {
    return definePaint(id, PaintTable::Tinted{base, kTransparent});
}

Color VectorWriter::transformedColor(Color id, Color inner, double a, double b, double c, double d, double e,
                                     double f) {
    // The coefficients are fixed-point numbers, so 4096 stands for 1 and 8192 for 2.
    constexpr double kUnit = 4096;
    const Affine toInner{a / kUnit, b / kUnit, c / kUnit, d / kUnit, e / kUnit, f / kUnit};
    // The paint keeps the opposite mapping to the one passed in: with a = d = 8192 and the rest 0,
    // toInner scales by 2 and the stored matrix by one half.
    return definePaint(id, PaintTable::Transformed{inner, toInner.inverse()});
}

Color VectorWriter::zoneColor(Color id, bool alongY, int threshold, Color atOrPast, Color before) {
    // The boundary takes an object id of its own, separate from the colour id, and must be defined
    // before the paint that refers to it.
    const ZoneBoundary boundary{nextObjectId(), alongY, threshold};
    defineZone(boundary);
    return definePaint(id, PaintTable::Zoned{boundary, atOrPast, before});
}

Color VectorWriter::defineGradientOver(Color id, Color base, VectorGradient gradient) {
    // Stops are pairs of position and colour, so an odd last entry is dropped: a length of 5
    // becomes 4, and 1 becomes empty.
    gradient.stops = {gradient.stops.data, gradient.stops.len / 2 * 2};
    const auto* ellipse = std::get_if<VectorGradient::Ellipse>(&gradient.geometry);
    // An ellipse without a positive radius in both directions has no gradient to show, and neither
    // has an empty list of stops. In both cases just the base remains.
    const bool visible = !gradient.stops.empty() && (!ellipse || (ellipse->rx > 0 && ellipse->ry > 0));
    return definePaint(id, PaintTable::Sourced{base, visible ? defineGradient(gradient) : nullptr});
}

Color VectorWriter::linearGradientColor(Color id, double x0, double y0, double x1, double y1, IntArray stops,
                                        bool periodic) {
    // These ends go through pixelCentre, while linearLightingColor uses its ends exactly as given.
    const VectorGradient::Line line{pixelCentre(x0, y0), pixelCentre(x1, y1)};
    return defineGradientOver(id, kTransparent, {.geometry = line, .stops = stops, .periodic = periodic});
}

Color VectorWriter::radialGradientColor(Color id, int cx, int cy, int rx, int ry, IntArray stops, bool periodic) {
    const VectorGradient::Ellipse ellipse{cx, cy, rx, ry};
    return defineGradientOver(id, kTransparent, {.geometry = ellipse, .stops = stops, .periodic = periodic});
}

Color VectorWriter::linearLightingColor(Color id, IntArray stops, Color base, double x0, double y0, double x1,
                                        double y1, bool periodic) {
    const VectorGradient::Line line{{x0, y0}, {x1, y1}};
    return defineGradientOver(id, base, {.geometry = line, .stops = stops, .lighting = true, .periodic = periodic});
}

Color VectorWriter::lightingColor(Color id, IntArray stops, Color base, double angle, double length, double x, double y,
                                  bool periodic) {
    // Length counts in units of 256 pixels. Angle 0 runs towards larger y and 90 towards larger x,
    // so angle 90 and length 0.5 from (10, 20) end at (138, 20).
    const double pixels = 256 * length;
    return linearLightingColor(id, stops, base, x, y, x + sinDeg(angle) * pixels, y + cosDeg(angle) * pixels, periodic);
}

Color VectorWriter::radialLightingColor(Color id, IntArray stops, Color base, int cx, int cy, int rx, int ry) {
    const VectorGradient::Ellipse ellipse{cx, cy, rx, ry};
    return defineGradientOver(id, base, {.geometry = ellipse, .stops = stops, .lighting = true});
}

Color VectorWriter::angleGradientColor(Color id, double cx, double cy, double a1, double a2, double r1, double r2,
                                       IntArray stops) {
    // The ring is rendered this much wider on both sides than the shapes that it will fill.
    constexpr double kMargin = 4;
    // No point of the canvas lies farther from the centre than this, so a larger radius would add
    // nothing visible. For a 400 by 300 canvas and the centre (100, 100) it is hypot(300, 200),
    // about 361.
    const double farthestCorner = std::hypot(std::max(cx, width_ - cx), std::max(cy, height_ - cy));
    const int outer =
        std::clamp(ceilToInt(std::min(std::max(r1, r2) + kMargin, farthestCorner)), 0, kMaxAngleGradientRadius);
    // The inner radius is cut down and the outer one rounded up, so rounding never eats into the
    // margin. A smaller radius of 0 gives -4, which is clamped to 0 and leaves no hole.
    const int inner = std::clamp(truncToInt(std::min(r1, r2) - kMargin), 0, outer);

    // Of a ring that lies far out, only the part around the canvas is rendered.
    const int x = clampCoord(roundToInt(cx));
    const int y = clampCoord(roundToInt(cy));
    // The tile is kept between -surround and twice surround on both axes, which is -400 to 800 for
    // a 400 by 300 canvas.
    const int surround = clampCoord(std::max(width_, height_));
    const int left = std::max(x - outer, -surround);
    const int top = std::max(y - outer, -surround);
    const Ref<DrawArea> tile = DrawArea::create();
    tile->setSize(std::min(x + outer, 2 * surround) - left, std::min(y + outer, 2 * surround) - top, kTransparent);
    // The gradient belongs to the tile, not to this writer, so its centre is given in tile
    // coordinates. Passing left and top to patternColor below moves it back into place.
    const Color gradient = tile->angleGradientColor(x - left, y - top, a1, a2, r1, r2, stops);
    tile->ring(x - left, y - top, inner, inner, outer, outer, kTransparent, gradient);
    return patternColor(id, tile->getPixels(), tile->getWidth(), tile->getHeight(), left, top);
}

Color VectorWriter::patternColor(Color id, IntArray pixels, int width, int height, int x, int y) {
    std::unique_ptr<PaintSource> source;
    // Pixels that do not form a valid tile leave the source null, and the colour is then fully
    // transparent. Otherwise the array is cut to exactly width * height entries.
    if (isPatternTile(pixels, width, height)) {
        source = definePattern({pixels.data, width * height}, width, height, x, y);
    }
    return definePaint(id, PaintTable::Sourced{kTransparent, std::move(source)});
}

Color VectorWriter::patternColor2(Color id, const char* imageName, int x, int y) {
    return definePaint(id, PaintTable::Sourced{kTransparent, options_ ? defineImagePattern(imageName, x, y) : nullptr});
}

}  // namespace qlx
