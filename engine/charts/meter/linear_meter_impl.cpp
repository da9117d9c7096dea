/*
 * Places a linear scale on a rectangular body and draws its axis, rail, ticks, labels, zones and
 * bars. One mapping, `valueToCoor`, turns values into pixels along the body, while the axis side
 * decides which coordinate that is and where things go across it. Setters just store state, which
 * the drawing operations read later, so zones follow later changes of the body or the limits. Bars
 * do so in part: their shading and rounded corners are fixed when they are added, so the body and
 * the scale should be set first. Adding a bar also changes the defaults of rail, tick width and
 * label gap.
 */
#include "engine/charts/meter/linear_meter_impl.h"

#include <algorithm>
#include <cmath>

#include "engine/base/effects.h"
#include "engine/charts/meter/meter_pointer_impl.h"

namespace qlx {
namespace {

// These three are codes, not pixels: `resolveTickLength` turns them into shares of the body's
// thickness at drawing time, so ticks follow a later `setMeter`. A caller's length equal to one of
// them is read as the code.
constexpr int kAcrossBody = 32767;
constexpr int kMinorAcrossBody = 32766;
constexpr int kMicroAcrossBody = 32765;
constexpr int kRailOverhang = 3;
constexpr int kBarLabelGap = 2;
constexpr int kZoneZOrder = 4095;
constexpr int kAlongX = 4;
constexpr int kAlongY = 8;

}  // namespace

std::unique_ptr<LinearMeter> LinearMeter::create(int width, int height, Color bgColor, Color edgeColor,
                                                 int raisedEffect) {
    return createChart<LinearMeterImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

// An alignment of -1 stands for "not chosen"; `layoutLabel` replaces it with the side that suits
// the axis position.
LinearMeterImpl::LinearMeterImpl()
    : BaseMeterImpl({.axisColor = kTransparent,
                     .axisWidth = 2,
                     .labelInside = false,
                     .labelFontHeight = 8,
                     .labelAlignment = -1,
                     .labelMarginZero = false,
                     .majorTickLength = kAcrossBody,
                     .minorTickLength = kMinorAcrossBody,
                     .microTickLength = kMicroAcrossBody,
                     .majorTickWidth = 2}) {}

void LinearMeterImpl::setMeter(int leftX, int topY, int width, int height, int axisPos, bool isReversed) {
    leftX_ = leftX;
    topY_ = topY;
    width_ = width;
    height_ = height;
    axisPos_ = axisPos;
    isReversed_ = isReversed;
}

void LinearMeterImpl::setRail(Color railColor, int railWidth, int railOffset) {
    railColor_ = railColor;
    railWidth_ = railWidth;
    railOffset_ = railOffset;
    // From now on the rail is drawn even if the meter has a bar, which otherwise hides it.
    railSet_ = true;
}

void LinearMeterImpl::setLabelPos(bool labelInside, int labelOffset) {
    BaseMeterImpl::setLabelPos(labelInside, labelOffset);
    labelPosSet_ = true;
}

void LinearMeterImpl::setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth, int microTickWidth) {
    BaseMeterImpl::setLineWidth(axisWidth, majorTickWidth, minorTickWidth, microTickWidth);
    lineWidthSet_ = true;
}

double LinearMeterImpl::valueToCoor(double value) const {
    const ScaleFrame frame = frameOf(value);
    double t = (frame.value - frame.lower) / (frame.upper - frame.lower);
    // Pixel y grows downwards, so an unreversed vertical scale is flipped, and a horizontal one is
    // flipped when reversed. With limits 0 to 100 and a body from 20 to 220, the value 25 lies at
    // x = 70 on a horizontal meter and at y = 170 on a vertical one.
    if (isHorizontal() == isReversed_) t = 1 - t;
    return isHorizontal() ? leftX_ + width_ * t : topY_ + height_ * t;
}

std::unique_ptr<MeterPointerImpl> LinearMeterImpl::newPointer(double value, Color fillColor, Color edgeColor) {
    return std::make_unique<LinearPointer>(*this, value, fillColor, edgeColor);
}

std::unique_ptr<BaseMeterImpl::ColorScale> LinearMeterImpl::newColorScale(std::vector<double> stops,
                                                                          const ColorScale::Band& band,
                                                                          Color edgeColor) {
    return std::make_unique<LinearColorScale>(*this, std::move(stops), band, edgeColor);
}

// Coded lengths come out negative, which means from the axis into the body: a thickness of 50
// gives -50, -30 and -15. Fractions are cut towards zero, so 25 gives -7 for a micro tick.
int LinearMeterImpl::resolveTickLength(int length) const {
    const int across = satSub(0, thickness());
    switch (length) {
        case kAcrossBody: return across;
        case kMinorAcrossBody: return truncToInt(across * 6.0 / 10);
        case kMicroAcrossBody: return truncToInt(across * 3.0 / 10);
        default: return length;
    }
}

void LinearMeterImpl::drawAxis(DrawArea& area, Color color, int width) {
    // In doubles: a rail offset far outside the chart must not overflow.
    const double left = leftX_;
    const double top = topY_;
    const double right = left + width_;
    const double bottom = top + height_;
    const double offset = railOffset_;
    const Color rail = barAdded_ && !railSet_ ? kTransparent : railColor_;
    // The rail lies on the side opposite the axis, and a positive offset moves it away from the
    // body. With the axis at the bottom, a body top of 100 and an offset of 6 put the rail at y =
    // 94.
    switch (axisPos_) {
        case kBottomSide:
            area.line(left, bottom, right, bottom, color, width);
            area.line(left - kRailOverhang, top - offset, right + kRailOverhang, top - offset, rail, railWidth_);
            break;
        case kRightSide:
            area.line(right, top, right, bottom, color, width);
            area.line(left - offset, top - kRailOverhang, left - offset, bottom + kRailOverhang, rail, railWidth_);
            break;
        case kTopSide:
            area.line(left, top, right, top, color, width);
            area.line(left - kRailOverhang, bottom + offset, right + kRailOverhang, bottom + offset, rail, railWidth_);
            break;
        default:
            area.line(left, top, left, bottom, color, width);
            area.line(right + offset, top - kRailOverhang, right + offset, bottom + kRailOverhang, rail, railWidth_);
            break;
    }
}

void LinearMeterImpl::drawTick(DrawArea& area, double value, int length, int width, Color color) {
    const int l = resolveTickLength(length);
    // The width is tested before a bar's default replaces it, so a width below 1 still hides the
    // ticks.
    if (l == 0 || width < 1 || color == kTransparent) return;
    if (barAdded_ && !lineWidthSet_) width = 1;
    const int p = getCoor(value);
    const int right = satAdd(leftX_, width_);
    const int bottom = satAdd(topY_, height_);
    // A positive length points away from the body on each of the four sides, a negative one into
    // it.
    switch (axisPos_) {
        case kTopSide: area.line(p, topY_, p, satSub(topY_, l), color, width); break;
        case kRightSide: area.line(right, p, satAdd(right, l), p, color, width); break;
        case kBottomSide: area.line(p, bottom, p, satAdd(bottom, l), color, width); break;
        default: area.line(leftX_, p, satSub(leftX_, l), p, color, width); break;
    }
}

bool LinearMeterImpl::layoutLabel(DrawArea& area, TextBoxImpl& label, double /*value*/) {
    if (label.getAlignment() == -1) label.setAlignment(labelAlignment());
    label.layoutText(area);
    return true;
}

void LinearMeterImpl::paintLabel(DrawArea& area, TextBoxImpl& label, double value) {
    const int gap = labelPosSet_ || !barAdded_ ? labelOffset() : kBarLabelGap;
    const int l = resolveTickLength(majorTickLength());
    // `d` is the distance outwards from the axis. The tick is added only when it lies on the
    // label's side: length 10 and gap 4 give 14 outside, and length -10 gives -14 inside. An
    // outside label ignores a tick that runs into the body.
    const int d = labelInside() ? satSub(l < 0 ? l : 0, gap) : satAdd(gap, l > 0 ? l : 0);
    const int p = getCoor(value);
    int x = p;
    int y = p;
    switch (axisPos_) {
        case kTopSide: y = satSub(topY_, d); break;
        case kRightSide: x = satAdd(satAdd(leftX_, width_), d); break;
        case kBottomSide: y = satAdd(satAdd(topY_, height_), d); break;
        default: x = satSub(leftX_, d); break;
    }
    label.paintAt(area, x, y);
}

// An outside label at a top axis stands above the line, so its bottom faces the scale; an inside
// one hangs below it and is held by its top.
int LinearMeterImpl::labelAlignment() const {
    const bool inside = labelInside();
    switch (axisPos_) {
        case kTopSide: return inside ? kTop : kBottom;
        case kRightSide: return inside ? kRight : kLeft;
        case kBottomSide: return inside ? kBottom : kTop;
        default: return inside ? kLeft : kRight;
    }
}

// ---- Zones and bars

LinearMeterImpl::MeterZone* LinearMeterImpl::makeZone(double startValue, double endValue, Color color,
                                                      const char* label) {
    auto zone = std::make_unique<MeterZone>(*this, getDrawArea(), startValue, endValue);
    zone->setBackground(color, kDefaultColor, 0);
    zone->setText(orEmpty(label));
    zone->setFontStyle("bold", 0);
    // Ownership is handed over here, so the code goes on with the returned pointer and no longer
    // uses `zone`.
    MeterZone* const added = addDrawObj(std::move(zone));
    added->setZOrder(kZoneZOrder);
    return added;
}

TextBox* LinearMeterImpl::addZone(double startValue, double endValue, Color color, const char* label) {
    return makeZone(startValue, endValue, color, label);
}

TextBox* LinearMeterImpl::addBar(double startValue, double endValue, Color color, int effect, int roundedCorner) {
    barAdded_ = true;
    MeterZone* const zone = makeZone(startValue, endValue, kDefaultColor, nullptr);
    const double c1 = valueToCoor(startValue);
    const double c2 = valueToCoor(endValue);
    Color barColor = color;
    int barEffect = 0;
    if (isBarLighting(effect)) {
        const std::array<int, 4> stops = barLightingStops(effect, 1.0);
        const int lo = roundToInt(std::min(c1, c2));
        const int hi = roundToInt(std::max(c1, c2));
        // Without a drawing surface there is no gradient, and the bar keeps its plain colour.
        if (DrawArea* const area = getDrawArea()) {
            barColor = isHorizontal() ? area->linearLightingColor(stops, color, hi, 0, lo, 0)
                                      : area->linearLightingColor(stops, color, 0, lo, 0, hi);
        }
    } else {
        barEffect = orientEffect(effect, isHorizontal() ? kAlongX : kAlongY);
    }
    // This replaces the background that `makeZone` gave; the edge takes the bar's own colour.
    zone->setBackground(barColor, barColor, barEffect);
    const int r = roundedCorner;
    // The corners at the end value are rounded.
    if (isHorizontal()) {
        // The end is judged in pixels, not values: on an unreversed vertical meter a bar from 0 to
        // 60 ends at the smaller y, so its top corners are rounded.
        c2 >= c1 ? zone->setRoundedCorners(0, r, r, 0) : zone->setRoundedCorners(r, 0, 0, r);
    } else {
        c2 >= c1 ? zone->setRoundedCorners(0, 0, r, r) : zone->setRoundedCorners(r, r, 0, 0);
    }
    return zone;
}

void LinearMeterImpl::MeterZone::paint(DrawArea* area) {
    if (!area) return;
    if (!getDrawArea()) setDrawArea(area);
    const int c1 = meter_.coorOf(startValue_);
    const int c2 = meter_.coorOf(endValue_);
    const int lo = std::min(c1, c2);
    const int hi = std::max(c1, c2);
    // Both end pixels belong to the zone, hence the 1: coordinates 70 and 170 make it 101 pixels
    // long. Equal values still leave one pixel.
    const int along = satAdd(satSub(hi, lo), 1);
    const int across = satAdd(meter_.thickness(), 1);
    if (meter_.isHorizontal()) {
        setSize(along, across);
        // The qualified call is needed, because this class's own `setPos` just stores the offset:
        // calling that would overwrite the caller's offset and leave the box where it was.
        TextBoxImpl2::setPos(satAdd(lo, offsetX_), satAdd(meter_.getMeterTopY(), offsetY_));
    } else {
        setSize(across, along);
        TextBoxImpl2::setPos(satAdd(meter_.getMeterLeftX(), offsetX_), satAdd(lo, offsetY_));
    }
    TextBoxImpl2::paint(area);
}

}  // namespace qlx
