#include "plugin/runtime/object.h"

#include "plugin/runtime/class_data.h"
#include "plugin/runtime/class_info.h"

namespace qlx::plugin {

void* AnyWrapper::as(const WrapperType& wanted) const {
    void* view = pointer;
    for (const WrapperType* level = type; view && level != &wanted; level = level->base) {
        if (!level->base) return nullptr;
        view = level->toBase(view);
    }
    return view;
}

AnyObject::AnyObject(HostObject object, const ClassInfo& itsClass) : object_(object), class_(&itsClass) {
    if (object)
        data_ = reinterpret_cast<ClassData*>(reinterpret_cast<char*>(object) + itsClass.line->record.dataOffset);
}

void* AnyObject::wrapper(const WrapperType& type) const {
    const Binding* binding = data_ ? data_->binding : nullptr;
    return binding && !binding->root.expired() ? binding->wrapper.as(type) : nullptr;
}

void AnyObject::hold(const AnyObject& other) const {
    if (const auto root = rootOf(*this)) root->hold(heldBy(root.get(), other));
}

void AnyObject::hold(HostObject other) const {
    if (const auto root = rootOf(*this)) root->hold({ObjectRef::share(other), {}, {}, {}});
}

ObjectRef AnyObject::findHeld(AnyWrapper heldWrapper) const {
    const auto root = rootOf(*this);
    return root ? root->findHeld(heldWrapper) : ObjectRef();
}

void AnyObject::releaseLater(OwnedWrapper garbage) const {
    if (const auto root = rootOf(*this)) root->AddDrawAreaReleaseLater(std::move(garbage));
}

ObjectRef AnyObject::wrapPart(const char* className, AnyWrapper part) const {
    return newPartObject(classNamed(className), part, *this, object_);
}

void AnyObject::release() const {
    if (!data_) return;
    // Each slot is cleared before its content goes: a release can run host code, which may come back to this object.
    const ObjectRef owner = ObjectRef::adopt(std::exchange(data_->owner, nullptr));
    data_->handle = nullptr;
    if (const std::unique_ptr<Binding> binding{std::exchange(data_->binding, nullptr)}) {
        for (const CachedChild& child : binding->children) AnyObject(child.object.get(), *child.itsClass).release();
    }
    for (std::size_t offset = sizeof(ClassData); offset < class_->line->dataSize; offset += sizeof(HostObject)) {
        unlock(std::exchange(data_->field(offset), nullptr));
    }
}

ObjectRef newObject(const char* className, OwnedWrapper wrapper) {
    return newRootObject(classNamed(className), std::move(wrapper), {});
}

}  // namespace qlx::plugin
