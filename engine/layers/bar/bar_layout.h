#pragma once

#include <cstdint>
#include <optional>

#include "engine/layers/base/pixel_mapper.h"

namespace qlx {

class LayerImpl;

/// How bars share the room along the x axis. A gap of `NoValue` means that the fixed width holds.
struct BarSpacing {
    static constexpr double kDefaultSubBarGap = 0.2;

    double barGap = 0.25;
    double subBarGap = kDefaultSubBarGap;  ///< negative for an overlap
    bool firstOnTop = false;
    int barWidth = 0;
    int subBarWidth = 0;
};

/// The pixels `left` to `right` along the x axis, in the layer's frame.
struct BarExtent {
    int left;
    int right;
};

/// Where the bars and sub-bars of a layer lie along the x axis. The layer has at least one point.
class BarLayout {
public:
    /// The pixels that the sub-bars of one item are spread over. They may lie far outside the plot area.
    struct Slot {
        std::int64_t left;
        std::int64_t width;
    };

    BarLayout(const LayerImpl& layer, const BarSpacing& spacing);

    /// Whether the sub-bars of an item are painted from the last to the first.
    bool lastSubBarFirst() const;
    /// Nothing for an item without x value.
    std::optional<Slot> slotOf(int item) const;
    /// Cut to the plot area; nothing for a sub-bar outside it.
    std::optional<BarExtent> subBarIn(const Slot& slot, int subBar) const;
    /// How far the middle of a sub-bar lies from its item's x.
    int subBarOffset(int subBar) const;

private:
    void measureBars();
    void measureSubBars();
    Slot touchingSlot(int item, double x) const;
    std::optional<int> midwayTo(int neighbour, double x) const;

    const LayerImpl& layer_;
    BarSpacing spacing_;
    PixelMapper toPixel_;
    bool reversed_;
    int subBarCount_;

    double step_ = 1;  ///< the mean distance of the x values
    double room_ = 0;  ///< the same in pixels
    int barWidth_ = 1;
    bool barsTouch_ = false;
    std::int64_t subBarWidth_ = 1;
    std::int64_t subBarGap_ = 0;
    bool subBarsTouch_ = false;
};

}  // namespace qlx
