/*
 * Finds where a label goes beside its tick and how much of the line it then takes. The slope of
 * the text and the side of the line decide which point of the box faces the tick; placing sets
 * that point on the screen, with corrections for slanted text and for labels at a crossing axis.
 * `labelSpan` reads the box's coordinates, so the box has to be placed first.
 */
#include "engine/chart/axis/label_placement.h"

#include "engine/base/alignment.h"
#include "engine/base/numeric.h"
#include "engine/chart/axis/axis_painter.h"

namespace qlx {
namespace {

/// How far the corner of a slanted label is set back, so that the middle of its line points at the tick.
int slantSetback(const TextBox& box) {
    // Rounds half the font height up: 15 pixels give 8, and 12 give 6.
    return (wholePixels(box.getFontHeight()) + 1) / 2;
}

/// A shift counts the pixel of the tick itself.
int shiftDistance(int shift) {
    // Callers rule out a shift of 0, which would give 1. A shift of 3 moves by 2 and one of -3 by
    // -2.
    return shift > 0 ? shift - 1 : shift + 1;
}

LabelSpan spanBetween(int start, int end) {
    return {start, std::max(start, end)};
}

}  // namespace

int alignmentForAngle(double angle, int square, int rising, int falling) {
    // `fmod` keeps the sign of the angle, so a negative remainder is lifted by half a turn: -45
    // becomes 135, which is falling, and 200 becomes 20, which is rising.
    double slope = std::fmod(angle, 180);
    if (slope < 0) slope += 180;
    if (slope > 15 && slope < 75) return rising;
    return slope > 105 && slope < 165 ? falling : square;
}

int defaultLabelAlignment(const TextBox& box, bool positiveSide, bool horizontal) {
    const double angle = box.getFontAngle();
    const int onPositiveSide = horizontal ? alignmentForAngle(angle, kTop, kTopRight, kTopLeft)
                                          : alignmentForAngle(angle, kLeft, kBottomLeft, kTopLeft);
    // On the other side of the line the opposite point faces the tick: `kTopRight` below a
    // horizontal line becomes `kBottomLeft` above it.
    return positiveSide ? onPositiveSide : rotateAlignment180(onPositiveSide);
}

void LabelPlacer::place(TextBox& box, int x, int y, int shift) const {
    if (horizontal_) {
        placeLabelHorizontal(box, x, y, shift);
    } else {
        placeLabelVertical(box, x, y, shift);
    }
}

void LabelPlacer::placeLabelHorizontal(TextBox& box, int x, int y, int shift) const {
    const int facing = defaultLabelAlignment(box, positiveSide_, true);
    int anchor = facing;
    int screenX = painter_.originX() + x;
    if (isRightAlignment(facing)) {
        screenX += slantSetback(box);
    } else {
        if (shift != 0) {
            anchor = facing == kTop ? kTopLeft : kBottomLeft;
            if (shift < 0) anchor = mirrorAlignmentX(anchor);
            screenX += shiftDistance(shift);
        } else if (painter_.isAtCrossPosition(screenX)) {
            // A label at a crossing axis moves half its width inwards, to the left at the far end
            // and to the right elsewhere: one 40 pixels wide at x = 0 moves by 20.
            const int half = clampCoord(box.getWidth()) / 2;
            screenX += x == axisLength_ ? -half : half;
        }
        if (isLeftAlignment(facing)) screenX -= slantSetback(box);
    }
    box.setPosOffset(screenX, painter_.originY() + y, anchor);
}

void LabelPlacer::placeLabelVertical(TextBox& box, int x, int y, int shift) const {
    const int facing = defaultLabelAlignment(box, positiveSide_, false);
    int anchor = facing;
    int screenY = painter_.originY() + y;
    if (!isMiddleAlignment(facing)) {
        screenY += isBottomAlignment(facing) ? slantSetback(box) : -slantSetback(box);
    } else {
        if (painter_.isAtCrossPosition(screenY)) {
            // Screen coordinates grow downwards, so the far end of the axis is at `-axisLength_`;
            // there the label moves down, elsewhere up.
            const int half = clampCoord(box.getHeight()) / 2;
            screenY += y == -axisLength_ ? half : -half;
        }
        if (shift != 0) {
            anchor = facing == kRight ? kTopRight : kTopLeft;
            if (shift < 0) anchor = mirrorAlignmentY(anchor);
            screenY += shiftDistance(shift);
        }
    }
    box.setPosOffset(painter_.originX() + x, screenY, anchor);
}

int LabelPlacer::alignmentOf(const TextBox& box) const {
    const int own = box.getAlignment();
    return own == kAutomaticAlignment ? defaultLabelAlignment(box, positiveSide_, horizontal_) : own;
}

LabelSpan LabelPlacer::labelSpan(const TextBox& box) const {
    const int facing = defaultLabelAlignment(box, positiveSide_, horizontal_);
    const int first = clampCoord(horizontal_ ? box.getLeftX() : box.getTopY());
    // The last pixel is included: a box at 100 that is 40 wide ends at 139. An empty box would end
    // before its start, which `spanBetween` evens out.
    const int last = first + clampCoord(horizontal_ ? box.getWidth() : box.getHeight()) - 1;
    const int glyph = wholePixels(horizontal_ ? box.getFontWidth() : box.getFontHeight());
    if (horizontal_ ? isLeftAlignment(facing) : isTopAlignment(facing)) return spanBetween(first, first + glyph);
    if (horizontal_ ? isRightAlignment(facing) : isBottomAlignment(facing)) return spanBetween(last - glyph, last);
    return spanBetween(first, last);
}

}  // namespace qlx
