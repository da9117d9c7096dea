#include "engine/base/release_chain.h"

#include <deque>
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
    std::vector<Release> deferredNow;
    deferred = &deferredNow;
    std::deque<Release> pending;
    for (Release next = asked; next.release;) {
        runNested(next);
        pending.insert(pending.begin(), deferredNow.begin(), deferredNow.end());
        deferredNow.clear();
        next = pending.empty() ? Release{} : pending.front();
        if (!pending.empty()) pending.pop_front();
    }
    deferred = nullptr;
}

}  // namespace qlx
