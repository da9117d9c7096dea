/*
 * Stores the look and placement of an axis, and paints or measures it from that state. Most
 * setters only write to the painter, while length and margins stay in the axis itself. Nothing is
 * drawn until paintAxis, which sends a radial axis one way and a straight one through the same
 * walk that measure uses. Thickness is measured afresh on each call, so it reflects the settings
 * at that moment.
 */
#include "engine/chart/axis/axis_impl.h"

#include "engine/base/degrees.h"
#include "engine/text/objects/markup_table.h"

namespace qlx {

std::unique_ptr<Axis> createAxis(BaseChart* chart, DrawArea* drawArea, const ValueFormatter* formatter) {
    return std::make_unique<AxisImpl>(chart, drawArea, formatter);
}

// The formatter is dereferenced here and must not be null, whereas the chart is kept as a pointer.
AxisImpl::AxisImpl(BaseChart* chart, DrawArea* drawArea, const ValueFormatter* formatter)
    : chart_(chart), formatter_(*formatter), painter_(drawArea) {}

AxisImpl::~AxisImpl() = default;

TextBox* AxisImpl::setLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) {
    setTextStyle(painter_.labelStyle, font, fontSize, fontColor, fontAngle);
    // The caller gets the painter's own style, so later changes through this pointer affect the
    // labels.
    return &painter_.labelStyle;
}

void AxisImpl::setLabelGap(int gap) {
    painter_.labelGap = clampCoord(gap);
}

void AxisImpl::setLabelAlignment(int alignment, int minLabelSpace) {
    painter_.labelAlignment = clampCoord(alignment);
    painter_.minLabelSpace = clampCoord(minLabelSpace);
}

TextBox* AxisImpl::setTitle(const char* text, const char* font, double fontSize, Color fontColor) {
    AxisTitle& title = painter_.title;
    title.setText(text);
    title.setFontStyle(isEmptyText(font) ? AxisTitle::kDefaultFont : font);
    title.setFontSize(fontSize);
    title.setFontColor(fontColor);
    return &title;
}

void AxisImpl::setTitlePos(int alignment, int titleGap) {
    painter_.title.setAlignment(alignment);
    painter_.titleGap = clampCoord(titleGap);
}

// The fallbacks are resolved now: a later change of the label or axis colour alone does not carry
// over to the title or the ticks. The minor tick colour is left as it was.
void AxisImpl::setColors(Color axisColor, Color labelColor, Color titleColor, Color tickColor) {
    painter_.axisColor = axisColor;
    painter_.labelStyle.setFontColor(labelColor);
    painter_.title.setFontColor(titleColor == kDefaultColor ? labelColor : titleColor);
    painter_.majorTick.color = tickColor == kDefaultColor ? axisColor : tickColor;
}

void AxisImpl::setTickLength(int majorTickLen, int minorTickLen) {
    painter_.majorTick.length = clampCoord(majorTickLen);
    painter_.minorTick.length = clampCoord(minorTickLen);
}

void AxisImpl::setTickLength(int majorTickLen) {
    // Halved as a double so that the half survives for the rounding: 5 gives 2.5 and then 3, where
    // integer division would give 2.
    setTickLength(majorTickLen, roundAwayToInt(majorTickLen / 2.0));
}

void AxisImpl::setTickWidth(int majorTickWidth, int minorTickWidth) {
    painter_.majorTick.width = clampCoord(majorTickWidth);
    painter_.minorTick.width = clampCoord(minorTickWidth);
}

void AxisImpl::setTickColor(Color majorTickColor, Color minorTickColor) {
    painter_.majorTick.color = majorTickColor;
    painter_.minorTick.color = minorTickColor;
}

void AxisImpl::setWidth(int width) {
    painter_.lineWidth = clampCoord(width);
}

void AxisImpl::setLength(int length) {
    length_ = clampCoord(length);
}

void AxisImpl::setAngle(double angle) {
    // An infinite or NaN angle falls back to 0, straight up.
    painter_.angle = std::isfinite(angle) ? normalizeDegrees(angle) : 0;
}

void AxisImpl::setMargin(int topMargin, int bottomMargin) {
    topMargin_ = clampCoord(topMargin);
    bottomMargin_ = clampCoord(bottomMargin);
}

void AxisImpl::setMargin(int topMargin) {
    setMargin(topMargin, bottomMargin_);
}

void AxisImpl::setOffset(int x, int y) {
    painter_.offsetX = clampCoord(x);
    painter_.offsetY = clampCoord(y);
}

void AxisImpl::setPos(int x, int y, int z) {
    painter_.x = clampCoord(x);
    painter_.y = clampCoord(y);
    painter_.z = clampCoord(z);
}

void AxisImpl::setCrossPositions(int pos1, int pos2) {
    // Stored as given, unlike the coordinates above, so that kNoCrossing (INT_MAX) reaches the
    // painter unchanged.
    painter_.crossPos1 = pos1;
    painter_.crossPos2 = pos2;
}

bool AxisImpl::isActive() const {
    return painter_.active || !painter_.marks.empty() || painter_.title.hasText() || !labels_.empty();
}

AxisExtent AxisImpl::measure() {
    // Passing no drawing area makes this a measuring run of the walk that paintAxis uses.
    return painter_.side == kSideRadial ? AxisExtent{} : walkStraightAxis(*this, nullptr);
}

int AxisImpl::getThickness() {
    // Screen y grows downwards, so the outward reach is the largest y at the bottom but the
    // negated smallest y at the top. A left axis that reaches to x = -42 has a thickness of 42.
    switch (painter_.side) {
        case kSideBottom: return measure().maxY;
        case kSideLeft: return -measure().minX;
        case kSideRight: return measure().maxX;
        case kSideTop: return -measure().minY;
        default: return 0;
    }
}

void AxisImpl::paintAxis() {
    if (painter_.side == kSideRadial) {
        paintRadialAxis(*this, *painter_.drawArea);
    } else {
        walkStraightAxis(*this, painter_.drawArea);
    }
}

}  // namespace qlx
