/*
 * Chooses where the title of a straight axis goes, then turns and positions it. placeTitle settles
 * the alignment first, because both the angle and the spot depend on it, and then takes a point
 * and an anchor from the rule for vertical or horizontal axes. Titles beside the axis are set off
 * from the extent, so ticks and labels must already be counted in it; titles beyond an end do not
 * read it.
 */
#include "engine/chart/axis/title_placement.h"

#include <algorithm>

#include "engine/base/alignment.h"
#include "engine/base/numeric.h"
#include "engine/chart/axis/axis_painter.h"

namespace qlx {
namespace {

/// Relative to the origin of the axis.
struct TitleSpot {
    // y grows downwards, so the far end of a vertical axis is at -length.
    int x = 0;
    int y = 0;
    int anchor = kCenter;
};

/// Whether the far end of an axis that others cross is too close to the crossing to hold the title.
bool prefersLowEnd(const Axis& axis, bool horizontal) {
    constexpr int kRoomAcross = 50;
    constexpr int kRoomUp = 20;
    const double min = axis.getMinValue();
    const double max = axis.getMaxValue();
    // Without a sign change, the end nearer to zero counts as the crossing: -10 to 0 gives true, 0
    // to 10 gives false.
    if (!(min * max < 0)) return std::abs(max) <= std::abs(min);
    const int length = axis.getLength();
    // Zero must lie within both the last 50 pixels (20 on a vertical axis) and the last fifth: for
    // a horizontal length of 200 the limit is max(150, 160) = 160, for 400 it is max(350, 320) =
    // 350.
    return std::max(length - (horizontal ? kRoomAcross : kRoomUp), 4 * length / 5) <= axis.getCoor(0);
}

int titleAlignment(const Axis& axis, const AxisPainter& painter, bool horizontal) {
    const int own = painter.title.getAlignment();
    if (own != kAutomaticAlignment) return own;
    if (painter.crossPos1 == kNoCrossing && painter.crossPos2 == kNoCrossing) {
        return painter.colorAxisMode ? rotateAlignment180(painter.side) : painter.side;
    }
    if (prefersLowEnd(axis, horizontal)) return horizontal ? kBottomLeft : kBottom;
    return horizontal ? kBottomRight : kTop;
}

bool isBeyondAnEndOfVerticalAxis(int alignment) {
    return alignment == kBottom || alignment == kTop || (alignment >= kTopLeft2 && alignment <= kBottomRight2);
}

/// The outer corners stand beyond an end of the axis, on one side of its line.
int outerCornerAnchor(int alignment) {
    // kTopLeft2 has index 0 and gives kBottomRight: that corner of the title touches the spot, so
    // the title extends up and to the left. Only the outer corners may be passed, since another
    // code would index outside the table.
    constexpr int kAnchors[] = {kBottomRight, kBottomLeft, kTopRight, kTopLeft};
    return kAnchors[alignment - kTopLeft2];
}

TitleSpot verticalSpot(int alignment, const AxisPainter& painter, const AxisExtent& extent, int length) {
    constexpr double kEndLabelOverhang = 0.75;
    // With a gap of 5 and a font height of 12 this is 5 + 9 = 14 pixels.
    const int beyond = painter.titleGap + wholePixels(kEndLabelOverhang * painter.labelStyle.getFontHeight());
    switch (alignment) {
        case kBottom: return {0, beyond, kTop};
        case kTop: return {0, -length - beyond, kBottom};
        case kTopLeft2:
        case kTopRight2: return {0, -length - beyond, outerCornerAnchor(alignment)};
        case kBottomLeft2:
        case kBottomRight2: return {0, beyond, outerCornerAnchor(alignment)};
        default: break;
    }
    TitleSpot spot{0, 0, mirrorAlignmentX(alignment)};
    if (isLeftAlignment(alignment)) spot.x = extent.minX - painter.titleGap;
    if (isRightAlignment(alignment)) spot.x = extent.maxX + painter.titleGap;
    if (isMiddleAlignment(alignment)) spot.y = -(length / 2);
    if (isTopAlignment(alignment)) spot.y = -length;
    return spot;
}

TitleSpot horizontalSpot(int alignment, const AxisPainter& painter, const AxisExtent& extent, int length) {
    switch (alignment) {
        case kLeft: return {-painter.titleGap, 0, kRight};
        case kRight: return {length + painter.titleGap, 0, kLeft};
        case kTopLeft2:
        case kBottomLeft2: return {-painter.titleGap, 0, outerCornerAnchor(alignment)};
        case kTopRight2:
        case kBottomRight2: return {length + painter.titleGap, 0, outerCornerAnchor(alignment)};
        default: break;
    }
    TitleSpot spot{0, 0, mirrorAlignmentY(alignment)};
    if (isBottomAlignment(alignment)) spot.y = extent.maxY + painter.titleGap;
    if (isTopAlignment(alignment)) spot.y = extent.minY - painter.titleGap;
    if (isCenterAlignment(alignment)) spot.x = length / 2;
    if (isRightAlignment(alignment)) spot.x = length;
    return spot;
}

}  // namespace

int placeTitle(Axis& axis, const AxisExtent& extent, bool horizontal) {
    AxisPainter& painter = axis.painter();
    const int alignment = titleAlignment(axis, painter, horizontal);
    // Only a title beside a vertical axis gets 90 as its default angle.
    painter.title.setDefaultAngle(horizontal || isBeyondAnEndOfVerticalAxis(alignment) ? 0 : 90);
    const TitleSpot spot = (horizontal ? horizontalSpot : verticalSpot)(alignment, painter, extent, axis.getLength());
    painter.title.setPosOffset(painter.originX() + spot.x, painter.originY() + spot.y, spot.anchor);
    return spot.anchor;
}

}  // namespace qlx
