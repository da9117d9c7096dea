/*
 * Debug lines go to standard error, with the line end added here.
 */
#include "platform/platform.h"

namespace qlx::platform {

void debugOutput(const char* line) {
    std::fprintf(stderr, "%s\n", line);
}

}  // namespace qlx::platform
