/*
 * Resolves palette references against a growing table; growing fills with transparent and never
 * shrinks.
 */
#include "engine/draw/surface/palette.h"

namespace qlx {

Color Palette::lookUp(Color reference) const {
    constexpr size_t kFirstDataEntry = indexOf(kDataColor);
    const size_t index = indexOf(reference);
    const size_t size = entries_.size();
    if (index < size) return entries_[index];
    if (reference == kDefaultColor) return kTransparent;
    if (index >= kCapacity || size == 0) return static_cast<Color>(index);
    // Without data entries the remainder below would divide by zero or by a wrapped size.
    if (size <= kFirstDataEntry) return entries_[index % size];
    // With three data entries, data offset 4 gives 4 % 3 = 1, the second one.
    return entries_[kFirstDataEntry + (index - kFirstDataEntry) % (size - kFirstDataEntry)];
}

void Palette::growTo(size_t size) {
    if (entries_.size() < size) entries_.resize(size, kTransparent);
}

}  // namespace qlx
