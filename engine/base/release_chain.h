#pragma once

namespace qlx {

/// Runs `release(object)`, a release whose destructors may release further objects of a chain or a tree of any depth.
/// Releases nest, each inside the one that caused it, to a bounded depth. Past it, a release is deferred: it runs after
/// the release that asked for it has returned, not inside it, and the deferred releases run in the order in which
/// nested calls would have begun them. So depth costs memory, never the stack, and a chain of ordinary depth is
/// released in the order of plain nested calls.
/// Until a deferred release runs, its object has no references left, yet its watchers (`Watch`) still see it alive: a
/// destructor must not take a `Ref` from a `Watch`, as that would bring back an object whose deletion is already due.
void releaseInChain(void (*release)(const void* object), const void* object) noexcept;

/// Deletes `object` through `releaseInChain`.
template <class T>
void deleteInChain(const T* object) noexcept {
    releaseInChain([](const void* done) { delete static_cast<const T*>(done); }, object);
}

}  // namespace qlx
