// The renderer's drawing operations.

#include <span>

#include "engine/base/glyph_container.h"
#include "engine/base/settings.h"
#include "engine/raster/draw_bmp_impl.h"
#include "engine/raster/edge_list.h"
#include "engine/raster/flood_fill.h"
#include "engine/raster/lines.h"
#include "engine/raster/merge.h"
#include "engine/raster/rectangles.h"
#include "engine/raster/triangles.h"

namespace qlx::raster {

void DrawBMPImpl::blendPixel(int x, int y, Color color) {
    canvas_.blendPixel(x, y, ink(color));
}

// Drawn without the pen, so a plain line neither uses nor changes what the pen remembers of a
// polyline.
void DrawBMPImpl::line(double x1, double y1, double x2, double y2, Color color, int width) {
    drawLine(canvas_, {{x1, y1}, {x2, y2}}, ink(color), width);
}

// Goes through the pen, which carries state from one segment to the next, so the order of these
// calls matters.
void DrawBMPImpl::lineSegment(double x1, double y1, double x2, double y2, Color color, int width) {
    pen_.lineSegment(canvas_, {{x1, y1}, {x2, y2}}, ink(color), width);
}

void DrawBMPImpl::setLastSegment(double x1, double y1, double x2, double y2, int width) {
    pen_.setLastSegment(canvas_, {{x1, y1}, {x2, y2}}, width);
}

void DrawBMPImpl::polygon(DoubleArray xs, DoubleArray ys, Color edgeColor, Color fillColor) {
    // Arrays of unequal length are cut to the shorter one, and fewer than three points draw
    // nothing, not even an outline.
    const int count = std::min(xs.len, ys.len);
    if (count < 3) return;
    // The list is shared with rounded rectangles, so old edges must go first. Clearing also resets
    // the mark that a NaN edge leaves, which would otherwise stop this fill too.
    scratchEdges_.clear();
    // Starting with the last point as the previous one closes the polygon: a triangle gets the
    // edges 2-0, 0-1 and 1-2. A NaN point drops the two edges that meet in it; the fill is then
    // skipped, while the other edges are still outlined.
    for (int i = 0, previous = count - 1; i < count; previous = i++) {
        scratchEdges_.addLine({{xs[previous], ys[previous]}, {xs[i], ys[i]}}, edgeColor, false);
    }
    // The fill comes before the outlines, so that the edge colour lies on top of it.
    scratchEdges_.fill(canvas_, ink(fillColor), false);
    scratchEdges_.drawOutlines(canvas_, brushes_);
}

namespace {

/// The pixels of a rectangle's corners.
ClipRect pixelBox(double x1, double y1, double x2, double y2) {
    const auto pixel = [](double value) { return clampCoord(roundToInt(value)); };
    return {pixel(x1), pixel(y1), pixel(x2), pixel(y2)};
}

}  // namespace

void DrawBMPImpl::rect(double x1, double y1, double x2, double y2, const CornerRadii& radii,
                       const EdgeColors& edgeColors, Color fillColor) {
    // Tested before the corners are rounded, since NaN has no integer to round to.
    if (Segment{{x1, y1}, {x2, y2}}.hasNaN()) return;
    const auto radius = [](int value) { return clampCoord(std::max(value, 0)); };
    const ClipRect box = pixelBox(x1, y1, x2, y2);
    const CornerRadii corners{radius(radii.topLeft), radius(radii.topRight), radius(radii.bottomRight),
                              radius(radii.bottomLeft)};
    // Compared after negative radii have become 0, so a radius of -3 still counts as a square
    // corner.
    if (corners == CornerRadii{}) {
        drawSquareRect(canvas_, brushes_, box, {edgeColors, fillColor}, pen_, lineWidth_);
    } else {
        drawRoundedRect(canvas_, brushes_, box, corners, {edgeColors, fillColor}, scratchEdges_);
    }
}

void DrawBMPImpl::squareRects(std::span<const SquareRect> rects) {
    std::vector<raster::SquareRectBox>& boxes = scratchRects_;
    boxes.clear();
    // A rectangle with a NaN corner is left out alone; the others are gathered first and drawn in
    // one call, in their given order.
    for (const auto& [x1, y1, x2, y2, edgeColor, fillColor] : rects) {
        if (Segment{{x1, y1}, {x2, y2}}.hasNaN()) continue;
        boxes.push_back({pixelBox(x1, y1, x2, y2), {EdgeColors::all(edgeColor), fillColor}});
    }
    drawSquareRects(canvas_, brushes_, boxes, pen_, lineWidth_);
}

void DrawBMPImpl::floodFill(int x, int y, Color color) {
    raster::floodFill(canvas_, x, y, ink(color));
}

// The colour goes in twice, as the ink to paint with and as the bare word beside the border
// colour.
void DrawBMPImpl::fillToBorder(int x, int y, Color color, Color borderColor) {
    raster::fillToBorder(canvas_, x, y, ink(color), color, borderColor);
}

void DrawBMPImpl::drawGlyphs(const GlyphContainer& glyphs, int from, int to, int x, int y, Color color) {
    glyphPainter_.setGamma(textGammaOf(textMode_ == kAutoAntiAlias ? textAntiAliasConfig() : textMode_));
    const int first = std::max(from, 0);
    const int end = std::min(to, glyphs.size());
    // The range is cut to the glyphs there are: -2 to 5 with three glyphs gives 0 to 3, the end
    // excluded. An empty range must return here, as the next line refers to the first record.
    if (first >= end) return;
    const std::span<const GlyphRecord> records(&glyphs.record(first), static_cast<std::size_t>(end - first));

    for (const GlyphRecord& record : records) {
        // A record may carry its own colour; `kDrawingColor` in it stands for the one passed to
        // this call.
        const Ink glyphInk = ink(record.color == kDrawingColor ? color : record.color);
        // The outline is used only when there is a glyph with an outline and no bitmap. The rest
        // goes to the painter, records without a glyph included.
        if (record.glyph && record.glyph->bitmap.empty() && !record.glyph->outline.empty()) {
            fillGlyphOutline(record, x, y, glyphInk);
        } else {
            glyphPainter_.draw(canvas_, record, x, y, glyphInk);
        }
    }
}

void DrawBMPImpl::fillGlyphOutline(const GlyphRecord& record, int x, int y, const Ink& glyphInk) {
    if (glyphInk.isInvisible()) return;
    // Where the bitmap would stand: the pen where the painter places a bitmap's, the baseline at a whole row. A
    // bitmap's pixel covers the unit square right of and below its corner, the fill's one the square around its centre.
    constexpr double kToCentre = 0.5;
    const double penX = x + glyphPainter_.penOffset(record) - kToCentre;
    // With y = 100 and offsets that add up to 2.4, the baseline is 100 - 2 - 0.5 = 97.5. Only the
    // offset is rounded, so the half pixel survives.
    const double baseline = static_cast<double>(y) - roundToInt(record.yOffset + record.y) - kToCentre;
    const FontGlyph& glyph = *record.glyph;
    raster::EdgeList edges;
    int start = 0;
    // Each entry is the index after a contour's last point. Ends of 4 and 7 mean points 0 to 3 and
    // 4 to 6, closed by the edges 3-0 and 6-4.
    for (const int end : glyph.contourEnds) {
        for (int i = start; i < end; ++i) {
            const FontGlyph::OutlinePoint& from = glyph.outline[i];
            const FontGlyph::OutlinePoint& to = glyph.outline[i + 1 < end ? i + 1 : start];
            edges.addLine({{penX + from.x, baseline + from.y}, {penX + to.x, baseline + to.y}}, kTransparent, true);
        }
        start = end;
    }
    // All contours are filled in one go because the fill pairs the sorted crossings of a row:
    // crossings at 2, 5, 9 and 12 fill 2 to 5 and 9 to 12, which leaves the hole of a letter open.
    edges.fill(canvas_, glyphInk, false);
}

void DrawBMPImpl::gouraudTriangle(double x0, double y0, double b0, double x1, double y1, double b1, double x2,
                                  double y2, double b2, Color color) {
    drawShadedTriangle(canvas_, {{{x0, y0, b0}, {x1, y1, b1}, {x2, y2, b2}}}, ink(color));
}

// A fan around the first point: five points give the triangles 0-1-2, 0-2-3 and 0-3-4. Fewer than
// three points never enter the loop.
void DrawBMPImpl::exactPolygon(DoubleArray xs, DoubleArray ys, Color color) {
    for (int i = 2; i < std::min(xs.len, ys.len); ++i) {
        drawShadedTriangle(canvas_, {{{xs[0], ys[0]}, {xs[i - 1], ys[i - 1]}, {xs[i], ys[i]}}}, ink(color));
    }
}

void DrawBMPImpl::drawBitmap(IntArray pixels, int width, int x, int y) {
    // Keeps the division below from a zero width and ensures at least one row. An incomplete last
    // row is dropped: 10 pixels at width 4 make 2 rows.
    if (width < 1 || pixels.len < width) return;
    blendBlock(canvas_, {asColors(pixels).data(), width, pixels.len / width}, x, y, 0);
}

void DrawBMPImpl::merge(const DrawBMP* source, int x, int y, int width, int height, int transparency) {
    if (!source || transparency >= 255) return;
    std::optional<Bitmap> scratch;
    const BitmapView picture = pictureOf(*source, scratch);
    // A negative size means the picture's own. Zero is kept as it is and so counts as a different
    // size.
    if (width < 0) width = picture.width;
    if (height < 0) height = picture.height;
    if (width == picture.width && height == picture.height) {
        blendBlock(canvas_, picture, x, y, transparency);
    } else {
        mergeScaled(canvas_, picture, x, y, width, height, transparency);
    }
}

void DrawBMPImpl::mergeWithRotation(const DrawBMP* source, double x, double y, double angle) {
    if (!source) return;
    // Declared here and not in `pictureOf`, because the returned view may point into it and must
    // stay valid until the merge is done.
    std::optional<Bitmap> scratch;
    raster::mergeWithRotation(canvas_, pictureOf(*source, scratch), {x, y}, angle);
}

BitmapView DrawBMPImpl::pictureOf(const DrawBMP& source, std::optional<Bitmap>& scratch) const {
    // The cast is unchecked: every source handed to a merge has to be a `DrawBMPImpl`.
    const BitmapView picture = static_cast<const DrawBMPImpl&>(source).canvas_.finished(scratch);
    // When a renderer is merged into itself, its picture is first put into `scratch`, unless
    // `finished` has done so already. Otherwise the merge would read pixels that it has just
    // written.
    return &source == this && !scratch ? scratch.emplace(picture).view() : picture;
}

}  // namespace qlx::raster
