#pragma once

#include <algorithm>

namespace qlx {

/// The radius that a negative corner radius stands for on a bar or box `thickness` pixels across: an eighth of it,
/// rounded, and at least 3 from 15 pixels on and 2 from 7.
inline int automaticCornerRadius(int thickness) {
    const int least = thickness >= 15 ? 3 : thickness >= 7 ? 2 : 0;
    return std::max((thickness + 4) / 8, least);
}

}  // namespace qlx
