#include "plugin/runtime/host_ref.h"

#include <deque>
#include <vector>

namespace qlx::plugin {
namespace {

/// How deep unlocks may nest, each from a destructor that the one before ran, before they wait for the outermost.
constexpr int kMaxNestedUnlocks = 256;

thread_local int nestedUnlocks = 0;
/// The objects that destructors let go of beyond that depth, in the order they did.
thread_local std::vector<HostObject>* waitingUnlocks = nullptr;

void unlockNested(HostObject object) {
    ++nestedUnlocks;
    host.unlockObject(object);
    --nestedUnlocks;
}

}  // namespace

void lock(HostObject object) {
    if (object) host.lockObject(object);
}

// Dropping the last reference runs the object's destructor, which drops the objects it held, and so on along a chain
// of owners that may be a million objects long. Unlocks nest as the host makes them, to a bounded depth; beyond it
// they wait for the outermost call, which makes them one after the other. Each object's own releases still come
// before those of the objects after it, as if the calls had nested all the way.
void unlock(HostObject object) {
    if (!object) return;
    if (nestedUnlocks >= kMaxNestedUnlocks) {
        waitingUnlocks->push_back(object);
        return;
    }
    if (nestedUnlocks > 0) {
        unlockNested(object);
        return;
    }
    std::vector<HostObject> waiting;
    waitingUnlocks = &waiting;
    std::deque<HostObject> pending;
    for (HostObject next = object; next;) {
        unlockNested(next);
        pending.insert(pending.begin(), waiting.begin(), waiting.end());
        waiting.clear();
        next = pending.empty() ? nullptr : pending.front();
        if (next) pending.pop_front();
    }
    waitingUnlocks = nullptr;
}

void lock(HostString string) {
    if (string) host.lockString(string);
}

void unlock(HostString string) {
    if (string) host.unlockString(string);
}

}  // namespace qlx::plugin
