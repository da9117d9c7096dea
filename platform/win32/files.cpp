/*
 * Opens files by their wide name first, falling back to the narrow one.
 */
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace qlx::platform {

std::FILE* openFile(const char* name, const char16_t* wideName, const char* mode) {
    if (wideName) {
        // Widening each character suffices, as modes are ASCII.
        const std::wstring wideMode(mode, mode + std::strlen(mode));
        if (std::FILE* file = _wfopen(reinterpret_cast<const wchar_t*>(wideName), wideMode.c_str())) return file;
    }
    return std::fopen(name, mode);
}

}  // namespace qlx::platform
