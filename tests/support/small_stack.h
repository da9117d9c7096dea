#pragma once

#include <cstddef>
#include <functional>

namespace qlx::test {

/// The stack of a host program's thread on Windows, where the main thread gets 1 MB unless the program asks for more.
/// Our test programs get twice as much on their main threads.
inline constexpr std::size_t kHostThreadStack = std::size_t{1} << 20;

/// Runs `work` on a thread of its own with a stack of `bytes`, and waits for it. What `work` throws is thrown here.
void runOnStackOf(std::size_t bytes, const std::function<void()>& work);

}  // namespace qlx::test
