#pragma once

namespace qlx {

/// Asks for the memory at `address` to be brought near, for a read that comes soon: for walks in no order through
/// arrays too large for the caches.
inline void prefetch(const void* address) {
    __builtin_prefetch(address);
}

}  // namespace qlx
