#pragma once

#include <csetjmp>
#include <functional>

namespace qlx::raster {

/// Runs calls of a C library that reports errors by a long jump to `target`. False when it has jumped.
///
/// The jump leaves `calls` without running destructors, so whatever needs one is made outside.
bool runUnlessJumped(std::jmp_buf& target, const std::function<void()>& calls);

}  // namespace qlx::raster
