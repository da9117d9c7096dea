#include "engine/base/radix_sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace qlx {

void sortDescending(std::vector<std::uint64_t>& keys) {
    constexpr int kDigitBits = 11;
    constexpr std::size_t kDigits = 1 << kDigitBits;
    if (keys.empty()) return;
    const int bits = std::bit_width(*std::ranges::max_element(keys));
    std::vector<std::uint64_t> sorted(keys.size());
    for (int shift = 0; shift < bits; shift += kDigitBits) {
        const auto place = [shift](std::uint64_t key) { return kDigits - 1 - (key >> shift & (kDigits - 1)); };
        std::array<std::size_t, kDigits> starts{};
        for (const std::uint64_t key : keys) ++starts[place(key)];
        std::size_t start = 0;
        for (std::size_t& count : starts) start += std::exchange(count, start);
        for (const std::uint64_t key : keys) sorted[starts[place(key)]++] = key;
        keys.swap(sorted);
    }
}

}  // namespace qlx
