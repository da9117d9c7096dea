// What the stand-in host keeps for the whole process.
#pragma once

#include <memory>
#include <utility>

namespace standin {

/// Makes an object that lives as long as the process, as the host keeps its tables: it is never destroyed, so that
/// threads that still draw as the program ends, by returning from main or by exit() on another thread, go on finding
/// it whole while the statics are torn down. Every table of the stand-in that a plugin's thread can reach is made by
/// it, and each is kept in a function-local static, which makes it once, safely on any thread:
///
///     static Table& table = processWide<Table>();
template <class T, class... Arguments>
T& processWide(Arguments&&... arguments) {
    return *std::make_unique<T>(std::forward<Arguments>(arguments)...).release();
}

}  // namespace standin
