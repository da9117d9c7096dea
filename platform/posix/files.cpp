/*
 * Opens files by their narrow name alone; the UTF-16 one is ignored.
 */
#include "platform/platform.h"

namespace qlx::platform {

std::FILE* openFile(const char* name, const char16_t* /*wideName*/, const char* mode) {
    return std::fopen(name, mode);
}

}  // namespace qlx::platform
