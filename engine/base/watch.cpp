#include "engine/base/watch.h"

namespace qlx {

Watchable::~Watchable() {
    if (Pulse* const pulse = pulse_.load(std::memory_order_acquire)) {
        pulse->alive = false;
        pulse->release();
    }
}

Ref<Watchable::Pulse> Watchable::pulse() const {
    Pulse* current = pulse_.load(std::memory_order_acquire);
    if (!current) {
        Ref<Pulse> made = makeRef<Pulse>();
        // The loser of a race keeps the winner's pulse.
        if (pulse_.compare_exchange_strong(current, made.get(), std::memory_order_acq_rel)) current = made.detach();
    }
    return Ref<Pulse>(current);
}

}  // namespace qlx
