#pragma once

#include <string_view>
#include <vector>

#include "engine/layers/base/layer_impl.h"

namespace qlx {

/// The data sets of the candlestick and high-low-open-close layers.
enum PriceDataSet : int { kHighSet = 0, kLowSet = 1, kOpenSet = 2, kCloseSet = 3 };

/// The prices of one item; `NoValue` where missing.
struct PriceItem {
    double high;
    double low;
    double open;
    double close;
};

PriceItem priceItemAt(const LayerImpl& layer, int item);

/// For each item, the close of the nearest earlier item that has one, else `leadValue`. Linear in the items.
std::vector<double> previousCloses(const LayerImpl& layer, double leadValue);

/// Fills the fields "high", "low", "open" and "close"; false for any other field.
bool fillPriceField(const LayerImpl& layer, LabelTemplate& label, std::string_view field, const LabelItem& item);

inline constexpr const char* kPriceImageMapQuery =
    "x={x}&xLabel={xLabel}&high={high}&low={low}&open={open}&close={close}";
inline constexpr const char* kPriceLabelFormat = "{open}\n{high}\n{low}\n{close}";

}  // namespace qlx
