#include "engine/base/release_chain.h"

#include <vector>

#include "engine/base/limits.h"

namespace qlx {
namespace {

struct Release {
    void (*release)(const void*) = nullptr;
    const void* object = nullptr;
};

thread_local int depth = 0;
/// The releases asked for beyond the bounded depth, in the order they were asked for.
thread_local std::vector<Release>* deferred = nullptr;

void runNested(const Release& release) {
    ++depth;
    release.release(release.object);
    --depth;
}

}  // namespace

void releaseInChain(void (*release)(const void* object), const void* object) noexcept {
    const Release asked{release, object};
    if (depth >= kMaxNestedReleases) {
        deferred->push_back(asked);
        return;
    }
    if (depth > 0) {
        runNested(asked);
        return;
    }
    // Neither vector allocates unless a release is deferred, which a chain of ordinary depth never does.
    std::vector<Release> deferredNow;
    deferred = &deferredNow;
    // A stack: the releases that one run defers go on top in reverse, so that the first of them runs next and the
    // releases that each causes run before those that follow it.
    std::vector<Release> pending;
    for (Release next = asked;;) {
        runNested(next);
        pending.insert(pending.end(), deferredNow.rbegin(), deferredNow.rend());
        deferredNow.clear();
        if (pending.empty()) break;
        next = pending.back();
        pending.pop_back();
    }
    deferred = nullptr;
}

}  // namespace qlx
