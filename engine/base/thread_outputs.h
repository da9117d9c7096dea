#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/base/stream.h"

namespace qlx {

/// While it lives, the outputs to memory of shared surfaces (`DrawArea::isShared`) on this thread go into buffers that
/// it owns, one for each surface, and they go with it: for a caller that copies every such output before it lets go of
/// the scope, as the host's method frame does for each call. Another thread's output never replaces the bytes that this
/// one was handed, but this thread's next output of the same surface does, as it goes into the same buffer.
/// A scope made while another is current on the thread leaves that one current.
class ThreadOutputScope {
public:
    ThreadOutputScope();
    ~ThreadOutputScope();
    ThreadOutputScope(const ThreadOutputScope&) = delete;
    ThreadOutputScope& operator=(const ThreadOutputScope&) = delete;

    /// The buffer for the surface whose key (a number that no other surface has) is given, in the scope that is current
    /// on this thread, made empty the first time and holding the surface's last output after; null when no scope is.
    static ostrstream* bufferOf(std::int64_t surface);

private:
    ThreadOutputScope* outer_;
    /// Its elements stay where they are as others are added.
    std::unordered_map<std::int64_t, ostrstream> buffers_;
};

}  // namespace qlx
