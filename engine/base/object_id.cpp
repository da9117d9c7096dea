/*
 * Counts atomically; relaxed order suffices, as uniqueness needs no other memory ordered.
 */
#include "engine/base/object_id.h"

#include <atomic>

namespace qlx {

std::int64_t nextObjectId() {
    static constinit std::atomic<std::int64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace qlx
