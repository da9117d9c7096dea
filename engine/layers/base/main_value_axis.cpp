/*
 * Settles on one y axis for a layer whose data sets may be scaled on several.
 */
#include "engine/layers/base/main_value_axis.h"

#include <algorithm>

#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {

const Axis* mainValueAxis(const LayerImpl& layer) {
    const LayerData& data = layer.data();
    const Axis* primary = layer.chart().yAxis();
    if (data.setCount() == 0) return primary;
    const auto isOnPrimary = [&](const auto& set) { return set->getUseYAxis() == primary; };
    // A stack skips this test and follows its first set, even when a later one is on the primary
    // axis.
    if (data.combineMethod() != kCombineStack && std::ranges::any_of(data.sets(), isOnPrimary)) return primary;
    return data[0].getUseYAxis();
}

}  // namespace qlx
