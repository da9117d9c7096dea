/*
 * Lays out and paints the bar, its ticks and labels, and an optional box around them. The setters
 * store, and paintAxis works out the rest: margins and extent give the box size, the alignment
 * places the box, and the axis origin follows from the box. The box is drawn first, then the bar,
 * then the base class paints over both. The extent is cached until the bar's size changes.
 */
#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/chart/axis/color_axis_impl.h"
#include "engine/chart/base/base_chart.h"

namespace qlx {
namespace {

/// The positions of a gradient run from 0 to this.
constexpr int kGradientEnd = 1000000;
/// The positions kept at each end of the bar's gradient for the colours outside the scale.
constexpr int kGradientRim = 2;
constexpr int kGradientSpan = kGradientEnd - 2 * kGradientRim;

}  // namespace

void ColorAxisImpl::setWidth(int width) {
    // Compared before the base class takes the new width, since a cached extent fits the old one.
    if (clampCoord(width) != getWidth()) extent_.reset();
    AxisImpl::setWidth(width);
    setTickLength(width, width);
}

void ColorAxisImpl::setLength(int length) {
    if (clampCoord(length) != getLength()) extent_.reset();
    AxisImpl::setLength(length);
}

void ColorAxisImpl::setAxisPos(int x, int y, int alignment) {
    posX_ = clampCoord(x);
    posY_ = clampCoord(y);
    posAlignment_ = alignment;
}

void ColorAxisImpl::setAxisBorder(Color edgeColor, int raisedEffect) {
    barEdgeColor_ = edgeColor;
    barRaisedEffect_ = raisedEffect;
}

void ColorAxisImpl::setBoundingBox(Color fillColor, Color edgeColor, int raisedEffect) {
    box_.fillColor = fillColor;
    box_.edgeColor = edgeColor;
    box_.raisedEffect = raisedEffect;
    boxEnabled_ = true;
}

void ColorAxisImpl::setBoxMargin(int leftMargin, int rightMargin, int topMargin, int bottomMargin) {
    boxMargins_ = {clampCoord(leftMargin), clampCoord(rightMargin), clampCoord(topMargin), clampCoord(bottomMargin)};
    boxEnabled_ = true;
}

void ColorAxisImpl::setRoundedCorners(int r1, int r2, int r3, int r4) {
    // Radii of 10, -1, 0 and -1 become 10, 10, 0 and 10.
    const auto orFirst = [r1](int radius) { return radius == -1 ? r1 : radius; };
    box_.radii = {r1, orFirst(r2), orFirst(r3), orFirst(r4)};
    boxEnabled_ = true;
}

AxisExtent ColorAxisImpl::extent() {
    // An extent asked for too early is not cached, so that the real one can still be measured
    // later.
    if (!extent_ && scaleReady_) extent_ = measure();
    return extent_.value_or(AxisExtent{});
}

BoxMargins ColorAxisImpl::boxMargins() {
    if (!boxEnabled_) return {0, 0, 0, 0};
    // The bare side of the bar gets more room, unless the title already stands there.
    const auto margin = [this](int given, double fontSize, int labelsOpposite, int reach) {
        constexpr double kBareSideFactor = 1.5;
        if (given != kNotGiven) return given;
        const bool bare = getSide() == labelsOpposite;
        // With a font size of 10, a bare side gets 15 where nothing reaches past the origin, 12
        // for a reach of 3, and never less than 10.
        return wholePixels(bare ? std::max(fontSize, kBareSideFactor * fontSize - reach) : fontSize);
    };
    const AxisExtent covered = extent();
    const double width = painter().labelStyle.getFontWidth();
    const double height = painter().labelStyle.getFontHeight();
    return {margin(boxMargins_.left, width, kSideRight, -covered.minX),
            margin(boxMargins_.right, width, kSideLeft, covered.maxX),
            margin(boxMargins_.top, height, kSideBottom, -covered.minY),
            margin(boxMargins_.bottom, height, kSideTop, covered.maxY)};
}

int ColorAxisImpl::getBoxWidth() {
    if (!boxEnabled_ && !isVertical()) return getLength();
    const BoxMargins margins = boxMargins();
    return margins.left + extent().maxX - extent().minX + margins.right;
}

int ColorAxisImpl::getBoxHeight() {
    if (!boxEnabled_ && isVertical()) return getLength();
    const BoxMargins margins = boxMargins();
    return margins.top + extent().maxY - extent().minY + margins.bottom;
}

void ColorAxisImpl::paintAxis() {
    if (posX_ == kNotGiven || posY_ == kNotGiven) return;
    const int width = getBoxWidth();
    const int height = getBoxHeight();
    box_.left = posX_ - alignOffsetX(width, posAlignment_);
    box_.top = posY_ - alignOffsetY(height, posAlignment_);
    box_.right = box_.left + width - 1;
    box_.bottom = box_.top + height - 1;
    if (boxEnabled_) drawBoxFrame(*painter().drawArea, getChart(), box_);

    // Without a box it is the bar that is aligned lengthwise, and the labels overhang.
    const BoxMargins margins = boxMargins();
    // A margin of 10 and a minX of -5 put the origin at 15, so the extent starts right after the
    // margin.
    const int x = !boxEnabled_ && !isVertical() ? 0 : margins.left - extent().minX;
    const int y = !boxEnabled_ && isVertical() ? getLength() : margins.top - extent().minY;
    setPos(box_.left + x, box_.top + y, 0);

    paintBar();
    AxisImpl::paintAxis();
}

void ColorAxisImpl::paintBar() {
    DrawArea& area = *painter().drawArea;
    const int x = getX();
    const int y = getY();
    const int outward = painter().outward();
    const int reach = getWidth() * outward;
    if (isVertical()) {
        // Starts one step behind the axis line: a width of 15 and an outward of 1 give x - 1 to x
        // + 15.
        area.rect(x - outward, y, x + reach, y - getLength(), barEdgeColor_, barGradient(), barRaisedEffect_);
    } else {
        area.rect(x, y - outward, x + getLength(), y + reach, barEdgeColor_, barGradient(), barRaisedEffect_);
    }
}

Color ColorAxisImpl::barGradient() {
    if (!scale_) return kTransparent;
    const std::vector<double>& stops = scale_->stops();
    int first = boundedCoor(*this, stops.front());
    int last = boundedCoor(*this, stops.back());
    // The first and last stop on one pixel would divide by zero below; with the range widened by
    // one each way, they land in the middle of the gradient.
    if (first == last) {
        --first;
        ++last;
    }
    const double positionsPerPixel = static_cast<double>(kGradientSpan) / (last - first);
    const OuterColors outer = outerColors(first, last);

    std::vector<int> gradient;
    const auto add = [&gradient](int position, Color color) {
        gradient.insert(gradient.end(), {position, static_cast<int>(color)});
    };
    add(0, outer.beforeFirst);
    for (const double& stop : stops) {
        // With first 0 and last 800, pixel 400 gives 400 * 1249.995 = 499998, which is position
        // 500000. On a reversed axis both factors are negative, and the offset still grows from 0.
        const int offset = roundToInt((boundedCoor(*this, stop) - first) * positionsPerPixel);
        int position = kGradientRim + std::clamp(offset, 0, kGradientSpan);
        if (!scale_->isContinuous()) {
            // The colour before a stop lasts right up to it, and for the last stop through its pixel.
            if (&stop == &stops.back()) ++position;
            // The pair added at 0 means that gradient.back() is always a colour here. Two
            // neighbouring positions, such as 499999 and 500000, make the edge sharp.
            add(position - 1, static_cast<Color>(gradient.back()));
        }
        add(position, getColor(stop));
    }
    add(kGradientEnd, outer.afterLast);

    // Stretches the line by the rim, about 0.0016 pixels for a length of 800, so that position 2
    // falls on first and 999998 on last.
    const double from = first - kGradientRim / positionsPerPixel;
    const double to = last + kGradientRim / positionsPerPixel;
    DrawArea& area = *painter().drawArea;
    // Axis coordinates grow upwards and screen y downwards, hence the minus.
    if (isVertical()) return area.linearGradientColorBody(getX(), getY() - from, getX(), getY() - to, gradient, false);
    return area.linearGradientColorBody(getX() + from, getY(), getX() + to, getY(), gradient, false);
}

}  // namespace qlx
