#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace qlx {

/// Consecutive indices that are not stored: `first`, `first + 1`, ..., `count` of them.
struct IndexSpan {
    std::int64_t first = 0;
    std::int64_t count = 0;
};

/// The engine's array argument: a count and a pointer. The caller keeps the elements.
///
/// A negative count or a null pointer makes an empty array, so `len` elements can always be read.
template <class T>
struct ArrayView {
    int len = 0;
    const T* data = nullptr;

    constexpr ArrayView() = default;
    constexpr ArrayView(const T* elements, int count) : len(elements && count > 0 ? count : 0), data(elements) {}

    /// Views a vector, span or array.
    template <class Range>
    requires(!std::is_same_v<Range, ArrayView> &&
             std::is_convertible_v<const Range&, std::span<const T>>) constexpr ArrayView(const Range& range)
        : ArrayView(std::data(range), static_cast<int>(std::size(range))) {}

    constexpr bool empty() const { return len == 0; }
    constexpr std::size_t size() const { return static_cast<std::size_t>(len); }
    constexpr const T* begin() const { return data; }
    constexpr const T* end() const { return data + len; }
    constexpr const T& operator[](std::ptrdiff_t index) const { return data[index]; }

    /// The element at `index`, or `fallback` outside the array.
    constexpr T valueOr(std::ptrdiff_t index, T fallback) const {
        return index >= 0 && index < len ? data[index] : fallback;
    }

    std::vector<T> toVector() const { return {begin(), end()}; }
};

using DoubleArray = ArrayView<double>;
using IntArray = ArrayView<int>;
/// NUL-terminated UTF-8 texts. An element may be null.
using StringArray = ArrayView<const char*>;
using MemBlock = ArrayView<char>;

/// The smallest element that is neither `NoValue` nor NaN; `NoValue` when there is none.
double arrayMin(DoubleArray values);

/// The largest element that is neither `NoValue` nor NaN; `-NoValue` when there is none.
double arrayMax(DoubleArray values);

/// Replaces every NaN in place.
void replaceNaN(std::span<double> values, double replacement);

/// A copy in which every NaN has become `NoValue`.
std::vector<double> copyWithoutNaN(DoubleArray values);

/// A text argument, with null read as the empty text.
constexpr const char* orEmpty(const char* text) {
    return text ? text : "";
}

/// True for a null or empty text argument.
constexpr bool isEmptyText(const char* text) {
    return !text || !*text;
}

}  // namespace qlx
