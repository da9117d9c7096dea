/*
 * Tracks how far a bar reaches on either side of its base and derives segments, label positions
 * and hot spots from that. Both ends start at the base pixel, and `appendSegment` moves one of
 * them for each value while noting which segment is now the uppermost or lowermost. `endsBar`,
 * `startsBar`, `totalLabelAnchor` and `segmentOutline` read this running state, so their answers
 * are final only once all segments are appended.
 */
#include "engine/layers/bar/bar.h"

#include <algorithm>

#include "engine/base/draw_area.h"

namespace qlx {

// The limits lie a pixel outside the area, with `depthY` added on the side from which the bar's
// depth leans back into view. An upright bar in an area 300 high with `depthY` 10 is cut to -1
// through 311.
Bar::Bar(const LayerFrame& frame, const DrawArea& area, BarExtent extent, std::shared_ptr<const BarShape> shape,
         BarBase base)
    : frame_(&frame),
      shape_(std::move(shape)),
      extent_(extent),
      base_(base),
      firstPixel_(frame.swapXY ? -frame.depthY - 1 : -1),
      lastPixel_(frame.swapXY ? clampCoord(area.getWidth()) + 1 : clampCoord(area.getHeight()) + frame.depthY + 1),
      upperEnd_(base.pixel),
      lowerEnd_(base.pixel) {}

int Bar::roundedPixel(double pixel) const {
    return std::max(firstPixel_, std::min(roundToInt(pixel), lastPixel_));
}

BarSegment Bar::appendSegment(double pixel, BarColors colors) {
    const int number = ++segmentCount_;
    // These tests need the old `upperEnd_`, so they come before the exchange below. A value
    // exactly at the upper end counts for the side toward which a bar without length grows.
    const bool atUpperEnd = pixel == upperEnd_;
    if (number == 1 || isAbove(pixel, upperEnd_) || (atUpperEnd && !growsDownward())) {
        upperSegment_ = number;
        upperColors_ = colors;
    }
    if (number == 1 || isAbove(upperEnd_, pixel) || (atUpperEnd && growsDownward())) lowerSegment_ = number;

    // Upright from base 100, pixel 80 moves the upper end. Pixel 130 then lies below the midpoint
    // 90, so it moves the lower end and its segment starts at 100.
    double& end = isAbove((upperEnd_ + lowerEnd_) / 2, pixel) ? lowerEnd_ : upperEnd_;
    const double start = std::exchange(end, pixel);
    return {roundedPixel(start), roundedPixel(pixel), number, pixel != start, colors};
}

bool Bar::endsBar(const BarSegment& segment) const {
    return segment.number == (growsUpward(segment) ? upperSegment_ : lowerSegment_);
}

bool Bar::startsBar(const BarSegment& segment) const {
    // A bar that reaches both ways from the base has no free foot, since neither end is still at
    // the base.
    if (growsUpward(segment)) return lowerEnd_ == base_.pixel && segment.number == lowerSegment_;
    return upperEnd_ == base_.pixel && segment.number == upperSegment_;
}

LabelAnchor Bar::totalLabelAnchor(double pixel) const {
    // Only the upper end is shifted by the depth, to stand over the bar's back: with extent 10 to
    // 19, upper end 80 and depth 10 each way, the label goes to (25, 70).
    const bool below = isAbove(base_.pixel, pixel) || (pixel == base_.pixel && growsDownward());
    if (frame_->swapXY) {
        const int y = (extent_.left + extent_.right) / 2;
        if (below) return {roundLayerPixel(lowerEnd_), y, kRight, true};
        return {roundLayerPixel(upperEnd_ + frame_->depthY), y - frame_->depthX, kLeft, false};
    }
    const int x = (extent_.left + extent_.right + 1) / 2;
    if (below) return {x, roundLayerPixel(lowerEnd_), kTop, true};
    return {x + frame_->depthX, roundLayerPixel(upperEnd_ - frame_->depthY), kBottom, false};
}

LabelAnchor Bar::dataLabelAnchor(int alignment, double from, double to) const {
    const bool horizontal = frame_->swapXY;
    if (alignment < 0) alignment = horizontal ? kRight : kTop;
    const bool onBase = from == base_.pixel && to == base_.pixel;
    // Mirroring keeps the label at the end away from the base when the bar hangs below it.
    if (isAbove(base_.pixel, from) || isAbove(base_.pixel, to) || (onBase && growsDownward())) {
        alignment = horizontal ? mirrorAlignmentX(alignment) : mirrorAlignmentY(alignment);
    }
    const int low = clampCoord(roundToInt(std::min(from, to)));
    const int high = clampCoord(roundToInt(std::max(from, to)));
    const auto [x, y] = frame_->toScreen(extent_.left, low);
    const auto [width, height] = frame_->toScreen(extent_.right - extent_.left + 1, high - low + 1);
    return {x + alignOffsetX(width, alignment), y + alignOffsetY(height, alignment), alignment, true};
}

HotSpot Bar::segmentOutline(const BarSegment& segment, int minLength) const {
    const bool isUpper = segment.number == upperSegment_;
    if (frame_->is3D()) {
        const BarSolid body = solid();
        return body.outline(body.spanOf(segment.from, segment.to), isUpper);
    }
    int low = std::min(segment.from, segment.to);
    int high = std::max(segment.from, segment.to);
    // `growsForward` decides which end stays put while the other moves out to lengthen the hot
    // spot.
    if (isUpper && high - low < minLength) {
        if (base_.growsForward) {
            high = low + 1 + minLength;
        } else {
            low = high - minLength + 1;
        }
    }
    const auto [x1, y1] = frame_->toScreen(extent_.left, low);
    const auto [x2, y2] = frame_->toScreen(extent_.right, high);
    return {x1, y1, x2, y2};
}

}  // namespace qlx
