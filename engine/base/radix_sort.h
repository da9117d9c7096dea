#pragma once

#include <cstdint>
#include <vector>

namespace qlx {

/// Sorts from the largest to the smallest, eleven bits at a time from the lowest: a few passes over keys of a few
/// dozen bits, where a comparison sort of millions takes many more.
void sortDescending(std::vector<std::uint64_t>& keys);

}  // namespace qlx
