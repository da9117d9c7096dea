// The canvas and the geometry that both vector formats share.

#include "engine/vector/vector_writer.h"

#include <algorithm>

#include "engine/base/numeric.h"
#include "engine/base/object_id.h"

namespace qlx {
namespace {

// Dynamic colours that the writers define for themselves, from the far end of the range.
constexpr Color kBrightnessMapPaint = 0xFFFEFFFF;
constexpr Color kTrianglePaint = 0xFFFEFFF0;
// The same number as `kTrianglePaint`. Each use defines the paint anew just before drawing with
// it, and a new definition replaces the old one.
constexpr Color kTopLeftPaint = 0xFFFEFFF0;
constexpr Color kTopRightPaint = 0xFFFEFFEF;
constexpr Color kBottomRightPaint = 0xFFFEFFEE;
constexpr Color kBottomLeftPaint = 0xFFFEFFED;

/// The brightness map spends this many pixels on each unit of brightness, from 0 to 8.
constexpr double kMapPixelsPerUnit = 256;
constexpr double kMapLength = 8 * kMapPixelsPerUnit;

}  // namespace

VectorWriter::VectorWriter(RenderOwner* options, VectorWriter* parent)
    : options_(options), parent_(parent), serial_(nextObjectId()) {}

void VectorWriter::setSubDrawMode() {
    paints_.fallBackOn(parent_ ? &parent_->paints_ : nullptr);
}

// The largest width and height are tracked separately: 200 x 100 followed by 50 x 300 leaves 200 x
// 300.
void VectorWriter::setCanvasSize(int width, int height) {
    width_ = width;
    height_ = height;
    largestWidth_ = std::max(largestWidth_, width);
    largestHeight_ = std::max(largestHeight_, height);
}

bool VectorWriter::coversCanvas(int left, int top, int right, int bottom) const {
    // Right and bottom are inclusive, so on a canvas 100 wide a right edge of 99 already covers
    // it. The saturating sum keeps the largest integer from wrapping round.
    return left <= 0 && top <= 0 && satAdd(right, 1) >= width_ && satAdd(bottom, 1) >= height_;
}

VectorWriter::Margins VectorWriter::shadowMargins(int offsetX, int offsetY, int blurRadius) {
    // An offset of 5 with a blur of 3 reaches 8 pixels past the right side and none past the left,
    // where 3 - 5 is cut to 0.
    return {std::max(satSub(blurRadius, offsetX), 0), std::max(satSub(blurRadius, offsetY), 0),
            std::max(satAdd(blurRadius, offsetX), 0), std::max(satAdd(blurRadius, offsetY), 0)};
}

void VectorWriter::growCanvas(const Margins& margins) {
    // The sums are taken in 64 bits and only then brought back into the range of `int`.
    setCanvasSize(saturate(int64_t{width_} + margins.left + margins.right),
                  saturate(int64_t{height_} + margins.top + margins.bottom));
}

void VectorWriter::polylineSegment(double x0, double y0, double x1, double y1, Color color, int width) {
    const VectorPoint start = pixelCentre(x0, y0);
    std::vector<VectorPoint>& points = polyline_.points;
    if (points.empty() || color != polyline_.color || width != polyline_.width || start != points.back()) {
        // The old line has to go out before the colour and width are overwritten, because
        // `flushPolyline` still reads them.
        flushPolyline();
        points.push_back(start);
        polyline_.color = color;
        polyline_.width = width;
    }
    points.push_back(pixelCentre(x1, y1));
}

void VectorWriter::flushPolyline() {
    if (polyline_.points.empty()) return;
    std::vector<VectorPoint> points;
    // The pending list is emptied before `writePolyline` runs, so a nested call of this method
    // finds nothing and returns.
    points.swap(polyline_.points);
    // A closed line keeps at least two points after the repeat is dropped. A single segment of no
    // length has two equal points and stays open, so it too keeps the two that `writePolyline`
    // expects.
    const bool closed = points.size() > 2 && points.back() == points.front();
    if (closed) points.pop_back();
    writePolyline(points, closed, polyline_.color, polyline_.width);
    // The storage goes back for the next line.
    points.clear();
    polyline_.points.swap(points);
}

void VectorWriter::setPolygon(DoubleArray xs, DoubleArray ys, Color edge) {
    shape_.clear();
    const int count = std::min(xs.len, ys.len);
    // The first edge is the closing one: three points give 2 to 0, 0 to 1, 1 to 2. Surplus entries
    // of the longer array are ignored, and with no points the shape stays empty, so nothing is
    // drawn.
    for (int i = 0, previous = count - 1; i < count; previous = i++) {
        shape_.addLine(xs[previous], ys[previous], xs[i], ys[i], edge);
    }
}

void VectorWriter::polygon(DoubleArray xs, DoubleArray ys, Color edge, Color fill) {
    setPolygon(xs, ys, edge);
    drawShape(fill, false, false);
}

// An outline of one colour is filled and stroked as a single path. With several colours the fill
// goes first as a path without a stroke, and each edge follows as a path of its own on top.
void VectorWriter::drawShape(Color fill, bool skipEdgeOfFillColor, bool fillOnly) {
    const std::span<const VectorEdge> edges = shape_.edges();
    if (edges.empty()) return;
    const bool oneColor = shape_.hasOneColor();
    const bool filled = fill != kTransparent;
    if (filled || oneColor) {
        const Color edge = edges.front().color;
        const bool stroked = oneColor && !fillOnly && !(skipEdgeOfFillColor && edge == fill);
        // A filled outline is always closed. An unfilled one is closed only if its ends meet, so
        // that an open arc does not gain a chord.
        const bool closed = filled || sameWhenWritten(edges.back().end, edges.front().start);
        writeOutline(edges, closed, stroked ? edge : kTransparent, fill);
    }
    if (oneColor || fillOnly) return;
    for (const VectorEdge& edge : edges) writeOutline({&edge, 1}, false, edge.color, kTransparent);
}

// Draws the whole outline again. A format that can refer back to the path it wrote last overrides
// this.
void VectorWriter::refillOutline(std::span<const VectorEdge> edges, Color fill) {
    writeOutline(edges, true, kTransparent, fill);
}

void VectorWriter::roundedRect(double x0, double y0, double x1, double y1, const CornerRadii& radii,
                               const EdgeColors& edges, Color fill) {
    const VectorBox pixels{x0, y0, x1, y1};
    if (edges == EdgeColors::all(edges.left)) return drawOneColorRect(pixels, radii, edges.left, fill);
    shape_.clear();
    // The corner paints are defined before the edges are added, since the edges store the colours
    // that come back.
    shape_.addRoundedRect(pixels, radii, edges, defineCornerColors(pixels, radii, edges));
    drawShape(fill, true, false);
}

// The box is continuous while `pixels` are inclusive numbers. For pixels 0 to 9, a border in the
// fill's colour gives a box from 0 to 10, a transparent border leaves the interior from 1 to 9,
// and a visible border runs through the pixel centres.
void VectorWriter::drawOneColorRect(const VectorBox& pixels, const CornerRadii& radii, Color edge, Color fill) {
    const auto [left, top, right, bottom] = pixels;
    if (edge == fill) {
        // The fill covers the border pixels too.
        if (fill != kTransparent) writeBox({left, top, right + 1, bottom + 1}, radii, kTransparent, fill);
    } else if (edge == kTransparent) {
        // Pixels 0 to 1 are all border: without an interior there is nothing to fill.
        const bool visible = fill != kTransparent && left + 1 < right && top + 1 < bottom;
        if (visible) writeBox({left + 1, top + 1, right, bottom}, radii, edge, fill);
    } else {
        writeBox({left + kHalfPixel, top + kHalfPixel, right + kHalfPixel, bottom + kHalfPixel}, radii, edge, fill);
    }
}

/// A corner between two colours blends from the top or bottom side's down or up to the upright side's.
VectorShape::CornerColors VectorWriter::defineCornerColors(const VectorBox& pixels, const CornerRadii& radii,
                                                           const EdgeColors& edges) {
    const auto corner = [&](Color id, int radius, bool atTop, Color upright) {
        const Color level = atTop ? edges.top : edges.bottom;
        // Without a curve or a change of colour no gradient is needed, and the plain colour
        // serves.
        if (radius <= 0 || level == upright) return upright;
        const double from = atTop ? pixels.top : pixels.bottom;
        const int stops[] = {0, int(level), 256, int(upright)};
        // The blend runs vertically over the height of the corner: with a radius of 8, from 10
        // down to 18 at a top of 10, or from 50 up to 42 at a bottom of 50.
        return linearGradientColor(id, 0, from, 0, atTop ? from + radius : from - radius, stops, false);
    };
    // The gradient depends on y alone, so a right and a left corner with equal colours and radii
    // can share one paint.
    const bool sameUprights = edges.left == edges.right;
    VectorShape::CornerColors colors;
    colors.topLeft = corner(kTopLeftPaint, radii.topLeft, true, edges.left);
    colors.topRight = sameUprights && radii.topRight == radii.topLeft
                          ? colors.topLeft
                          : corner(kTopRightPaint, radii.topRight, true, edges.right);
    colors.bottomRight = corner(kBottomRightPaint, radii.bottomRight, false, edges.right);
    colors.bottomLeft = sameUprights && radii.bottomLeft == radii.bottomRight
                            ? colors.bottomRight
                            : corner(kBottomLeftPaint, radii.bottomLeft, false, edges.left);
    return colors;
}

void VectorWriter::gouraudShadedTriangle(double x0, double y0, double b0, double x1, double y1, double b1, double x2,
                                         double y2, double b2, Color color) {
    constexpr double kLeastArea = 0.001;
    constexpr double kLeastSlope = 1e-9;
    const double area = (y2 - y0) * (x1 - x0) - (x2 - x0) * (y1 - y0);
    // `area` is twice the signed area. The negated comparison also turns away NaN, which would
    // fail every direct test, and keeps the divisions below from dividing by zero.
    if (!(std::abs(area) >= kLeastArea)) return;
    // The brightness at (x, y) is gx x + gy y + level.
    const double gx = ((y2 - y0) * (b1 - b0) - (y1 - y0) * (b2 - b0)) / area;
    // The sign of `area` cancels out, so the corners may come in either order. For (0, 0), (10,
    // 0), (0, 10) with brightness 0, 1, 0, gx is 0.1 and gy is 0.
    const double gy = ((x1 - x0) * (b2 - b0) - (x2 - x0) * (b1 - b0)) / area;
    const double level = b0 - gx * x0 - gy * y0;

    const double xs[] = {x0, x1, x2};
    const double ys[] = {y0, y1, y2};
    // An even brightness needs no map; one plain fill is enough. This also keeps the transform
    // below from collapsing to a point.
    if (std::abs(gx) < kLeastSlope && std::abs(gy) < kLeastSlope) {
        return polygon(xs, ys, kTransparent, b0 == 1 ? color : adjustBrightness(kTrianglePaint, color, b0));
    }
    // Two coats: first the base colour, then the veil over the same outline. The refill relies on
    // this polygon being the last outline written and on `shape_` still holding its edges.
    polygon(xs, ys, kTransparent, color);
    // The first row of the transform turns a position into its brightness times 256, the place on
    // the map; the factor 4096 is the unit that `transformedColor` takes. The second row is at
    // right angles to the first, so the map is only turned, scaled and moved.
    constexpr double k = kMapPixelsPerUnit * 4096;
    refillOutline(shape_.edges(),
                  transformedColor(kTrianglePaint, brightnessMap(), k * gx, k * gy, k * level, -k * gy, k * gx, 0));
}

/// The veil for every brightness, along x: opaque black at 0, nothing at 1, then ever more white.
Color VectorWriter::brightnessMap() {
    // The map is the same for every triangle, so it is defined once and then reused.
    if (paints_.find(kBrightnessMapPaint)) return kBrightnessMapPaint;
    // Stops lie 32 apart for each unit of brightness. From 2 on, the white veil lets about 1/b of
    // the base colour through: 0x80 of 256 is a half at 2, and 0x40 a quarter at 4.
    constexpr int kStops[] = {0,   0x00000000, 32,  int(kTransparent), 64,  int(0x80FFFFFF),
                              96,  0x55FFFFFF, 128, 0x40FFFFFF,        160, 0x33FFFFFF,
                              192, 0x2AFFFFFF, 224, 0x24FFFFFF,        256, 0x20FFFFFF};
    return linearGradientColor(kBrightnessMapPaint, 0, 0, kMapLength, 0, kStops, false);
}

}  // namespace qlx
