#include "plugin/runtime/host_ref.h"

#include <deque>
#include <vector>

namespace qlx::plugin {
namespace {

/// The objects that destructors running under the outermost `unlock` let go of, in the order they did.
thread_local std::vector<HostObject>* deferredUnlocks = nullptr;

}  // namespace

void lock(HostObject object) {
    if (object) host.lockObject(object);
}

// Dropping the last reference runs the object's destructor, which drops the objects it held, and so on along a chain
// of owners that may be a million objects long. Only the outermost call unlocks; the calls under it, from the
// destructors it runs, leave their objects to it. Each object's own releases still come before those of the objects
// after it, as if the calls had nested.
void unlock(HostObject object) {
    if (!object) return;
    if (deferredUnlocks) {
        deferredUnlocks->push_back(object);
        return;
    }
    std::deque<HostObject> waiting{object};
    std::vector<HostObject> released;
    deferredUnlocks = &released;
    const struct Reset {
        ~Reset() { deferredUnlocks = nullptr; }
    } reset;
    while (!waiting.empty()) {
        const HostObject next = waiting.front();
        waiting.pop_front();
        host.unlockObject(next);
        waiting.insert(waiting.begin(), released.begin(), released.end());
        released.clear();
    }
}

void lock(HostString string) {
    if (string) host.lockString(string);
}

void unlock(HostString string) {
    if (string) host.unlockString(string);
}

}  // namespace qlx::plugin
