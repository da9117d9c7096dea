#pragma once

// The work limits of the engine: what keeps hostile input from overflowing, hanging or exhausting the stack.

namespace qlx {

/// The farthest pixel position, and the largest pixel size, that layout works with.
inline constexpr int kMaxCoord = 1 << 24;

}  // namespace qlx
