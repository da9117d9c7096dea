/*
 * Keeps brushes in a vector indexed by their colour's distance from kDynamicColor, and resets
 * those whose records were cut off.
 */
#include "engine/draw/list/meta_brush_table.h"

namespace qlx {

MetaBrush* MetaBrushTable::find(Color id) const {
    const Color index = id - kDynamicColor;
    // A colour below kDynamicColor compares as a huge unsigned index, and so finds null.
    return index < brushes_.size() ? brushes_[index].get() : nullptr;
}

void MetaBrushTable::set(Color id, Ref<MetaBrush> brush) {
    if (!isDynamic(id) || (!brush && !find(id))) return;
    const Color index = id - kDynamicColor;
    if (index >= brushes_.size()) brushes_.resize(index + 1);
    brushes_[index] = std::move(brush);
}

void MetaBrushTable::forgetAfter(int position) {
    for (const Ref<MetaBrush>& brush : brushes_) {
        // A record that ends exactly at the position is still in the list.
        if (!brush || brush->writtenUpTo <= position) continue;
        brush->forget();
        brush->writtenUpTo = 0;
    }
}

}  // namespace qlx
