/*
 * Holds the part of the word array that copies and reallocates. `append` and `absorb` both get
 * room through `extend`, which calls `grow` when the spare capacity is too small, so a pointer
 * into the block may be stale after either.
 */
#include "engine/draw/list/word_vector.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>

#include "engine/base/refusal.h"

namespace qlx {

WordVector::~WordVector() {
    std::free(words_);
}

void WordVector::append(std::span<const uint32_t> words) {
    std::ranges::copy(words, extend(words.size()));
}

void WordVector::absorb(WordVector& other) {
    if (other.size_ <= size_) {
        append(other.view());
    } else {
        // The longer block gets room at its end, and its words are then shifted last word first,
        // because the two ranges overlap. When {1, 2} absorbs {3, 4, 5}, the block becomes {1, 2,
        // 3, 4, 5}.
        uint32_t* const oldEnd = other.extend(size_);
        std::copy_backward(other.words_, oldEnd, oldEnd + size_);
        std::ranges::copy(view(), other.words_);
        std::swap(words_, other.words_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }
    other.size_ = 0;
}

void WordVector::grow(size_t count) {
    constexpr size_t kLeastCapacity = 64;
    constexpr size_t kMostCapacity = INT_MAX;
    if (count > kMostCapacity - size_) {
        // The sum is named only once it is known to pass the bound, which a size_t may not hold.
        const int64_t asked = count > size_t{INT64_MAX} - size_ ? INT64_MAX : static_cast<int64_t>(size_ + count);
        refuse<std::length_error>({"A display list", asked, "words", kMostCapacity});
    }
    const size_t capacity = std::clamp(2 * (size_ + count), kLeastCapacity, kMostCapacity);
    void* const block = std::realloc(words_, capacity * sizeof(uint32_t));
    if (!block) throw std::bad_alloc();
    // The member changes only after success, so a failed `realloc` leaves the old block owned and
    // intact.
    words_ = static_cast<uint32_t*>(block);
    capacity_ = capacity;
}

}  // namespace qlx
