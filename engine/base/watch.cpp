#include "engine/base/watch.h"

namespace qlx {

Watchable::~Watchable() {
    if (pulse_) pulse_->alive = false;
}

Ref<Watchable::Pulse> Watchable::pulse() const {
    if (!pulse_) pulse_ = makeRef<Pulse>();
    return pulse_;
}

}  // namespace qlx
