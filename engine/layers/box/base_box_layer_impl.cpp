/*
 * Paints items that combine the values of several data sets at one x position, and gives them
 * labels and hot spots. `paintData` computes the item widths once, then for each item clears the
 * extent, calls `drawItem` and places the label. `drawBoxLine` and `drawBoxRect` record the screen
 * area they cover in the context, and `paintItemLabel` positions the text from it, so the label
 * must come after the drawing. Hot spots are worked out from the data instead, with the same
 * widths.
 */
#include "engine/layers/box/base_box_layer_impl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/alignment.h"
#include "engine/base/draw_area.h"
#include "engine/base/effects.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/corner_radius.h"

namespace qlx {
namespace {

/// Screen coordinates of a point in the layer's frame.
std::pair<int, int> screenPoint(const BoxPaintContext& context, int x, int y) {
    return context.swapXY ? std::pair(y, x) : std::pair(x, y);
}

}  // namespace

void BoxPaintContext::extend(int x, int y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

BaseBoxLayerImpl::BaseBoxLayerImpl() : LayerImpl(kCombineOverlay) {}

void BaseBoxLayerImpl::setDataWidth(int width) {
    dataWidth_ = clampCoord(width);
    // `NoValue` as the gap makes `computeItemHalfWidths` use the fixed width.
    dataGap_ = NoValue;
}

void BaseBoxLayerImpl::setRoundedCorners(int r1, int r2, int r3, int r4) {
    if (r2 == kUnset) {
        corners_ = {r1, r1, r1, r1};
    } else if (r3 == kUnset) {
        corners_ = {r1, r2, r1, r2};
    } else {
        // This storage order is undone by `paintCorners`: radii 1, 2, 3, 4 are stored as 2, 3, 1,
        // 4 and come out as 1, 2, 4, 3, or mirrored as 2, 1, 3, 4 on a reversed x axis.
        corners_ = {r2, r3, r1, r4};
    }
}

ItemHalfWidths BaseBoxLayerImpl::computeItemHalfWidths() const {
    if (dataGap_ == NoValue) {
        // The centre pixel belongs to neither half: width 10 gives 5 and 4, which with the centre
        // makes 10.
        const int left = dataWidth_ / 2;
        return {left, std::max(dataWidth_ - left - 1, 0)};
    }
    const int count = data().maxPointCount();
    const double first = getMinX();
    const double last = getMaxX();
    int width = 1;
    if (count > 0 && first != NoValue && last != -NoValue) {
        // Half a unit is added at both ends, so that the first and last items have a full slot.
        // Ten items over 500 pixels with a gap of 0.2 get a width of 40.
        const double start = getXCoor(first - 0.5);
        const double end = getXCoor(last + 0.5);
        width = std::max(truncToInt((1 - dataGap_) * std::abs(end - start) / count), 1);
    }
    const int half = (width - 1) / 2;
    // The left half gets an extra pixel when both numbers are even: width 42 gives 21 and 20,
    // width 40 gives 19 and 19.
    const bool bothEven = half % 2 == 0 && width % 2 == 0;
    return {bothEven ? half + 1 : half, half};
}

// All values of an item are placed on this one axis, that of the first data set, whatever axis the
// other sets use.
const Axis* BaseBoxLayerImpl::valueAxis() const {
    const DataSetImpl* first = data().find(0);
    const Axis* axis = first ? first->getUseYAxis() : nullptr;
    return axis ? axis : yAxis();
}

std::optional<int> BaseBoxLayerImpl::valuePixel(int dataSet, int item) const {
    const double value = getValue(dataSet, item);
    if (value == NoValue) return std::nullopt;
    return roundLayerPixel(yCoor(value, valueAxis()));
}

// ---- Painting

BoxCorners BaseBoxLayerImpl::paintCorners() const {
    const auto [c0, c1, c2, c3] = corners_;
    if (chart().xAxis()->isReversed()) return {c0, c2, c1, c3};
    return {c2, c0, c3, c1};
}

void BaseBoxLayerImpl::paintData() {
    if (data().maxPointCount() < 1 || data().setCount() < 2) return;
    halfWidths_ = computeItemHalfWidths();
    BoxPaintContext context{&drawArea(), frame().swapXY, paintCorners()};
    for (int item = 0; item < data().maxPointCount(); ++item) {
        const double x = xValueAt(item);
        if (x == NoValue) continue;
        const int center = getXCoor(x);
        context.resetExtent();
        drawItem(context, item, center);
        paintItemLabel(context, item, center);
    }
    // The widths hold for this pass; a later one may have another scale or layout.
    halfWidths_.reset();
}

void BaseBoxLayerImpl::paintItemLabel(const BoxPaintContext& context, int item, int center) {
    TextBoxImpl& style = getLabelStyle(0, item);
    if (style.getAlignment() == kAutomaticLabelAlignment) style.setAlignment(labelAlignment(style));
    // An item that drew nothing has no extent to place a label by.
    if (!showsLabels(style) || !context.hasExtent()) return;

    const int alignment = style.getAlignment();
    const int middleX = satAdd(context.minX, context.maxX) / 2;
    const int middleY = satAdd(context.minY, context.maxY) / 2;
    // The extent is in screen pixels, where `center` is a y position on a swapped chart.
    int x = context.swapXY ? middleX : center;
    if (alignment == kLeft) x = context.minX;
    if (alignment == kRight) x = context.maxX;
    int y = context.swapXY ? center : middleY;
    if (isBottomAlignment(alignment)) y = context.minY;
    if (isTopAlignment(alignment)) y = context.maxY;
    for (const auto& set : data().sets()) {
        const double value = set->value(item);
        if (value == NoValue) continue;
        paintLabel(style, {set->index(), item, value}, x, y, alignment);
        // One label an item, carrying the first data set that has a value there.
        return;
    }
}

void BaseBoxLayerImpl::drawBoxLine(BoxPaintContext& context, int x1, int y1, int x2, int y2, Color color,
                                   int width) const {
    const auto [sx1, sy1] = screenPoint(context, x1, y1);
    const auto [sx2, sy2] = screenPoint(context, x2, y2);
    context.surface->line(sx1, sy1, sx2, sy2, color, width);
    // The extent follows the end points and leaves out the line's width.
    context.extend(sx1, sy1);
    context.extend(sx2, sy2);
}

void BaseBoxLayerImpl::drawBoxRect(BoxPaintContext& context, int x1, int y1, int x2, int y2, Color edgeColor,
                                   Color fillColor, int effect) const {
    DrawArea& area = *context.surface;
    // This is the box's horizontal size on the screen, in 64 bits so that distant corners can't
    // overflow. From 10 to 29 it makes 20 pixels with the one added below.
    const std::int64_t across = context.swapXY ? std::int64_t{y1} - y2 : std::int64_t{x1} - x2;
    const int automatic = automaticCornerRadius(clampCoord((across < 0 ? -across : across) + 1));
    std::array<int, 4> r{};
    std::ranges::transform(context.radius, r.begin(), [&](int c) { return c < 0 ? automatic : c; });
    // The radii must follow their corners when the box is given bottom up or its axes are
    // exchanged. Radii 1, 2, 4, 3 become 3, 4, 2, 1 on an upright chart with y2 above y1, and 4,
    // 2, 1, 3 for the same box on a swapped one.
    if ((y2 < y1) != context.swapXY) r = {r[3], r[2], r[1], r[0]};
    if (context.swapXY) std::swap(r[0], r[2]);

    auto [sx1, sy1] = screenPoint(context, x1, y1);
    auto [sx2, sy2] = screenPoint(context, x2, y2);
    Color fill = fillColor;
    Color edge = edgeColor;
    Color lit = kTransparent;
    int passedEffect = effect;
    if (effect != 0) {
        const bool barLit = isBarLighting(effect);
        if (barLit) {
            const auto stops = barLightingStops(effect, 1);
            const Color base = area.getARGBColor(fillColor);
            // The gradient runs across the screen from right to left on a swapped chart, otherwise
            // from top to bottom. It becomes the fill, so no effect is passed on.
            lit = context.swapXY
                      ? area.linearLightingColor(IntArray(stops), base, std::max(sx1, sx2), 0, std::min(sx1, sx2), 0)
                      : area.linearLightingColor(IntArray(stops), base, 0, std::min(sy1, sy2), 0, std::max(sy1, sy2));
            fill = lit;
            passedEffect = 0;
        } else {
            passedEffect = orientEffect(effect, context.swapXY ? 4 : 8);
        }
        const bool edgeHidden =
            edgeColor == kTransparent ||
            (edgeColor == kSameAsMainColor && area.getARGBColor(fillColor) == area.getARGBColor(kSameAsMainColor));
        if ((barLit || isShadedEffect(effect)) && edgeHidden) {
            // A box without width or height is all edge: it keeps one, in the fill.
            edge = fill;
            if (sx1 != sx2 && sy1 != sy2) {
                // The box grows by a pixel on each side in place of the edge: 10 to 20 becomes 9
                // to 21.
                edge = kTransparent;
                (sx1 < sx2 ? sx1 : sx2) -= 1;
                (sx1 < sx2 ? sx2 : sx1) += 1;
                (sy1 < sy2 ? sy1 : sy2) -= 1;
                (sy1 < sy2 ? sy2 : sy1) += 1;
                // Square corners stay square.
                for (int& radius : r) radius = radius > 0 ? satAdd(radius, 1) : radius;
            }
        }
    }
    area.rectWithEffect(sx1, sy1, sx2, sy2, {r[0], r[1], r[2], r[3]}, edge, fill, passedEffect);
    // The gradient may serve as fill and edge, so it is freed after the drawing.
    if (lit != kTransparent && isDynamic(lit)) area.freeDynamicColor(lit);
    context.extend(sx1, sy1);
    context.extend(sx2, sy2);
}

// ---- Hot spots

HotSpot BaseBoxLayerImpl::getItemShape(int /*dataSet*/, int point) {
    // The data set is ignored: each set of an item gets the same spot, from its lowest value to
    // its highest.
    const double x = xValueAt(point);
    if (x == NoValue) return {};
    double lo = NoValue;
    double hi = -NoValue;
    for (const auto& set : data().sets()) {
        const double value = set->value(point);
        if (value == NoValue) continue;
        lo = std::min(lo, value);
        hi = std::max(hi, value);
    }
    if (lo == NoValue) return {};

    const int center = getXCoor(x);
    int a = roundLayerPixel(yCoor(hi, valueAxis()));
    int b = roundLayerPixel(yCoor(lo, valueAxis()));
    // A flat item is widened to the minimum size about its middle. With a minimum of 10, 100 and
    // 103 lack 7 and become 97 and 107.
    const int missing = minImageMapSize_ - std::abs(a - b);
    if (missing > 0) {
        const int half = missing / 2;
        if (a < b) {
            a -= half;
            b += missing - half;
        } else {
            b -= half;
            a += missing - half;
        }
    }
    const ItemHalfWidths widths = halfWidths();
    // The spot is cut to the frame along the x axis; along the value axis it isn't.
    const int left = std::max(center - widths.left, frame().left);
    const int right = std::min(center + widths.right, frame().right());
    if (frame().swapXY) return {a, left, b, right};
    return {left, a, right, b};
}

void BaseBoxLayerImpl::writeImageMapAreas(ostream& out, const ImageMapRequest& request) {
    // `getItemShape` asks for the widths at each item, so they are held for the length of the base
    // class's run.
    halfWidths_ = computeItemHalfWidths();
    LayerImpl::writeImageMapAreas(out, request);
    halfWidths_.reset();
}

}  // namespace qlx
