/*
 * Hands debug lines unchanged to the Windows debug output.
 */
#include <windows.h>

#include "platform/platform.h"

namespace qlx::platform {

void debugOutput(const char* line) {
    OutputDebugStringA(line);
}

}  // namespace qlx::platform
