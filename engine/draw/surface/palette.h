#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/color.h"

namespace qlx {

/// The colours that palette references name.
class Palette {
public:
    static constexpr size_t kCapacity = 0x8000;

    static constexpr bool isReference(Color color) { return color >= kPalette; }
    static constexpr size_t indexOf(Color reference) { return reference & 0xFFFF; }

    /// Past the end the data colours repeat, so that the entries before them are never handed out as data colours.
    /// An index that no palette can have, or an empty palette, gives the index itself as a plain colour.
    Color lookUp(Color reference) const;

    /// Adds transparent entries until there are `size`, which is at most `kCapacity`.
    void growTo(size_t size);
    void set(size_t index, Color color) { entries_[index] = color; }

private:
    std::vector<Color> entries_;
};

}  // namespace qlx
