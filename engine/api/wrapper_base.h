#pragma once

#include <memory>
#include <vector>

#include "engine/base/arrays.h"

// What the generated wrappers are made of. A wrapper that a method returns lives until the wrapper that returned it is
// destroyed, and never calls the engine from its destructor. A null engine result always gives a null wrapper.

namespace abc {

using qlx::DoubleArray;
using qlx::IntArray;
using qlx::MemBlock;
using qlx::StringArray;

/// Whether a wrapper releases its engine object.
enum class Ownership { borrowed, owned };

/// The root of every wrapper.
class QlpObject {
public:
    QlpObject(const QlpObject&) = delete;
    QlpObject& operator=(const QlpObject&) = delete;
    virtual ~QlpObject() = default;

protected:
    QlpObject() = default;
};

/// Owns wrappers. A wrapper may own a container in turn, as a tree-map node owns its children's wrappers; a chain of
/// them a million deep is deleted without a level of the stack for each.
class AutoDeleteContainer {
public:
    AutoDeleteContainer() = default;
    AutoDeleteContainer(const AutoDeleteContainer&) = delete;
    AutoDeleteContainer& operator=(const AutoDeleteContainer&) = delete;
    ~AutoDeleteContainer();

    /// A new wrapper around an engine object.
    template <class Wrapper, class View>
    Wrapper* addNew(View* view) {
        if (!view) return nullptr;
        return static_cast<Wrapper*>(items_.emplace_back(std::make_unique<Wrapper>(view)).get());
    }

protected:
    std::vector<std::unique_ptr<QlpObject>> items_;
};

/// Keeps the wrappers of which every call makes a new one.
using GarbageContainer = AutoDeleteContainer;

/// Keeps one wrapper of class T, or a subclass, for each engine object.
template <class T>
class UniqueObjContainer : public AutoDeleteContainer {
public:
    /// The wrapper of that object, which may be of a subclass, or else a new T.
    template <class View>
    T* get(View* view) {
        for (const auto& item : items_) {
            auto* const wrapper = static_cast<T*>(item.get());
            if (T::viewOf(wrapper) == view) return wrapper;
        }
        return addNew<T>(view);
    }
};

}  // namespace abc
