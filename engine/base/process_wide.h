// The objects that the whole process shares.
#pragma once

#include <memory>
#include <utility>

namespace qlx {

/// Makes an object that lives as long as the process: it is never destroyed, so that threads that still draw as the
/// program ends, and surfaces that are still registered then, go on finding it whole while the statics are torn down.
/// Every process-wide object is made by it, and each is kept in a function-local static, which makes it once, safely
/// on any thread:
///
///     static Table& table = processWide<Table>();
template <class T, class... Arguments>
T& processWide(Arguments&&... arguments) {
    return *std::make_unique<T>(std::forward<Arguments>(arguments)...).release();
}

}  // namespace qlx
