#pragma once

#include <memory>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"

// What the generated flat functions are made of.

namespace qlx {

/// Picks the overload with exactly these parameters, so that a table which disagrees with the engine fails to compile.
template <class... Parameters>
struct Overload {
    template <class Result, class Class>
    static constexpr auto of(Result (Class::*method)(Parameters...)) {
        return method;
    }

    template <class Result, class Class>
    static constexpr auto of(Result (Class::*method)(Parameters...) const) {
        return method;
    }

    template <class Result>
    static constexpr auto of(Result (*function)(Parameters...)) {
        return function;
    }
};

/// Gives a new object to the caller, who ends it with `destroyObject`.
template <class T>
T* handOver(std::unique_ptr<T> object) {
    return object.release();
}

template <class T>
T* handOver(Ref<T> object) {
    return object.detach();
}

/// Does nothing for null.
template <class T>
void destroyObject(T* object) {
    if constexpr (std::is_base_of_v<RefCounted, T>) {
        Ref<T>::adopt(object).reset();
    } else {
        std::unique_ptr<T>(object).reset();
    }
}

/// Stores an array result. True when it is not empty.
template <class T>
bool unpack(ArrayView<T> array, const T** data, int* count) {
    *data = array.data;
    *count = array.len;
    return !array.empty();
}

}  // namespace qlx
