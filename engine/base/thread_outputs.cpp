#include "engine/base/thread_outputs.h"

#include <algorithm>

namespace qlx {
namespace {

/// A plain pointer, so that nothing is destroyed as a thread ends: not every system does that safely in a plugin.
thread_local OutputScope* current = nullptr;

}  // namespace

ostrstream SurfaceOutputs::take() {
    // Before any work, so that running out of memory here leaves nothing half done.
    if (current && std::ranges::find(current->written_, this, &Ref<SurfaceOutputs>::get) == current->written_.end()) {
        current->written_.emplace_back(this);
    }
    ostrstream buffer;
    {
        // The entry is made here, so that putting the buffer back needs no memory.
        const std::lock_guard lock(mutex_);
        buffer = std::move(buffers_[std::this_thread::get_id()]);
    }
    buffer.rewind();
    return buffer;
}

MemBlock SurfaceOutputs::keep(ostrstream buffer, bool written) {
    MemBlock bytes;
    {
        const std::lock_guard lock(mutex_);
        ostrstream& kept = buffers_.at(std::this_thread::get_id());
        kept = std::move(buffer);
        if (written) bytes = kept.block();
    }
    return bytes;
}

void SurfaceOutputs::dropOfThisThread() {
    ostrstream dropped;
    const std::lock_guard lock(mutex_);
    const auto found = buffers_.find(std::this_thread::get_id());
    if (found == buffers_.end()) return;
    dropped = std::move(found->second);
    buffers_.erase(found);
}

OutputScope::OutputScope() : outer_(current) {
    if (!outer_) current = this;
}

OutputScope::~OutputScope() {
    if (outer_) return;
    current = nullptr;
    for (const Ref<SurfaceOutputs>& outputs : written_) outputs->dropOfThisThread();
}

}  // namespace qlx
