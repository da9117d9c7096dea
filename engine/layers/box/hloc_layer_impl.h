#pragma once

#include "engine/chart/xy/hloc_layer.h"
#include "engine/layers/box/price_layer_impl.h"

namespace qlx {

/// The high-low-open-close layer: a line from the low to the high, with a tick to one side at the open and to the
/// other at the close.
class HLOCLayerImpl final : public HLOCLayer, public PriceLayerImpl {
public:
    void setColorMethod(int colorMethod, Color riseColor, Color fallColor, double leadValue) override;

    void setupDataSets() override;

private:
    void drawItem(BoxPaintContext& context, int item, int center) override;
    Color itemColor(int item) const;

    int colorMethod_ = kHLOCDefaultColor;
    Color riseColor_ = kDefaultColor;
    Color fallColor_ = kDefaultColor;
};

}  // namespace qlx
