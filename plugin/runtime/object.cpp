/*
 * Finds the wrapper behind a host object and manages what lives and dies with it. An `AnyObject`
 * locates the data block inside the host object, and the block's binding leads to the wrapper.
 * Holding, finding and late deletion are passed to the root wrapper's record, and without a root
 * nothing is held or found.
 */
#include "plugin/runtime/object.h"

#include <algorithm>

#include "plugin/runtime/class_data.h"
#include "plugin/runtime/class_info.h"

namespace qlx::plugin {
namespace {

/// Object properties stand in the root class of a line, whose block they lie in.
bool isObjectProperty(const ClassInfo& line, std::size_t offset) {
    return std::ranges::any_of(line.members, [offset](const Member& member) { return member.fieldOffset == offset; });
}

}  // namespace

// Each step up goes through `toBase`, since a base may lie at another address than the whole
// object. From C over B to A that makes two conversions before `level` meets `wanted`.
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
    // The root is checked first, because the wrapper pointer may dangle once the root has died.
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

// Without a root the garbage is deleted on return.
void AnyObject::releaseLater(OwnedWrapper garbage) const {
    if (const auto root = rootOf(*this)) root->AddDrawAreaReleaseLater(std::move(garbage));
}

ObjectRef AnyObject::wrapPart(const char* className, AnyWrapper part) const {
    return newPartObject(classNamed(className), part, *this, object_);
}

void AnyObject::release(Keeping keeping) const {
    // The local takes over the owner's reference, so the owner goes last, after the children and
    // the fields.
    if (!data_) return;
    // Each slot is cleared before its content goes: a release can run host code, which may come back to this object.
    const ObjectRef owner = ObjectRef::adopt(std::exchange(data_->owner, nullptr));
    data_->handle = nullptr;
    if (const std::unique_ptr<Binding> binding{std::exchange(data_->binding, nullptr)}) {
        for (const CachedChild& child : binding->children) AnyObject(child.object.get(), *child.itsClass).release();
    }
    // Everything behind the `ClassData` header is treated as an object reference, so a field of
    // another kind must not be put there.
    for (std::size_t offset = sizeof(ClassData); offset < class_->line->dataSize; offset += sizeof(HostObject)) {
        HostObject& field = data_->field(offset);
        if (!field || (keeping == Keeping::ObjectProperties && isObjectProperty(*class_->line, offset))) continue;
        unlock(std::exchange(field, nullptr));
    }
}

ObjectRef newObject(const char* className, OwnedWrapper wrapper) {
    return newRootObject(classNamed(className), std::move(wrapper), {});
}

}  // namespace qlx::plugin
