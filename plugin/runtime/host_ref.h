#pragma once

#include <utility>

#include "plugin/runtime/host_abi.h"

namespace qlx::plugin {

void lock(HostObject object);
void unlock(HostObject object);
void lock(HostString string);
void unlock(HostString string);

/// One reference to a host object, array or string; may be nil.
template <class Handle>
class Locked {
public:
    Locked() = default;
    /// Takes over a reference that the host handed out.
    static Locked adopt(Handle handle) { return Locked(handle); }
    /// Adds a reference.
    static Locked share(Handle handle) {
        lock(handle);
        return Locked(handle);
    }

    Locked(const Locked& other) : handle_(other.handle_) { lock(handle_); }
    Locked(Locked&& other) noexcept : handle_(other.release()) {}
    Locked& operator=(Locked other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Locked() { unlock(handle_); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    /// Hands the reference to the caller.
    [[nodiscard]] Handle release() { return std::exchange(handle_, nullptr); }

private:
    explicit Locked(Handle handle) : handle_(handle) {}

    Handle handle_ = nullptr;
};

using ObjectRef = Locked<HostObject>;
using StringRef = Locked<HostString>;

}  // namespace qlx::plugin
