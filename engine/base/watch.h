#pragma once

#include <atomic>

#include "engine/base/ref.h"

namespace qlx {

/// Base of objects that others may point to without keeping them alive; see `Watch`.
class Watchable {
public:
    /// Outlives the object for as long as anybody watches it.
    struct Pulse : RefCounted {
        std::atomic<bool> alive = true;
    };

    /// Safe from several threads at once: charts on separate threads may watch one shared object.
    Ref<Pulse> pulse() const;

protected:
    Watchable() = default;
    /// A copy is another object: it does not inherit the watchers.
    Watchable(const Watchable&) {}
    Watchable& operator=(const Watchable&) { return *this; }
    ~Watchable();

private:
    /// Made by the first watcher; holds one reference.
    mutable std::atomic<Pulse*> pulse_ = nullptr;
};

/// A pointer that turns null when its target dies. It is how one chart keeps a part of another.
template <class T>
class Watch {
public:
    Watch() = default;
    Watch(std::nullptr_t) {}
    Watch(T* target) : target_(target), pulse_(target ? target->pulse() : nullptr) {}

    T* get() const { return pulse_ && pulse_->alive ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    Ref<Watchable::Pulse> pulse_;
};

}  // namespace qlx
