#pragma once

#include <string_view>
#include <vector>

#include "engine/base/numeric.h"
#include "engine/layers/box/base_box_layer_impl.h"

namespace qlx {

/// What the candlestick and high-low-open-close layers share: the four price fields of their labels and image maps,
/// and the close before each item, which decides the colour of a falling close.
class PriceLayerImpl : public BaseBoxLayerImpl {
public:
    void labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const override;

protected:
    /// The close of the nearest earlier item with one; `leadValue_` before the first. Set while a paint runs.
    std::vector<double> previousCloses_;
    double leadValue_ = -NoValue;

private:
    void paintData() final;
    const char* defaultImageMapQuery() const final;
    const char* defaultDataLabelFormat() const final;
};

}  // namespace qlx
