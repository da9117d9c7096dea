#include "engine/base/radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace qlx {
namespace {

TEST(SortDescending, SortsAsAComparisonSortDoes) {
    std::mt19937_64 random(7);
    // Keys of no bits, of fewer than a digit, across digits, of every bit; few and many, with and without repeats.
    for (const int bits : {0, 1, 10, 11, 12, 22, 23, 40, 64}) {
        for (const std::size_t count : {0UL, 1UL, 2UL, 1000UL, 50'000UL}) {
            const std::uint64_t mask = bits == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << bits) - 1;
            std::vector<std::uint64_t> keys(count);
            for (std::uint64_t& key : keys) key = random() & mask;
            // Half of the cases with digits above that every key shares.
            if (count % 2 == 0) {
                for (std::uint64_t& key : keys) key = (key & mask >> 1) | std::uint64_t(1) << 62;
            }
            std::vector<std::uint64_t> expected = keys;
            std::ranges::sort(expected, std::greater());
            sortDescending(keys);
            EXPECT_TRUE(keys == expected) << bits << " bits, " << count << " keys";
        }
    }
}

}  // namespace
}  // namespace qlx
