#include "engine/base/ref.h"

namespace qlx {

void RefCounted::release() const {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

}  // namespace qlx
