#pragma once

namespace qlx {

/// Runs `release(object)`, a release whose destructors may release further objects of a chain or a tree of any depth.
/// Releases nest, each inside the one that caused it, to a bounded depth; beyond it they wait for the outermost release
/// of the thread, which runs them one after another, the releases that each causes before those that follow it, as if
/// they had nested all the way. So depth costs memory, never the stack, and a chain of ordinary depth is released in
/// the order of plain nested calls.
void releaseInChain(void (*release)(const void* object), const void* object) noexcept;

/// Deletes `object` through `releaseInChain`.
template <class T>
void deleteInChain(const T* object) noexcept {
    releaseInChain([](const void* done) { delete static_cast<const T*>(done); }, object);
}

}  // namespace qlx
