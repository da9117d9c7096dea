#pragma once

#include <vector>

#include "engine/chart/xy/hloc_layer.h"
#include "engine/layers/box/base_box_layer_impl.h"

namespace qlx {

/// The high-low-open-close layer: a line from the low to the high, with a tick to one side at the open and to the
/// other at the close.
class HLOCLayerImpl final : public HLOCLayer, public BaseBoxLayerImpl {
public:
    void setColorMethod(int colorMethod, Color riseColor, Color fallColor, double leadValue) override;

    void setupDataSets() override;
    void labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const override;

private:
    void paintData() override;
    void drawItem(BoxPaintContext& context, int item, int center) override;
    const char* defaultImageMapQuery() const override;
    const char* defaultDataLabelFormat() const override;
    Color itemColor(int item) const;

    int colorMethod_ = kHLOCDefaultColor;
    double leadValue_ = -NoValue;
    Color riseColor_ = kDefaultColor;
    Color fallColor_ = kDefaultColor;
    std::vector<double> previousCloses_;
};

}  // namespace qlx
