#include "plugin/runtime/host_ref.h"

#include "engine/base/release_chain.h"

namespace qlx::plugin {
void lock(HostObject object) {
    if (object) host.lockObject(object);
}

// Dropping the last reference runs the object's destructor, which drops the objects it held, and so on along a chain
// of owners that may be a million objects long.
void unlock(HostObject object) {
    if (!object) return;
    releaseInChain([](const void* held) { host.unlockObject(static_cast<HostObject>(const_cast<void*>(held))); },
                   object);
}

void lock(HostString string) {
    if (string) host.lockString(string);
}

void unlock(HostString string) {
    if (string) host.unlockString(string);
}

}  // namespace qlx::plugin
