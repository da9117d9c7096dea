#pragma once

#include <array>
#include <cstdint>

namespace qlx {

/// Bob Jenkins' ISAAC generator with a state of 16 words. A seed gives the same numbers on every platform.
class IsaacRandom {
public:
    explicit IsaacRandom(std::uint32_t seed);

    std::uint32_t nextWord();

    /// From 0 to 1, both included.
    double nextUnit() { return nextWord() / 4294967295.0; }

private:
    static constexpr int kSizeBits = 4;
    static constexpr int kSize = 1 << kSizeBits;

    void refill();

    std::array<std::uint32_t, kSize> results_;
    std::array<std::uint32_t, kSize> memory_;
    std::uint32_t a_ = 0;
    std::uint32_t b_ = 0;
    std::uint32_t c_ = 0;
    int unused_ = 0;
};

}  // namespace qlx
