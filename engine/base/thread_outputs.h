#pragma once

#include <cstdint>

#include "engine/base/stream.h"

namespace qlx {

/// The buffers into which shared surfaces (`DrawArea::isShared`) write this thread's outputs to memory. They belong to
/// the thread, not to the surface: another thread's output never replaces the bytes that this one was handed, and a
/// buffer goes with its thread, or sooner where the caller lets go of it.

/// The buffer of the surface whose key (a number that no other surface has) is given, made empty the first time. The
/// buffer of a surface that has gone stays until the thread lets go of its buffers or ends.
ostrstream& threadOutputOf(std::int64_t surface);
/// Lets go of every buffer of this thread: for a caller that has copied what every output to memory of a shared
/// surface handed it, as the host's method frame has once a call is done.
void letGoOfThreadOutputs();

}  // namespace qlx
