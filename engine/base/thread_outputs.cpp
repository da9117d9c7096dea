#include "engine/base/thread_outputs.h"

namespace qlx {
namespace {

/// A plain pointer, so that nothing is destroyed as a thread ends: not every system does that safely in a plugin.
thread_local ThreadOutputScope* current = nullptr;

}  // namespace

ThreadOutputScope::ThreadOutputScope() : outer_(current) {
    if (!outer_) current = this;
}

ThreadOutputScope::~ThreadOutputScope() {
    if (!outer_) current = nullptr;
}

ostrstream* ThreadOutputScope::bufferOf(std::int64_t surface) {
    return current ? &current->buffers_[surface] : nullptr;
}

}  // namespace qlx
