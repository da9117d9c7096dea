/*
 * Works out where bars and sub-bars lie along the x axis. The constructor measures the bars first,
 * as the sub-bar widths are derived from them; slotOf then places an item and subBarIn cuts a
 * sub-bar out of that slot. Touching bars do not use the measured width for their edges but the
 * midpoints between neighbours, so that rounding opens no gaps.
 */
#include "engine/layers/bar/bar_layout.h"

#include <algorithm>

#include "engine/chart/xy/bar_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {
namespace {

int subBarCountOf(const LayerData& data) {
    // At least 1, because the count serves as a divisor.
    return std::max(data.combineMethod() == kCombineSide ? data.setCount() : data.groupCount(), 1);
}

}  // namespace

BarLayout::BarLayout(const LayerImpl& layer, const BarSpacing& spacing)
    : layer_(layer),
      spacing_(spacing),
      toPixel_(layer.xMapper()),
      reversed_(toPixel_.axis.isReversed()),
      subBarCount_(subBarCountOf(layer.data())) {
    // A fixed sub-bar width that was taken back.
    if (spacing_.subBarGap == NoValue && spacing_.subBarWidth < 1) spacing_.subBarGap = BarSpacing::kDefaultSubBarGap;
    measureBars();
    measureSubBars();
}

void BarLayout::measureBars() {
    const int count = layer_.data().maxPointCount();
    const double minX = layer_.getMinX();
    const double maxX = layer_.getMaxX();
    // The step is the mean distance of the points. Six points from 0 to 10 have a step of 2 and
    // span -1 to 11; if that is 600 pixels, an item has room for 100, and a gap of 0.2 leaves a
    // bar of 80.
    if (count > 1 && maxX > minX) step_ = (maxX - minX) / (count - 1);
    const int span = std::abs(toPixel_.rounded(maxX + step_ / 2) - toPixel_.rounded(minX - step_ / 2));
    room_ = static_cast<double>(span) / count;

    const double gap = spacing_.barGap;
    barWidth_ = std::max(gap == NoValue ? spacing_.barWidth : truncToInt((1 - gap) * span / count), 1);
    // A negative gap too small to add a whole pixel means that bars touch. In the example above,
    // -0.5 gives 150 pixels instead of 100, which is an overlap.
    barsTouch_ = gap < 0 && barWidth_ == span / count;
}

// Three sub-bars with a gap of 0.2 in a bar of 80 pixels get 80 / 3.4, cut to 23, and (80 - 69) /
// 2 = 5 pixels between them. A gap of -0.5 gives 40 pixels and a distance of -20, so they overlap.
void BarLayout::measureSubBars() {
    const double gap = spacing_.subBarGap;
    const int gaps = subBarCount_ - 1;
    subBarWidth_ =
        gap == NoValue ? spacing_.subBarWidth : std::max(truncToInt(barWidth_ / (gaps * gap + subBarCount_)), 1);
    subBarsTouch_ = barsTouch_ || (gap < 0 && subBarWidth_ == barWidth_ / subBarCount_);
    if (gaps > 0 && gap != 0) subBarGap_ = (barWidth_ - subBarCount_ * subBarWidth_) / gaps;
}

bool BarLayout::lastSubBarFirst() const {
    // What is painted last lies on top, so the wish to have the first on top matters only where
    // sub-bars really overlap. Swapped axes turn the order round.
    const bool firstCoversOthers = spacing_.firstOnTop && spacing_.subBarGap < 0 && !subBarsTouch_;
    return firstCoversOthers != layer_.frame().swapXY;
}

std::optional<BarLayout::Slot> BarLayout::slotOf(int item) const {
    const double x = layer_.xValueAt(item);
    if (x == NoValue) return std::nullopt;
    return barsTouch_ ? touchingSlot(item, x) : Slot{toPixel_.rounded(x) - barWidth_ / 2, barWidth_};
}

// Both neighbours get the same pixel from this, which makes their edges meet. There is no midpoint
// at either end of the layer or next to an item without an x value.
std::optional<int> BarLayout::midwayTo(int neighbour, double x) const {
    if (neighbour < 0 || neighbour >= layer_.data().maxPointCount()) return std::nullopt;
    const double other = layer_.xValueAt(neighbour);
    if (other == NoValue) return std::nullopt;
    return roundLayerPixel((toPixel_(x) + toPixel_(other)) / 2);
}

BarLayout::Slot BarLayout::touchingSlot(int item, double x) const {
    constexpr int kSnapShare = 5;
    const LayerFrame& frame = layer_.frame();
    // The step in item numbers that leads to greater pixels.
    const int rightward = reversed_ == frame.swapXY ? 1 : -1;
    const std::optional<int> sharedLeft = midwayTo(item - rightward, x);
    const std::optional<int> sharedRight = midwayTo(item + rightward, x);
    int left = sharedLeft.value_or(toPixel_.rounded(x - rightward * step_ / 2));
    int right = sharedRight.value_or(toPixel_.rounded(x + rightward * step_ / 2));

    // An outer edge that comes close to the plot area's goes all the way, unless the whole bar lies outside.
    const int snap = barWidth_ / kSnapShare;
    if (!sharedLeft && left < frame.left + snap && right >= frame.left) left = frame.left;
    if (!sharedRight && right > frame.right() - snap && left <= frame.right()) right = frame.right();
    // Both edge pixels belong to the slot, hence the 1; neighbours share the pixel where they
    // meet.
    return {std::min(left, right), std::int64_t{std::abs(right - left)} + 1};
}

std::optional<BarExtent> BarLayout::subBarIn(const Slot& slot, int subBar) const {
    std::int64_t left = slot.left;
    std::int64_t right = 0;
    if (subBarsTouch_) {
        // Edges are fractions of the slot, so adjoining sub-bars share a pixel: two in a slot of
        // 101 from 0 cover 0 to 50 and 50 to 100. The last one ends on the slot's last pixel.
        const bool isLast = subBar + 1 == subBarCount_;
        right = left + (isLast ? slot.width - 1 : slot.width * (subBar + 1) / subBarCount_);
        left += slot.width * subBar / subBarCount_;
    } else {
        const std::int64_t pitch = subBarWidth_ + subBarGap_;
        // Centres the group of sub-bars in the slot. With 23 pixels, a distance of 5 and a slot of
        // 80, they start at 0, 28 and 56.
        left += (slot.width - (subBarCount_ - 1) * pitch - subBarWidth_) / 2 + pitch * subBar;
        right = left + subBarWidth_ - 1;
    }
    const LayerFrame& frame = layer_.frame();
    // Clipping to the plot area can leave nothing, in which case there is no sub-bar.
    left = std::max<std::int64_t>(left, frame.left);
    right = std::min<std::int64_t>(right, frame.right());
    if (left > right) return std::nullopt;
    return BarExtent{saturate(left), saturate(right)};
}

int BarLayout::subBarOffset(int subBar) const {
    if (subBarCount_ < 2) return 0;
    // Counted from the middle of the group: three sub-bars lie at -1, 0 and 1, two at -0.5 and
    // 0.5. Touching ones are scaled by a share of the room or the bar, others by their width plus
    // distance.
    const double fromMiddle = subBar - (subBarCount_ - 1) / 2.0;
    if (spacing_.barGap == kTouchBar) return roundLayerPixel(room_ * fromMiddle / subBarCount_);
    if (spacing_.subBarGap == kTouchBar) return roundLayerPixel(barWidth_ * fromMiddle / subBarCount_);
    return roundLayerPixel(static_cast<double>(subBarWidth_ + subBarGap_) * fromMiddle);
}

}  // namespace qlx
