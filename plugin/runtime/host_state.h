#pragma once

#include <atomic>

#include "plugin/runtime/host_abi.h"

namespace qlx::plugin {

/// What the runtime has learnt about its host since start-up. Any host thread may be the first to learn a fact while
/// others read it, so each is an atomic; threads that learn one at once learn the same.
struct HostState {
    std::atomic<bool> arrayTested = false;
    std::atomic<bool> directArrayAccess = false;

    std::atomic<bool> applicationKindDetected = false;
    std::atomic<bool> isDesktop = false;
    std::atomic<bool> isConsole = false;

    std::atomic<HostInteger (*)(HostString)> lenB = nullptr;
    std::atomic<void (*)(HostObject, HostInteger bytes)> memoryBlockConstructor = nullptr;
    /// One entry serves all: the plugin stores only into dictionaries that it made, which are of one class.
    std::atomic<void (*)(HostObject, HostObject key, HostObject value)> dictionarySetter = nullptr;
};

inline constinit HostState hostState;

}  // namespace qlx::plugin
