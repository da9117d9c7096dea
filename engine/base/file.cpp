/*
 * Opens C streams by UTF-8 name, handing the platform layer a UTF-16 form of the name as well when
 * its bytes could hold a multi-byte sequence.
 */
#include "engine/base/file.h"

#include <algorithm>
#include <string_view>

#include "engine/base/arrays.h"
#include "engine/base/encoding.h"
#include "platform/platform.h"

namespace qlx {

File openFileUtf8(const char* name, const char* mode) {
    if (isEmptyText(name) || isEmptyText(mode)) return nullptr;
    const std::string_view bytes = name;
    const bool hasLeadByte = std::any_of(bytes.begin(), bytes.end(), [](unsigned char c) { return c >= 0xC0; });
    // Also empty when decoding fails, which leaves the platform call with the bytes alone.
    const std::optional<std::u16string> wideName = hasLeadByte ? utf8ToUtf16(bytes) : std::nullopt;
    return File(platform::openFile(name, wideName ? wideName->c_str() : nullptr, mode));
}

}  // namespace qlx
