// The hot spots of a line layer's points.

#include "engine/chart/xy/plot_area.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/hot_spot_bounds.h"
#include "engine/layers/line/line_layer_impl.h"

namespace qlx {

HotSpotClipper LineLayerImpl::hotSpotClipper() const {
    const ClipRect wholeChart{0, 0, chart().getWidth(), chart().getHeight()};
    // The plot area may have no frame rectangle; hot spots are then cut only at the chart's edges.
    return {chart().getPlotArea()->getFrameRect().value_or(wholeChart), frame().swapXY};
}

LinePos LineLayerImpl::hotSpotDepth() const {
    return depthVector(std::max(setDepthX(), 1), std::max(setDepthY(), 1), frame().swapXY);
}

// A negative data set stands for all of them at this point, and gets one box around their hot
// spots.
HotSpot LineLayerImpl::getItemShape(int dataSet, int point) {
    return dataSet < 0 ? columnHotSpot(point) : valueHotSpot(data()[dataSet], point);
}

HotSpot LineLayerImpl::columnHotSpot(int point) {
    HotSpot corners;
    // Outlines are flat x, y lists, so they can simply be joined before taking the bounds. A set
    // with no value here adds nothing.
    for (const auto& set : data().sets()) {
        const HotSpot outline = valueHotSpot(*set, point);
        corners.insert(corners.end(), outline.begin(), outline.end());
    }
    if (corners.empty()) return {};
    const ClipRect box = hotSpotBounds(corners);
    return {box.left, box.top, box.right, box.bottom};
}

// Covers the stretch of line from halfway to the previous value to halfway to the next. With a
// zero half width, or no such stretch, the symbol's rectangle serves instead. The depth shift is
// added last, because the halfway points are worked out without it.
HotSpot LineLayerImpl::valueHotSpot(const DataSetImpl& set, int point) {
    const std::optional<LinePos> at = roundedPosition(set, point);
    if (!at) return {};
    const LinePos shift = depthShift(set);
    if (hotSpotHalfWidth_ != 0) {
        const LinePos before = halfwayToNeighbor(set, point, -1, *at);
        const LinePos after = halfwayToNeighbor(set, point, 1, *at);
        // Both halves can be empty even with a neighbour: from x 10 to 11 at the same height,
        // halfway is 10.5, cut to 10, which is the point itself.
        if (before != *at || after != *at) return pointHotSpot({before + shift, *at + shift, after + shift});
    }
    return symbolHotSpot(set, point, *at + shift);
}

std::optional<LinePos> LineLayerImpl::roundedPosition(const DataSetImpl& set, int point) const {
    if (xValueAt(point) == NoValue || set.value(point) == NoValue) return std::nullopt;
    return LinePos{1.0 * getXCoor(xValueAt(point)), 1.0 * getYCoor(set.value(point), set.getUseYAxis())};
}

/// Where the line ends, the point itself.
LinePos LineLayerImpl::halfwayToNeighbor(const DataSetImpl& set, int point, int step, LinePos at) const {
    for (int other = point + step; other >= 0 && other < set.count(); other += step) {
        if (const std::optional<LinePos> neighbor = roundedPosition(set, other)) {
            // Two neighbours work out the same halfway point, whichever one asks, so their hot
            // spots meet without a gap or an overlap along the line.
            return {std::trunc((at.x + neighbor->x) / 2), std::trunc((at.y + neighbor->y) / 2)};
        }
        // A missing value ends the line unless gaps are drawn; only then does the search go on to
        // the next value beyond it.
        if (!bridgesGaps()) break;
    }
    return at;
}

HotSpot LineLayerImpl::pointHotSpot(const LineJoint& joint) const {
    const HotSpotClipper clipper = hotSpotClipper();
    // In 3D the joint swept through the ribbon's depth is the hot spot, and the half width does
    // not affect its size.
    if (frame().is3D()) return clipper.polygon(sweptOutline(joint, hotSpotDepth()));
    const LineOutline outline = jointOutline(joint, hotSpotHalfWidth_);
    return outline.empty() ? clipper.square(joint.at, hotSpotHalfWidth_) : clipper.polygon(outline);
}

HotSpot LineLayerImpl::symbolHotSpot(const DataSetImpl& set, int point, LinePos at) const {
    const auto fromScreen = [&](int x, int y) {
        const auto [alongX, alongY] = frame().toScreen<double>(x, y);
        return LinePos{alongX, alongY};
    };
    auto [width, height] = symbolSizeAt(set, point);
    // A symbol without an extent still gets an area to hit, unless the half width is zero as well.
    if (width == 0) width = 2 * hotSpotHalfWidth_;
    if (height == 0) height = 2 * hotSpotHalfWidth_;
    if (hotSpotHalfWidth_ == 0) at = at + fromScreen(set.symbolOffsetX(), set.symbolOffsetY());
    // The halves are rounded apart so that odd sizes survive: a width of 7 reaches 3 pixels one
    // way and 4 the other.
    return hotSpotClipper().rectangle(at - fromScreen(width / 2, height / 2),
                                      at + fromScreen((width + 1) / 2, (height + 1) / 2));
}

/// Rectangles that nearly coincide are written once.
bool LineLayerImpl::rectInside(const HotSpot& inner, const HotSpot& outer) const {
    if (inner.empty() || outer.empty()) return false;
    const ClipRect a = hotSpotBounds(inner);
    const ClipRect b = hotSpotBounds(outer);
    // The slack is at most half the narrower box, so small boxes side by side are not taken for
    // one. With a half width of 5 and boxes 6 and 20 wide, it is 3.
    const int slackX = std::min(hotSpotHalfWidth_, std::min(a.right - a.left, b.right - b.left) / 2);
    const int slackY = std::min(hotSpotHalfWidth_, std::min(a.bottom - a.top, b.bottom - b.top) / 2);
    return a.left >= b.left - slackX && a.right <= b.right + slackX && a.top >= b.top - slackY &&
           a.bottom <= b.bottom + slackY;
}

}  // namespace qlx
