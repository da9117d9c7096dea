/*
 * Records lines, rectangles, polygons, meshes and depth faces in the surface's list. Most methods
 * resolve their colours, drop what cannot be seen and then append to the list or fill its shared
 * shape. The polygon overloads meet in the one that takes separate x and y arrays of doubles,
 * which the depth faces use as well. Boxes are left to BoxPainter and the bands between two lines
 * to fillBetweenLines.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/numeric.h"
#include "engine/draw/surface/band_fill.h"
#include "engine/draw/surface/box_painter.h"
#include "engine/draw/surface/draw_area_impl.h"

namespace qlx {
namespace {

bool bothOutside(double a, double b, int size) {
    // Both ends must lie beyond the same side. For a size of 100, the values -5 and 120 do not
    // count as outside, since the line between them crosses the surface.
    return (a < 0 && b < 0) || (a > size - 1 && b > size - 1);
}

/// The coefficients, in 4096ths, with which a dynamic colour follows a face that a segment sweeps into the depth.
std::array<double, 6> faceShear(double x1, double y1, bool steep, int depthX, int depthY, bool followSlope) {
    constexpr int64_t kOne = 4096;
    const int64_t rise = steep ? depthY : depthX;
    const int64_t run = steep ? depthX : depthY;
    // With depthX 10, depthY 5 and a flat segment the slope is 10 * 4096 / 5 = 8192, two pixels
    // across for one down. Without followSlope, or with a run of 0, it is 4096, one to one. The
    // 64-bit types keep the product from overflowing.
    const int64_t slope = followSlope && run != 0 ? rise * kOne / run : kOne;
    const auto k = static_cast<double>(slope);
    // Makes the shift vanish at the segment's first point. With k = 4096 and y1 = 20 the offset is
    // -81920, that is -20 pixels, which cancels the shift in row 20.
    const auto offset = static_cast<double>(truncToInt64(-k * (steep ? x1 : y1)));
    if (steep) return {kOne, 0, 0, k, kOne, offset};
    // Shifts x by the distance from row y1. With followSlope, the far corner (x1 + 10, y1 - 5) of
    // the example maps to x1 + 10 - 2 * 5 = x1, so the colour runs along the depth edge. The steep
    // case does the same with x and y exchanged.
    return {kOne, k, offset, 0, kOne, 0};
}

}  // namespace

// ---- Lines

void DrawAreaImpl::hline(int x1, int x2, int y, Color color) {
    const ClipRect& clip = canvas_.clip;
    const Color ink = getARGBColor(color);
    // The ends may come in either order. With a clip range of 0 to 99, x1 = 150 and x2 = -10 give
    // 0 to 99. Both clip limits are inclusive, and left > right afterwards means that nothing is
    // left.
    const int left = std::max(std::min(x1, x2), clip.left);
    const int right = std::min(std::max(x1, x2), clip.right);
    if (ink == kTransparent || y < clip.top || y > clip.bottom || left > right) return;
    list_.line(left, y, right, y, ink, 1);
}

void DrawAreaImpl::vline(int y1, int y2, int x, Color color) {
    const ClipRect& clip = canvas_.clip;
    const Color ink = getARGBColor(color);
    const int top = std::max(std::min(y1, y2), clip.top);
    const int bottom = std::min(std::max(y1, y2), clip.bottom);
    if (ink == kTransparent || x < clip.left || x > clip.right || top > bottom) return;
    list_.line(x, top, x, bottom, ink, 1);
}

void DrawAreaImpl::line(double x1, double y1, double x2, double y2, Color color, int lineWidth) {
    const Color ink = getARGBColor(color);
    if (ink == kTransparent || lineWidth <= 0) return;
    // Tested against the whole surface, not the clip rectangle. A slanted line that passes beside
    // a corner without touching the surface is still recorded.
    if (bothOutside(x1, x2, canvas_.width) || bothOutside(y1, y2, canvas_.height)) return;
    // The width is capped at the longer side of the surface.
    list_.line(x1, y1, x2, y2, ink, std::min(lineWidth, std::max(canvas_.width, canvas_.height)));
}

void DrawAreaImpl::lineTo(double x1, double y1, double x2, double y2, Color color, int lineWidth) {
    const Color ink = getARGBColor(color);
    // Unlike line, this records segments that lie beside the surface too, and leaves the width
    // uncapped.
    if (ink != kTransparent && lineWidth > 0) list_.lineTo(x1, y1, x2, y2, ink, lineWidth);
}

void DrawAreaImpl::moveTo(double x1, double y1, double x2, double y2, int lineWidth) {
    list_.moveTo(x1, y1, x2, y2, lineWidth);
}

void DrawAreaImpl::flushPath() {
    list_.flushPath();
}

// ---- Rectangles

void DrawAreaImpl::rect(int x1, int y1, int x2, int y2, Color edgeColor, Color fillColor, int raisedEffect) {
    rectWithEffect(x1, y1, x2, y2, {}, edgeColor, fillColor, raisedEffect);
}

void DrawAreaImpl::rectWithEffect(int x1, int y1, int x2, int y2, const CornerRadii& radii, Color edgeColor,
                                  Color fillColor, int raisedEffect) {
    const ClipRect& clip = canvas_.clip;
    const RoundedBox box = RoundedBox::fitted(x1, y1, x2, y2, radii);
    // Limits are inclusive, so a box that shares a single row or column with the clip rectangle is
    // still painted.
    if (box.left > clip.right || box.right < clip.left || box.top > clip.bottom || box.bottom < clip.top) return;
    const Color edge = getARGBColor(edgeColor);
    const Color fill = getARGBColor(fillColor);
    BoxPainter(*this, list_.shape()).paint(box, edge, fill, raisedEffect);
}

void DrawAreaImpl::roundedRect(int x1, int y1, int x2, int y2, const CornerRadii& radii, const EdgeColors& edges,
                               Color fillColor) {
    // Negative radii are removed before the visibility test, so its distances cannot shrink below
    // the box. The colours are not resolved here but are tested and recorded as given.
    const CornerRadii corners = withoutNegatives(radii);
    // The test needs ordered corners, while the list receives them in the order given.
    if (showsNothing(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), corners, edges,
                     fillColor)) {
        return;
    }
    list_.roundedRect(x1, y1, x2, y2, corners, edges, fillColor);
}

/// A box that lies beside the surface, or an outline that runs around it without touching it (the bevel rings of a
/// box far larger than the surface), draws no pixel on it.
bool DrawAreaImpl::showsNothing(int left, int top, int right, int bottom, const CornerRadii& radii,
                                const EdgeColors& edges, Color fill) const {
    if (fill == kTransparent && edges == EdgeColors::all(kTransparent)) return true;
    // The sums below are done in 64 bits, so boxes near the limits of int do not wrap around.
    const int64_t lastX = canvas_.width - 1;
    const int64_t lastY = canvas_.height - 1;
    // A corner keeps within its radius of the box's corner, though a radius larger than the box allows, as a shrunk
    // ring of a bevel has, takes it past the sides. A line just beside the surface is kept too: some viewers of
    // vector files let it blur onto the edge.
    const int64_t radius = std::max({radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft});
    const int64_t room = radius + 1;
    // With a width of 100 and square corners, room is 1: a box starting at x = 100 is kept, one
    // starting at 101 is dropped.
    if (right + room < 0 || left - room > lastX || bottom + room < 0 || top - room > lastY) return true;
    // A filled box around the surface covers it, so the last test is for outlines alone.
    if (fill != kTransparent) return false;
    // Around the surface, a wide line reaches a pixel farther in.
    const int64_t reach = radius + 2;
    // With square corners reach is 2: on a surface 100 wide, the sides must be at -2 or less and
    // at 101 or more. All four sides have to clear the surface, or part of the outline could show.
    return left + reach <= 0 && top + reach <= 0 && right - reach >= lastX && bottom - reach >= lastY;
}

void DrawAreaImpl::frameRect(int x1, int y1, int x2, int y2, const CornerRadii& radii, int width, Color frameColor,
                             Color borderColor, Color innerColor) {
    const FrameColors colors{getARGBColor(frameColor), getARGBColor(borderColor), getARGBColor(innerColor)};
    if (width < 1) return;
    BoxPainter(*this, list_.shape()).paintFrame(RoundedBox::asGiven(x1, y1, x2, y2, radii), clampCoord(width), colors);
}

// ---- Polygons

void DrawAreaImpl::polygon(DoubleArray x, DoubleArray y, Color edgeColor, Color fillColor) {
    const Color edge = getARGBColor(edgeColor);
    const Color fill = getARGBColor(fillColor);
    const int count = std::min(x.len, y.len);
    if (count < 3 || (edge == kTransparent && fill == kTransparent)) return;

    MetaShape& shape = list_.shape();
    shape.reset();
    // Starts with the edge from the last point to the first, which closes the outline. Four points
    // give 3-0, 0-1, 1-2 and 2-3. Surplus values in the longer array are ignored.
    for (int from = count - 1, to = 0; to < count; from = to++)
        shape.addLine(x[from], y[from], x[to], y[to], edge, false);
    shape.commit(fill, false, false);
}

void DrawAreaImpl::polygon(IntArray x, IntArray y, Color edgeColor, Color fillColor) {
    // The temporary vectors live until the call returns, which is long enough for the arrays that
    // refer to them.
    polygon(std::vector<double>(x.begin(), x.end()), std::vector<double>(y.begin(), y.end()), edgeColor, fillColor);
}

void DrawAreaImpl::polygon(const int* x, const int* y, int count, Color edgeColor, Color fillColor) {
    polygon(IntArray(x, count), IntArray(y, count), edgeColor, fillColor);
}

void DrawAreaImpl::polygon(DoubleArray xy, Color edgeColor, Color fillColor) {
    std::vector<double> x;
    std::vector<double> y;
    // Reads x and y in pairs and ignores an odd value at the end: seven numbers give three points.
    for (int i = 0; i + 1 < xy.len; i += 2) {
        x.push_back(xy[i]);
        y.push_back(xy[i + 1]);
    }
    polygon(x, y, edgeColor, fillColor);
}

void DrawAreaImpl::exactPolygon(DoubleArray x, DoubleArray y, Color color) {
    const Color fill = getARGBColor(color);
    if (fill != kTransparent) list_.exactPolygon(x, y, fill);
}

void DrawAreaImpl::gouraudTriangle(double x1, double y1, double b1, double x2, double y2, double b2, double x3,
                                   double y3, double b3, Color color) {
    const Color fill = getARGBColor(color);
    if (fill != kTransparent) list_.gouraudTriangle(x1, y1, b1, x2, y2, b2, x3, y3, b3, fill);
}

void DrawAreaImpl::shadedMesh(const Ref<const ShadedMesh>& mesh, Color planeColor) {
    // Only a missing or empty mesh is skipped; a transparent plane colour does not prevent
    // drawing.
    if (mesh && mesh->size() > 0) list_.shadedMesh(mesh, getARGBColor(planeColor));
}

void DrawAreaImpl::beginSuperPixelMode() {
    list_.beginSuperPixelMode();
}

void DrawAreaImpl::commitSuperPixels() {
    list_.commitSuperPixels();
}

// ---- Faces and bands

void DrawAreaImpl::surface(double x1, double y1, double x2, double y2, int depthX, int depthY, Color edgeColor,
                           Color fillColor) {
    surfaceBody(x1, y1, x2, y2, depthX, depthY, edgeColor, fillColor, false);
}

void DrawAreaImpl::surfaceBody(double x1, double y1, double x2, double y2, int depthX, int depthY, Color edgeColor,
                               Color fillColor, bool followSlope) {
    const auto sheared = [&](Color color) {
        if (!isDynamicColor(color)) return color;
        // A dynamic colour has to be known to the root surface; otherwise the part is drawn
        // transparent.
        if (!root().dynamicColors_.contains(color)) return kTransparent;
        const bool steep = std::abs(y1 - y2) > std::abs(x1 - x2);
        const auto [a, b, c, d, e, f] = faceShear(x1, y1, steep, depthX, depthY, followSlope);
        // The sheared copy gets an id of its own, recorded before the polygon that uses it and
        // freed once the polygon is added.
        const Color id = allocDynamicColor();
        list_.transformedColor(id, color, a, b, c, d, e, f);
        return id;
    };
    const Color flatEdge = getARGBColor(edgeColor);
    const Color flatFill = getARGBColor(fillColor);
    const Color edge = sheared(flatEdge);
    // Equal colours share one sheared copy. The comparison before freeing below relies on this:
    // without it the same id would be freed twice.
    const Color fill = flatFill == flatEdge ? edge : sheared(flatFill);
    // Depth goes right and up, as y shrinks. From (0, 20) to (50, 20) with depths 10 and 5 the
    // corners are (0, 20), (10, 15), (60, 15) and (50, 20).
    polygon(std::array{x1, x1 + depthX, x2 + depthX, x2}, std::array{y1, y1 - depthY, y2 - depthY, y2}, edge, fill);
    if (fill != edge) freeDynamicColor(fill);
    freeDynamicColor(edge);
}

void DrawAreaImpl::polyline(bool swapXY, LineObj* line1, LineObj* line2, Color color12, Color color21, Color gapColor12,
                            Color gapColor21, int left, int top, int width, int height) {
    if (!line1 || !line2 || width < 1) return;
    // The two band colours are registered with the list here, while the gap colours are passed on
    // as given.
    const BandColors colors{list_.registerColor(color12), list_.registerColor(color21), gapColor12, gapColor21};
    fillBetweenLines(list_, *line1, *line2, colors, {swapXY, left, top, width, height});
}

}  // namespace qlx
