#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/layers/bar/bar.h"

namespace qlx {

class LayerData;

/// A value that is present, and the segment that shows it.
struct ItemBar {
    static constexpr int kNoBar = -1;

    double value = 0;
    int dataSet = 0;
    int bar = kNoBar;  ///< an index into the layer's bars
    BarSegment segment;
};

/// The values of a layer by item. Missing values take no room: a layer with a colour for each bar consists of little
/// else.
class ItemBarTable {
public:
    ItemBarTable() = default;
    explicit ItemBarTable(const LayerData& data);

    /// In the order of their data sets; empty for an unknown item.
    std::span<ItemBar> at(int item);
    /// Null when the value is missing.
    const ItemBar* find(int dataSet, int item);

private:
    std::vector<ItemBar> values_;
    std::vector<std::size_t> starts_;  ///< of each item in `values_`, and the end of the last
};

}  // namespace qlx
