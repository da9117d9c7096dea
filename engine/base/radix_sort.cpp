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
    const int passes = (std::bit_width(*std::ranges::max_element(keys)) + kDigitBits - 1) / kDigitBits;
    // The place of a key's digit among those of its pass, from the largest.
    const auto place = [](std::uint64_t key, int pass) {
        return kDigits - 1 - (key >> (pass * kDigitBits) & (kDigits - 1));
    };
    // The counts of every pass, in one walk over the keys.
    std::vector<std::array<std::size_t, kDigits>> counts(passes);
    for (const std::uint64_t key : keys) {
        for (int pass = 0; pass < passes; ++pass) ++counts[pass][place(key, pass)];
    }
    std::vector<std::uint64_t> sorted(keys.size());
    for (int pass = 0; pass < passes; ++pass) {
        std::array<std::size_t, kDigits>& starts = counts[pass];
        // A digit that every key shares leaves their order as it is.
        if (std::ranges::find(starts, keys.size()) != starts.end()) continue;
        std::size_t start = 0;
        for (std::size_t& count : starts) start += std::exchange(count, start);
        for (const std::uint64_t key : keys) sorted[starts[place(key, pass)]++] = key;
        keys.swap(sorted);
    }
}

}  // namespace qlx
