/*
 * Reads the four prices of an item from a layer's data sets, looks back for earlier closes in a
 * single pass, and resolves price field names for labels.
 */
#include "engine/layers/box/price_items.h"

#include <array>

namespace qlx {

PriceItem priceItemAt(const LayerImpl& layer, int item) {
    return {layer.getValue(kHighSet, item), layer.getValue(kLowSet, item), layer.getValue(kOpenSet, item),
            layer.getValue(kCloseSet, item)};
}

std::vector<double> previousCloses(const LayerImpl& layer, double leadValue) {
    const int count = layer.data().maxPointCount();
    std::vector<double> previous(static_cast<std::size_t>(count));
    double last = leadValue;
    for (int item = 0; item < count; ++item) {
        // The entry is stored before this item's close is read, so an item does not see its own.
        // With a lead value of 5 and closes 7, missing, 6, the result is 5, 7, 7.
        previous[static_cast<std::size_t>(item)] = last;
        const double close = layer.getValue(kCloseSet, item);
        if (close != NoValue) last = close;
    }
    return previous;
}

bool fillPriceField(const LayerImpl& layer, LabelTemplate& label, std::string_view field, const LabelItem& item) {
    static constexpr std::array<std::pair<std::string_view, int>, 4> kFields{
        {{"high", kHighSet}, {"low", kLowSet}, {"open", kOpenSet}, {"close", kCloseSet}}};
    // A negative point names no item, so the caller handles the field.
    if (item.point < 0) return false;
    for (const auto& [name, dataSet] : kFields) {
        if (field != name) continue;
        label.setFieldNumber(layer.formatter(), layer.getValue(dataSet, item.point));
        return true;
    }
    return false;
}

}  // namespace qlx
