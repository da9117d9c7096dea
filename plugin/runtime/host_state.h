#pragma once

#include "plugin/runtime/host_abi.h"

namespace qlx::plugin {

/// What the runtime has learnt about its host since start-up. Host calls never overlap, so nothing guards it.
struct HostState {
    bool arrayTested = false;
    bool directArrayAccess = false;

    bool applicationKindDetected = false;
    bool isDesktop = false;
    bool isConsole = false;

    HostInteger (*lenB)(HostString) = nullptr;
    void (*memoryBlockConstructor)(HostObject, HostInteger bytes) = nullptr;
    /// One entry serves all: the plugin stores only into dictionaries that it made, which are of one class.
    void (*dictionarySetter)(HostObject, HostObject key, HostObject value) = nullptr;
};

inline constinit HostState hostState;

}  // namespace qlx::plugin
