#pragma once

#include <string_view>

namespace qlx::test {

/// The number of places at which `piece` starts in `text`, overlapping ones included.
inline int occurrences(std::string_view text, std::string_view piece) {
    int count = 0;
    for (size_t at = text.find(piece); at != text.npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

}  // namespace qlx::test
