/*
 * Paints one bar in the upright frame of its solid, segment by segment, and turns the coordinates
 * to the screen at the drawing calls. The constructor works out the faces and the oriented effect
 * once; `paint` then sends the segments to a rectangle, a cylinder side or prism sides, and closes
 * a 3D bar with its end face. Later drawing covers earlier drawing, so the order from the bottom
 * row up and from the back to the front is what hides the covered parts. Gradient fills are local
 * `LitColor` objects that must live until their drawing call returns.
 */
#include "engine/layers/bar/bar_painter.h"

#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/base/effects.h"
#include "engine/layers/base/corner_radius.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {
namespace {

constexpr double kEndFaceBrightness = 0.85;

/// The end of a prism is bright under the glare of a glass effect.
double endFaceBrightness(int effect) {
    // The two mask bits are compared as a pair: 0x80000 alone gives 1.6, while 0xC0000, with both
    // set, gives 0.85.
    constexpr int kGlareMask = 0xC0000;
    constexpr int kGlassGlare = 0x80000;
    constexpr double kGlareBrightness = 1.6;
    return (satAbs(effect) & kGlareMask) == kGlassGlare ? kGlareBrightness : kEndFaceBrightness;
}

// Rows grow downward, so a lift of 8 at row 100 gives row 92.
BarSolid::Point pointAt(const BarSolid::Corner& corner, int row) {
    return {static_cast<double>(corner.x), static_cast<double>(row - corner.lift)};
}

}  // namespace

// The effect is oriented by asking the solid, so `solid_` must stay declared before `effect_`. The
// faces stay empty for a flat bar or a cylinder, whose painting does not read them.
BarPainter::BarPainter(const BarLook& look, const Bar& bar)
    : look_(look),
      layer_(look.layer),
      area_(layer_.drawArea()),
      bar_(bar),
      solid_(bar.solid()),
      effect_(orientEffect(layer_.borderEffect(), solid_.isHorizontal() ? kLeft : kTop)) {
    if (layer_.frame().is3D() && !solid_.shape().isCylinder()) faces_ = solid_.visibleFaces();
}

void BarPainter::paint(std::span<BarSegment> segments) {
    if (segments.size() > 1) {
        // The sum orders by the middle without halving it. Pixels 100 to 200 and 200 to 300 give
        // 300 and 500; reversed for an upright bar, the lower segment comes first and the upper
        // one is painted over its top. A horizontal bar needs no reversal, because its rows are
        // the negated pixels.
        std::ranges::stable_sort(segments, {}, [](const BarSegment& segment) { return segment.from + segment.to; });
        if (!solid_.isHorizontal()) std::ranges::reverse(segments);
    }
    const bool is3D = layer_.frame().is3D();
    // A flat bar of no length still gets its last segment painted, so that it does not vanish. In
    // 3D the end face takes care of that.
    const bool isHairline = !is3D && bar_.upperPixel() == bar_.lowerPixel();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const BarSegment& segment = segments[i];
        const bool isLast = i + 1 == segments.size();
        layer_.setCurrentDataColor(segment.colors.fill);
        if (segment.from != segment.to || (isHairline && isLast)) paintSegment(segment);
        // The next segment would otherwise cover this one's top. When it is transparent the top
        // shows through, so it is painted now, before the next segment's own edges go over it.
        if (is3D && !isLast && segments[i + 1].colors.fill == kTransparent) {
            paintEndFace(solid_.spanOf(segment.from, segment.to).top, segment.colors);
        }
    }
    if (!is3D) return;
    // The end face comes after all sides, so that it lies over them. It is painted even when there
    // are no segments.
    layer_.setCurrentDataColor(bar_.upperColors().fill);
    paintEndFace(solid_.rowOf(bar_.upperPixel()), bar_.upperColors());
}

void BarPainter::paintSegment(const BarSegment& segment) {
    const BarSpan span = solid_.spanOf(segment.from, segment.to);
    if (!layer_.frame().is3D()) {
        paintRectangle(segment, span);
    } else if (solid_.shape().isCylinder()) {
        paintCylinderSide(span, segment.colors);
    } else {
        paintPrismSides(span, segment.colors);
    }
}

void BarPainter::paintRectangle(const BarSegment& segment, BarSpan span) {
    const int left = solid_.left();
    const int right = solid_.right();
    const Color color = segment.colors.fill;
    const bool isCylinder = solid_.shape().isShadedCylinder();
    const Color edge = barEdgeColor(layer_, segment.colors, isCylinder ? kCylinderEdgeShade : kEdgeShade);

    if (isCylinder || isBarLighting(effect_)) {
        // The gradient is already in the fill, so the effect is passed as 0.
        const LitColor fill = isCylinder ? litAcross(color, left, right) : litAlong(color, 1, span);
        rect(left, right, span, cornerRadii(segment, 0), edgeOrFill(edge, fill.get()), fill.get(), 0);
    } else if (edge == kTransparent && isShadedEffect(effect_)) {
        // The shading stops short of the edge, so the invisible edge moves outside the bar.
        const int widening = look_.touching ? 0 : 1;
        // A bar at 10 to 20 is drawn at 9 to 21, and a radius of 5 becomes 6 to follow the larger
        // outline. Touching bars keep their sides, since one more pixel would run into the
        // neighbour, but their rows still grow.
        rect(left - widening, right + widening, {span.top - 1, span.bottom + 1}, cornerRadii(segment, 1), edge, color,
             effect_);
    } else {
        rect(left, right, span, cornerRadii(segment, 0), edgeOrFill(edge, color), color, effect_);
    }
}

CornerRadii BarPainter::cornerRadii(const BarSegment& segment, int growth) const {
    // A radius applies only where the segment ends or starts the bar, so the joints between
    // segments stay square. Growth is added to rounded corners alone: with a growth of 1, a given
    // 5 becomes 6 but 0 stays 0.
    const auto radius = [&](int given, bool applies) {
        const int resolved = given < 0 ? automaticCornerRadius(solid_.right() - solid_.left()) : clampCoord(given);
        return applies && resolved > 0 ? resolved + growth : 0;
    };
    const BarCorners& given = look_.corners;
    const bool atEnd = bar_.endsBar(segment);
    const bool atBase = bar_.startsBar(segment);
    CornerRadii radii{radius(given.endLow, atEnd), radius(given.endHigh, atEnd), radius(given.baseHigh, atBase),
                      radius(given.baseLow, atBase)};
    // The radii stand in the order top left, top right, bottom right, bottom left, with the bar's
    // end at the top. For a segment that grows downward they are flipped, so the end's radii move
    // to the bottom.
    if (!bar_.growsUpward(segment)) radii = {radii.bottomLeft, radii.bottomRight, radii.topRight, radii.topLeft};
    if (look_.xReversed) radii = {radii.topRight, radii.topLeft, radii.bottomLeft, radii.bottomRight};
    // The mirror in the rising diagonal exchanges these two corners; the other two lie on that
    // diagonal and stay put. This step comes last, as the flips before it work in the upright
    // frame.
    if (solid_.isHorizontal()) std::swap(radii.topLeft, radii.bottomRight);
    return radii;
}

void BarPainter::paintCylinderSide(BarSpan span, BarColors colors) {
    const bool shaded = solid_.shape().isShadedCylinder();
    const Color edge = barEdgeColor(layer_, colors, shaded ? kCylinderEdgeShade : kEdgeShade);
    const std::vector<BarSolid::Point> lowerRim = solid_.frontRim(span.bottom);
    std::vector<BarSolid::Point> side = solid_.frontRim(span.top);
    // These are copies because the insert below may move the vector's elements. The rim runs from
    // right to left, so its first point is the right end; adding the lower rim backwards closes
    // the outline without crossing it.
    const BarSolid::Point topRight = side.front();
    const BarSolid::Point topLeft = side.back();
    side.insert(side.end(), lowerRim.rbegin(), lowerRim.rend());

    if (shaded) {
        const LitColor fill = litAcross(colors.fill, roundToInt(topLeft.x), roundToInt(topRight.x));
        polygon(side, fill.get(), fill.get());
    } else {
        polygon(side, colors.fill, colors.fill);
    }
    // The polygon is already outlined in its fill, so an edge of that colour would add nothing.
    // Otherwise lines run down the right side, along the lower rim and up the left; the upper rim
    // is left to the segment or end face above.
    if (edge == kTransparent || edge == area_.getARGBColor(colors.fill)) return;
    line(topRight, lowerRim.front(), edge);
    for (std::size_t i = 1; i < lowerRim.size(); ++i) line(lowerRim[i - 1], lowerRim[i], edge);
    line(lowerRim.back(), topLeft, edge);
}

void BarPainter::paintPrismSides(BarSpan span, BarColors colors) {
    const Color edge = barEdgeColor(layer_, colors, kEdgeShade);
    for (const BarSolid::Face& face : faces_) {
        if (isBarLighting(effect_)) {
            // Each end of a slanted face is raised by its own lift, so the gradient has to span
            // both: lifts of 0 and 8 on rows 100 to 200 light the rows 92 to 200.
            const auto [least, most] = std::minmax(face.from.lift, face.to.lift);
            const LitColor fill = litAlong(colors.fill, face.brightness, {span.top - most, span.bottom - least});
            paintPrismFace(face, span, edge, fill.get());
        } else {
            paintPrismFace(face, span, edge, area_.adjustBrightness(colors.fill, face.brightness));
        }
    }
}

void BarPainter::paintPrismFace(const BarSolid::Face& face, BarSpan span, Color edge, Color fill) {
    const auto& [from, to, brightness, facesFront] = face;
    if (facesFront) {
        // Both ends have the same lift here, so `from` alone places the rectangle. Without an edge
        // it starts one row higher.
        const BarSpan rows{span.top - from.lift - (edge == kTransparent ? 1 : 0), span.bottom - from.lift};
        rect(from.x, to.x, rows, {}, edge, fill, isBarLighting(effect_) ? 0 : effect_);
        return;
    }
    const auto [x1, y1] = solid_.toScreen(from.x, span.top - from.lift);
    const auto [x2, y2] = solid_.toScreen(from.x, span.bottom - from.lift - 1);
    // `toScreen` adds no constant, so it can turn an offset as well as a point. Going from x 10,
    // lift 0 to x 30, lift 8 gives 20 and -8, and the second is passed negated as 8. A horizontal
    // bar passes 8 and 20.
    const auto [dx, dy] = solid_.toScreen(to.x - from.x, from.lift - to.lift);
    area_.surface(x1, y1, x2, y2, dx, -dy, kTransparent, fill);
    line(pointAt(from, span.top), pointAt(from, span.bottom), edge);
    line(pointAt(to, span.top), pointAt(to, span.bottom), edge);
    line(pointAt(from, span.bottom), pointAt(to, span.bottom), edge);
}

void BarPainter::paintEndFace(int row, BarColors colors) {
    const BarShape& shape = solid_.shape();
    const std::vector<BarSolid::Point> face = solid_.crossSection(row);
    const Color edge = barEdgeColor(layer_, colors, shape.isShadedCylinder() ? kCylinderEdgeShade : kEdgeShade);
    if (shape.isCylinder()) {
        const Color fill = area_.adjustBrightness(colors.fill, kEndFaceBrightness);
        polygon(face, edgeOrFill(edge, fill), fill);
    } else if (isBarLighting(effect_)) {
        // A shape that keeps to its extent reaches `depthY` rows above its front, and the gradient
        // covers just those rows.
        const LitColor fill = litAlong(colors.fill, -kEndFaceBrightness, {row - solid_.depthY(), row});
        polygon(face, edge, fill.get());
    } else {
        polygon(face, edge, area_.adjustBrightness(colors.fill, endFaceBrightness(effect_)));
    }
}

// Light falls on the screen, not on the bar: both kinds run rightward or downward, however the bar lies.

LitColor BarPainter::litAcross(Color color, int left, int right) const {
    const IntArray stops = look_.cylinderLighting.stops(layer_.borderEffect(), solid_.halfWidth(), solid_.halfDepth());
    // Screen y is the negated x, so the ends swap to keep the start above the end: left -50 and
    // right -20 run from 20 to 50.
    if (solid_.isHorizontal()) return {area_, stops, color, LitColor::Direction::Downward, -right, -left};
    return {area_, stops, color, LitColor::Direction::Rightward, left, right};
}

LitColor BarPainter::litAlong(Color color, double brightness, BarSpan span) const {
    const auto stops = barLightingStops(layer_.borderEffect(), brightness);
    if (solid_.isHorizontal()) return {area_, stops, color, LitColor::Direction::Rightward, -span.bottom, -span.top};
    return {area_, stops, color, LitColor::Direction::Downward, span.top, span.bottom};
}

// For a horizontal bar the first point comes out as the bottom right corner: left -50 and top -300
// become x 300 and y 50. The radii are not turned here, because `cornerRadii` has already done so.
void BarPainter::rect(int left, int right, BarSpan span, const CornerRadii& radii, Color edge, Color fill, int effect) {
    const auto [x1, y1] = solid_.toScreen(left, span.top);
    const auto [x2, y2] = solid_.toScreen(right, span.bottom);
    area_.rectWithEffect(x1, y1, x2, y2, radii, edge, fill, effect);
}

void BarPainter::line(BarSolid::Point from, BarSolid::Point to, Color color) {
    const auto [x1, y1] = solid_.toScreen(from.x, from.y);
    const auto [x2, y2] = solid_.toScreen(to.x, to.y);
    area_.line(x1, y1, x2, y2, color);
}

void BarPainter::polygon(std::span<const BarSolid::Point> points, Color edge, Color fill) {
    std::vector<double> xy;
    xy.reserve(2 * points.size());
    for (const BarSolid::Point& point : points) {
        const auto [x, y] = solid_.toScreen(point.x, point.y);
        xy.insert(xy.end(), {x, y});
    }
    area_.polygon(xy, edge, fill);
}

}  // namespace qlx
