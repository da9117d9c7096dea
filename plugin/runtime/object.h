// The plugin's own host objects, as a member sees them.
#pragma once

#include <memory>

#include "plugin/runtime/host_ref.h"

namespace qlx::plugin {

struct ClassData;
struct ClassInfo;

/// Stands for a C++ wrapper class at run time. `ClassBuilder` links it to its base.
struct WrapperType {
    const WrapperType* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    /// Null unless the object is of this class.
    void* (*fromBase)(void*) = nullptr;
};

template <class Wrapper>
inline constinit WrapperType wrapperType{};

/// A pointer to a wrapper of any class.
struct AnyWrapper {
    AnyWrapper() = default;
    AnyWrapper(void* wrapper, const WrapperType* itsType) : pointer(wrapper), type(itsType) {}
    template <class Wrapper>
    AnyWrapper(Wrapper* wrapper) : pointer(wrapper), type(&wrapperType<Wrapper>) {}

    /// The same object as one of its bases; null if `wanted` is none of them.
    void* as(const WrapperType& wanted) const;

    void* pointer = nullptr;
    const WrapperType* type = nullptr;
};

/// A wrapper of any class, with the duty to delete it.
struct OwnedWrapper {
    template <class Wrapper>
    OwnedWrapper(std::unique_ptr<Wrapper> wrapper)
        : type(&wrapperType<Wrapper>),
          pointer(wrapper.release(), [](void* object) { delete static_cast<Wrapper*>(object); }) {}

    const WrapperType* type;
    std::unique_ptr<void, void (*)(void*)> pointer;
};

/// A host object of one of the plugin's classes, or nil. Valid during the call that received it.
class AnyObject {
public:
    AnyObject() = default;
    AnyObject(HostObject object, const ClassInfo& itsClass);

    bool isNil() const { return object_ == nullptr; }
    HostObject hostObject() const { return object_; }
    /// Null for nil, and if the object has no wrapper of that class or the wrapper has died.
    void* wrapper(const WrapperType& type) const;

    /// Keeps `other` and its wrapper alive for as long as this object's root wrapper lives. Nothing is held for a part
    /// of the same root, which could never be released.
    void hold(const AnyObject& other) const;
    /// The same for any host object or array.
    void hold(HostObject other) const;
    /// The held object that stands for `wrapper`, or nil.
    ObjectRef findHeld(AnyWrapper wrapper) const;
    /// Deletes `wrapper` after this object's root wrapper.
    void releaseLater(OwnedWrapper wrapper) const;

    /// A new object of the class for a part that this object's wrapper handed out. It keeps this object alive.
    ObjectRef wrapPart(const char* className, AnyWrapper part) const;
    /// What `release` leaves in the data block.
    enum class Keeping {
        Nothing,
        /// The objects that its object properties name, which a second call of a constructor leaves in place.
        ObjectProperties,
    };
    /// Lets go of the wrapper, the owner and the objects of the data block now. The object is not initialised from
    /// then on.
    void release(Keeping keeping = Keeping::Nothing) const;

    ClassData* data() const { return data_; }
    const ClassInfo& classInfo() const { return *class_; }

private:
    HostObject object_ = nullptr;
    const ClassInfo* class_ = nullptr;
    ClassData* data_ = nullptr;
};

/// A host object together with its wrapper.
template <class Wrapper>
class Object : public AnyObject {
public:
    Object(const AnyObject& object, Wrapper* itsWrapper) : AnyObject(object), wrapper_(itsWrapper) {}

    /// Null for nil and for an object that is not initialised.
    Wrapper* get() const { return wrapper_; }
    Wrapper* operator->() const { return wrapper_; }
    Wrapper& operator*() const { return *wrapper_; }
    operator Wrapper*() const { return wrapper_; }

private:
    Wrapper* wrapper_;
};

/// A new object of the class that owns `wrapper`; nil, with the wrapper deleted, if the host makes none.
ObjectRef newObject(const char* className, OwnedWrapper wrapper);

}  // namespace qlx::plugin
