#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace qlx {

/// A growing array of words. Unlike `std::vector` it grows with `realloc`, which moves a large block by remapping it:
/// for a line of a million points, touching fresh memory costs more than all the rest of recording.
class WordVector {
public:
    WordVector() = default;
    ~WordVector();
    WordVector(const WordVector&) = delete;
    WordVector& operator=(const WordVector&) = delete;

    std::span<const uint32_t> view() const { return {words_, size_}; }
    size_t size() const { return size_; }
    uint32_t& operator[](size_t index) { return words_[index]; }

    void push(uint32_t word) { *extend(1) = word; }
    /// The high half comes first.
    void pushDouble(double value) {
        const auto bits = std::bit_cast<uint64_t>(value);
        uint32_t* const pair = extend(2);
        pair[0] = uint32_t(bits >> 32);
        pair[1] = uint32_t(bits);
    }
    void append(std::span<const uint32_t> words);
    /// Appends the words of `other` and empties it. The longer of the two blocks is kept.
    void absorb(WordVector& other);
    /// `size` is at most the present size.
    void truncate(size_t size) { size_ = size; }

private:
    /// Adds `count` words, not yet set, and returns the first. Throws when the size would pass the range of an int.
    uint32_t* extend(size_t count) {
        if (count > capacity_ - size_) grow(count);
        size_ += count;
        return words_ + size_ - count;
    }
    void grow(size_t count);

    uint32_t* words_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

/// The double that `pushDouble` made these two words of.
inline double doubleFrom(uint32_t high, uint32_t low) {
    return std::bit_cast<double>(uint64_t{high} << 32 | low);
}

}  // namespace qlx
