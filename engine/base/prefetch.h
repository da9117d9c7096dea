#pragma once

#include <cstddef>

namespace qlx {

/// Asks for the memory at `address` to be brought near, for a read that comes soon: for walks in no order through
/// arrays too large for the caches.
inline void prefetch(const void* address) {
    __builtin_prefetch(address);
}

/// The same for the objects from `first` to `last` that lie side by side, on every line of the cache that they take.
template <class T>
void prefetchSpan(const T& first, const T& last) {
    constexpr std::ptrdiff_t kCacheLine = 64;
    const char* const begin = reinterpret_cast<const char*>(&first);
    const char* const end = reinterpret_cast<const char*>(&last + 1);
    for (const char* at = begin; at < end; at += kCacheLine) prefetch(at);
    prefetch(end - 1);
}

}  // namespace qlx
