#pragma once

#include <cstddef>
#include <functional>

namespace qlx::test {

/// The most bytes that `work` took beside those held before it, counted over every allocation of the program.
std::size_t bytesTakenBy(const std::function<void()>& work);

/// The bytes of all the blocks that `work` asked for, whether it gave them back or not.
std::size_t bytesAskedForBy(const std::function<void()>& work);

}  // namespace qlx::test
