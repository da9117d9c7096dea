#include "engine/data/isaac_random.h"

#include <algorithm>

namespace qlx {
namespace {

using Mixer = std::array<std::uint32_t, 8>;

constexpr std::uint32_t kGoldenRatio = 0x9E3779B9;

/// Shifts left in the even steps and right in the odd ones.
std::uint32_t shiftedInStep(std::uint32_t word, int step, int bits) {
    return step % 2 == 0 ? word << bits : word >> bits;
}

void mix(Mixer& words) {
    constexpr int kShifts[] = {11, 2, 8, 16, 10, 4, 8, 9};
    for (int i = 0; i < 8; ++i) {
        words[i] ^= shiftedInStep(words[(i + 1) % 8], i, kShifts[i]);
        words[(i + 3) % 8] += words[i];
        words[(i + 1) % 8] += words[(i + 2) % 8];
    }
}

}  // namespace

IsaacRandom::IsaacRandom(std::uint32_t seed) {
    Mixer mixer;
    mixer.fill(kGoldenRatio);
    for (int round = 0; round < 4; ++round) mix(mixer);

    // The first pass takes in the seed; the second spreads all of it over all of the memory.
    memory_.fill(seed);
    for (int pass = 0; pass < 2; ++pass) {
        for (int start = 0; start < kSize; start += 8) {
            for (int i = 0; i < 8; ++i) mixer[i] += memory_[start + i];
            mix(mixer);
            std::copy(mixer.begin(), mixer.end(), memory_.begin() + start);
        }
    }
}

std::uint32_t IsaacRandom::nextWord() {
    if (unused_ == 0) refill();
    return results_[--unused_];
}

void IsaacRandom::refill() {
    constexpr int kShifts[] = {13, 6, 2, 16};
    const auto lookUp = [this](std::uint32_t word) { return memory_[(word >> 2) % kSize]; };
    b_ += ++c_;
    for (int i = 0; i < kSize; ++i) {
        const std::uint32_t old = memory_[i];
        a_ = (a_ ^ shiftedInStep(a_, i, kShifts[i % 4])) + memory_[(i + kSize / 2) % kSize];
        memory_[i] = lookUp(old) + a_ + b_;
        results_[i] = b_ = lookUp(memory_[i] >> kSizeBits) + old;
    }
    unused_ = kSize;
}

}  // namespace qlx
