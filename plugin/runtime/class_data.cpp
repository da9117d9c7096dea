#include "plugin/runtime/class_data.h"

#include "engine/base/release_chain.h"
#include "plugin/runtime/class_info.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {
namespace {

void* handleOf(AnyWrapper wrapper) {
    const WrapperType* top = wrapper.type;
    while (top->base) top = top->base;
    return wrapper.as(*top);
}

void bind(const AnyObject& object, std::unique_ptr<Binding> binding, HostObject owner) {
    // A second call of a constructor makes the engine object anew, but what the program assigned to the object's
    // properties stays assigned, as the program reads it.
    object.release(AnyObject::Keeping::ObjectProperties);
    lock(owner);
    ClassData& data = *object.data();
    data.owner = owner;
    data.handle = handleOf(binding->wrapper);
    data.binding = binding.release();
}

std::unique_ptr<Binding> rootBinding(OwnedWrapper wrapper) {
    auto binding = std::make_unique<Binding>();
    binding->wrapper = {wrapper.pointer.get(), wrapper.type};
    // A root holds the roots of what it was given, which may form chains of any length.
    const auto release = [](Root* root) { deleteInChain(root); };
    binding->root = binding->ownedRoot = std::shared_ptr<Root>(new Root(std::move(wrapper)), release);
    return binding;
}

ObjectRef newBoundObject(const ClassInfo& itsClass, std::unique_ptr<Binding> binding, HostObject owner) {
    ObjectRef object = ObjectRef::adopt(host.newInstance(itsClass.name));
    if (object) bind(AnyObject(object.get(), itsClass), std::move(binding), owner);
    return object;
}

/// Descends from `general` to the subclass that the wrapper's dynamic type selects, and retypes the wrapper with it.
const ClassInfo& mostSpecificClass(const ClassInfo& general, AnyWrapper& wrapper) {
    for (const ClassInfo* subclass : general.subclassesByType) {
        const WrapperType* type = subclass->wrapper;
        void* asBase = type && type->fromBase ? wrapper.as(*type->base) : nullptr;
        if (void* specific = asBase ? type->fromBase(asBase) : nullptr) {
            wrapper = {specific, type};
            return mostSpecificClass(*subclass, wrapper);
        }
    }
    return general;
}

/// Whether nothing that `object` holds keeps its tree alive: so for a cached child, which has no owner.
bool keepsNoTree(const AnyObject& object) {
    const ClassData& data = *object.data();
    return !data.owner && data.binding && !data.binding->ownedRoot && !data.binding->keptRoot;
}

}  // namespace

Root::~Root() {
    // The engine objects go before all that they refer to.
    wrapper_.pointer.reset();
}

void Root::hold(Held held) {
    const std::pair key(held.object.get(), held.root.get());
    if (held.object || held.root) held_.try_emplace(key, std::move(held));
}

void Root::holdAs(const void* user, std::string_view name, Held held) {
    std::swap(named_[{user, std::string(name)}], held);
}

ObjectRef Root::findHeld(AnyWrapper wrapper) const {
    if (!wrapper.pointer) return {};
    for (const auto& [key, held] : held_) {
        if (held.object && held.wrapper.as(*wrapper.type) == wrapper.pointer) return held.object;
    }
    return {};
}

void Root::AddDrawAreaReleaseLater(OwnedWrapper wrapper) {
    DebugTrace("AddDrawAreaReleaseLater", wrapper.pointer.get());
    if (garbage_.empty()) {
        DebugTrace("create and add to garbage vector", wrapper.pointer.get());
    } else {
        DebugTrace("add to garbage vector");
    }
    garbage_.push_back(std::move(wrapper));
}

std::shared_ptr<Root> rootOf(const AnyObject& object) {
    return !object.isNil() && object.data()->binding ? object.data()->binding->root.lock() : nullptr;
}

Held heldBy(const Root* holder, const AnyObject& other) {
    std::shared_ptr<Root> root = rootOf(other);
    if (!root || root.get() == holder) return {};
    return {ObjectRef::share(other.hostObject()), {}, std::move(root), other.data()->binding->wrapper};
}

Held treeOnly(Held held) {
    if (held.root) held.object = {};
    return held;
}

void bindRoot(const AnyObject& object, OwnedWrapper wrapper) {
    if (wrapper.pointer) bind(object, rootBinding(std::move(wrapper)), nullptr);
}

ObjectRef newRootObject(const ClassInfo& itsClass, OwnedWrapper wrapper, const AnyObject& maker) {
    if (!wrapper.pointer) return {};
    std::unique_ptr<Binding> binding = rootBinding(std::move(wrapper));
    // The owner slot has the maker's reference.
    binding->ownedRoot->hold(treeOnly(heldBy(nullptr, maker)));
    return newBoundObject(itsClass, std::move(binding), maker.hostObject());
}

ObjectRef newPartObject(const ClassInfo& itsClass, AnyWrapper part, const AnyObject& parent, HostObject owner) {
    if (!part.pointer) return {};
    const ClassInfo& specificClass = mostSpecificClass(itsClass, part);
    auto binding = std::make_unique<Binding>();
    binding->wrapper = part;
    binding->root = rootOf(parent);
    if (owner && keepsNoTree(parent)) binding->keptRoot = binding->root.lock();
    return newBoundObject(specificClass, std::move(binding), owner);
}

void destroyObject(const AnyObject& object) noexcept {
    const ClassInfo& line = *object.classInfo().line;
    const bool tracesSteps = line.hasDestructorMethod;
    const bool deletes = object.data()->binding && object.data()->binding->ownedRoot;
    if (line.destructorTag && line.constructorTag) {
        DebugTrace(line.destructorTag, object.hostObject());
    } else if (line.destructorTag) {
        DebugTrace(line.destructorTag);
    }
    // The tree frees its garbage after the engine chart that drew it, now or when the last of its users lets go. Like
    // "Delete..." and "deleted.", the trace marks a step of this destructor, with the entries that it hands over, even
    // while another tree still shares the chart.
    const std::size_t garbage = deletes ? object.data()->binding->ownedRoot->garbageCount() : 0;
    if (tracesSteps && deletes) DebugTrace("Delete...");
    object.release();
    if (tracesSteps && deletes) DebugTrace("deleted.");
    if (garbage > 0) DebugTrace("clear garbage", garbage);
    if (tracesSteps) DebugTrace("destructor finished");
}

}  // namespace qlx::plugin
