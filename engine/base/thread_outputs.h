#pragma once

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/stream.h"

namespace qlx {

/// Where a surface's outputs to memory live, the one place for their bytes: a buffer for each thread that asked for
/// one, holding that thread's last output. Another thread's output never replaces the bytes that this one was handed;
/// this thread's next output of the same surface does, into the same buffer. The surface holds it for as long as it
/// lives, and an `OutputScope` for as long as the scope lives. Safe from several threads at once.
class SurfaceOutputs : public RefCounted {
public:
    /// This thread's buffer, taken out to be written into (rewound, keeping its room; empty the first time): a surface
    /// that shows itself as an image is asked for an output in the middle of its own.
    ostrstream take();
    /// Puts back what `take` gave once it is written, and gives its bytes, which stay where they are until this
    /// thread's next output of the surface, the end of the current `OutputScope` or the surface's end, whichever
    /// comes first; empty when nothing was written or a byte was lost.
    MemBlock keep(ostrstream buffer, bool written);

private:
    friend class OutputScope;
    /// Lets go of this thread's buffer.
    void dropOfThisThread();

    /// Guards the map alone: the buffers are written outside it, each by its own thread.
    std::mutex mutex_;
    std::map<std::thread::id, ostrstream> buffers_;
};

/// While it lives, the outputs to memory that this thread asks of any surface last no longer than the scope: for a
/// caller that copies every such output before it lets go of the scope, as the host's method frame does for each call.
/// A scope made while another is current on the thread leaves that one current.
class OutputScope {
public:
    OutputScope();
    ~OutputScope();
    OutputScope(const OutputScope&) = delete;
    OutputScope& operator=(const OutputScope&) = delete;

private:
    friend class SurfaceOutputs;
    OutputScope* outer_;
    /// The places that this thread's outputs went to in the scope, each once.
    std::vector<Ref<SurfaceOutputs>> written_;
};

}  // namespace qlx
