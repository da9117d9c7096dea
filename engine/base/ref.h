#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace qlx {

/// Base of the reference-counted objects. An object starts with one reference, which belongs to its maker.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void addRef() const { references_.fetch_add(1, std::memory_order_relaxed); }

    /// Gives one reference back, and deletes the object with the last.
    void release() const;

    int referenceCount() const { return references_.load(std::memory_order_acquire); }

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    mutable std::atomic<int> references_{1};
};

/// Holds one reference to a `RefCounted` object, or nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    /// Takes a further reference to an object that somebody else holds.
    explicit Ref(T* object) : object_(object) {
        if (object_) object_->addRef();
    }

    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(other.detach()) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(Ref<U> other) : object_(other.detach()) {}

    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over a reference that the caller holds.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        return ref;
    }

    /// Hands the reference to the caller.
    [[nodiscard]] T* detach() { return std::exchange(object_, nullptr); }

    void reset() { *this = nullptr; }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ref&) const = default;

private:
    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

}  // namespace qlx
