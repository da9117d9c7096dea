// Who keeps what alive.
//
// Every wrapper belongs to a tree whose root (a chart, a drawing area, a calculator) deletes it. `Root` owns that root
// wrapper and all that the engine objects under it refer to. The host object that made the root shares it with those
// who hold the object; every other host object only watches it, and counts as not initialised once it is gone. So no
// host object reaches a freed wrapper, in whatever order they die.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plugin/runtime/object.h"

namespace qlx::plugin {

class Root;

/// A host value that the engine refers to.
struct Held {
    ObjectRef object;
    StringRef string;
    /// For a plugin object: its tree, which then outlasts even a second call of the object's constructor.
    std::shared_ptr<Root> root;
    AnyWrapper wrapper;
};

class Root {
public:
    explicit Root(OwnedWrapper wrapper) : wrapper_(std::move(wrapper)) {}
    ~Root();

    void hold(Held held);
    /// Holds a value in place of the one that `user`, a wrapper of this tree, had under that name.
    void holdAs(const void* user, std::string_view name, Held held);
    ObjectRef findHeld(AnyWrapper wrapper) const;
    void AddDrawAreaReleaseLater(OwnedWrapper wrapper);
    std::size_t garbageCount() const { return garbage_.size(); }

private:
    OwnedWrapper wrapper_;
    std::vector<OwnedWrapper> garbage_;
    std::map<std::pair<HostObject, Root*>, Held> held_;
    std::map<std::pair<const void*, std::string>, Held> named_;
};

struct CachedChild {
    std::string_view slot;
    ObjectRef object;
    const ClassInfo* itsClass;
};

/// The state of an initialised object.
struct Binding {
    AnyWrapper wrapper;
    std::weak_ptr<Root> root;
    /// Set in the object that made the root.
    std::shared_ptr<Root> ownedRoot;
    /// Set in a part of a cached child, which keeps nothing alive: the tree, which the part keeps in place of a chain
    /// of owners that ends at the root's maker.
    std::shared_ptr<Root> keptRoot;
    std::vector<CachedChild> children;
};

/// The start of every data block, which the host fills with zeros. The slots behind it are nil or locked objects that
/// the host reads as properties.
struct ClassData {
    HostObject owner;
    void* unused;
    Binding* binding;
    void* handle;  ///< The property `Handle`: the wrapper as the root class of the line sees it.

    HostObject& field(std::size_t offset) {
        return *reinterpret_cast<HostObject*>(reinterpret_cast<char*>(this) + offset);
    }
};

inline constexpr std::size_t kHandleOffset = 24;
static_assert(offsetof(ClassData, handle) == kHandleOffset && sizeof(ClassData) == 32);

/// Null for nil, for an object that is not initialised and once the root has died.
std::shared_ptr<Root> rootOf(const AnyObject& object);
/// What keeps `other` usable. Empty if it belongs to the tree of `holder`, which may be null.
Held heldBy(const Root* holder, const AnyObject& other);
/// What a root keeps of `held` when a slot or a dictionary already has the host object's reference: the tree alone of a
/// plugin object, so that each reference stands for one holder. A value without a tree is kept whole.
Held treeOnly(Held held);

/// Makes `object` the owner of a new tree, in place of whatever it stood for.
void bindRoot(const AnyObject& object, OwnedWrapper wrapper);
/// A new object that owns `wrapper` and keeps `maker`, which may be nil, alive.
ObjectRef newRootObject(const ClassInfo& itsClass, OwnedWrapper wrapper, const AnyObject& maker);
/// A new object for a part of the tree of `parent`, of the class or of the subclass that fits the wrapper. With an
/// owner, it keeps the tree alive as long as it lives, even where `parent` is a cached child, which does not.
ObjectRef newPartObject(const ClassInfo& itsClass, AnyWrapper part, const AnyObject& parent, HostObject owner);

/// The work of every destructor.
void destroyObject(const AnyObject& object) noexcept;

}  // namespace qlx::plugin
