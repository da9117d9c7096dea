/*
 * Groups the values of a layer by item with a counting sort: one pass counts, a running sum turns
 * the counts into offsets, and a second pass puts the values in place. Both passes use the same
 * visitor, so they agree on which values are present.
 */
#include "engine/layers/bar/bar_items.h"

#include <algorithm>
#include <numeric>

#include "engine/layers/base/layer_data.h"

namespace qlx {
namespace {

// Skips missing values and those beyond the point count. The item still advances past a missing
// value, which keeps later values at their own items.
template <class Visit>
void forEachValue(const LayerData& data, Visit visit) {
    const auto itemCount = static_cast<std::size_t>(data.maxPointCount());
    for (const auto& set : data.sets()) {
        auto item = static_cast<std::size_t>(set->firstStored());
        for (const double value : set->values()) {
            if (value != NoValue && item < itemCount) visit(set->index(), item, value);
            ++item;
        }
    }
}

}  // namespace

ItemBarTable::ItemBarTable(const LayerData& data) : starts_(static_cast<std::size_t>(data.maxPointCount()) + 1) {
    // Counts go one place up, so that the running sum yields starts: 2, 0 and 1 values for three
    // items give 0, 2, 2, 3.
    forEachValue(data, [&](int, std::size_t item, double) { ++starts_[item + 1]; });
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    values_.resize(starts_.back());
    // The write positions advance in a copy, as starts_ must keep the beginnings.
    std::vector<std::size_t> next = starts_;
    forEachValue(data, [&](int dataSet, std::size_t item, double value) {
        ItemBar& entry = values_[next[item]++];
        entry.value = value;
        entry.dataSet = dataSet;
    });
}

// The size test also covers a default-made table, whose starts_ is empty.
std::span<ItemBar> ItemBarTable::at(int item) {
    const auto index = static_cast<std::size_t>(item);
    if (item < 0 || index + 1 >= starts_.size()) return {};
    return std::span(values_).subspan(starts_[index], starts_[index + 1] - starts_[index]);
}

const ItemBar* ItemBarTable::find(int dataSet, int item) {
    const std::span<ItemBar> values = at(item);
    // The binary search relies on the values of an item having been filled in data set by data
    // set.
    const auto found = std::ranges::lower_bound(values, dataSet, {}, &ItemBar::dataSet);
    return found != values.end() && found->dataSet == dataSet ? &*found : nullptr;
}

}  // namespace qlx
