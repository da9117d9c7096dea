// Each holder presents one host array, which may be nil, to the engine for the length of a call.
//
// "RB" in their names is what the host's runtime calls itself in its plugin interface: the letters of REALbasic, the
// host's former name, as in `REALGetRBVersion`, which gives the runtime's version. An `RBIntArray` holds an integer
// array of the host. The trace writes these names, so they stay as they are.
#pragma once

#include <deque>
#include <vector>

#include "engine/base/arrays.h"
#include "plugin/runtime/declaration.h"
#include "plugin/runtime/host_values.h"

namespace qlx::plugin {

/// Neither copied nor moved: the view may point into the holder.
class ArrayHolder {
public:
    ArrayHolder() = default;
    ArrayHolder(const ArrayHolder&) = delete;
    ArrayHolder& operator=(const ArrayHolder&) = delete;
};

/// Doubles in the host's own storage where possible; dates as chart times, with `NoValue` for an unreadable one.
class RBDoubleArray : ArrayHolder {
public:
    RBDoubleArray(HostArray array, HostType type);
    ~RBDoubleArray();

    DoubleArray view() const { return view_; }

private:
    DoubleArray view_;
    std::vector<double> copy_;
    ObjectRef held_;
};

/// Colours in the host's own storage where possible; integers cut to 32 bits; or the pixels of a picture.
class RBIntArray : ArrayHolder {
public:
    RBIntArray(HostObject arrayOrPicture, HostType type);
    ~RBIntArray();

    IntArray view() const { return view_; }
    /// Of a picture; 0 for an array.
    int height() const { return height_; }

private:
    void copyElements(HostArray array, HostType type);

    IntArray view_;
    int height_ = 0;
    std::vector<int> copy_;
    ObjectRef held_;
};

class RBStringArray : ArrayHolder {
public:
    explicit RBStringArray(HostArray array);
    ~RBStringArray();

    StringArray view() const { return table_; }

private:
    std::deque<rbText> texts_;
    std::vector<const char*> table_;
};

/// The native paths of folder items; null for one that has none.
class RBPathArray : ArrayHolder {
public:
    explicit RBPathArray(HostArray array);
    ~RBPathArray();

    StringArray view() const { return table_; }

private:
    std::deque<FolderItemPath> paths_;
    std::vector<const char*> table_;
};

}  // namespace qlx::plugin
