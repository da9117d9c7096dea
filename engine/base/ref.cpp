#include "engine/base/ref.h"

#include "engine/base/release_chain.h"

namespace qlx {

void RefCounted::release() const {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Surfaces hold their resources and the drawings they show, which may form chains of any length. The destructor is
    // protected, so the deletion is written here rather than through `deleteInChain`.
    releaseInChain([](const void* object) { delete static_cast<const RefCounted*>(object); }, this);
}

}  // namespace qlx
