#pragma once

#include <string>
#include <string_view>

#include "plugin/runtime/host_ref.h"

namespace qlx::plugin {

/// A host string of these bytes; nil for none. 7-bit text in an 8-bit encoding other than UTF-8 is tagged ASCII.
StringRef REALBuildUnicodeString(std::string_view bytes, Encoding encoding) noexcept;
/// A UTF-8 host string; nil for null or empty text.
StringRef CString2RB(const char* text) noexcept;
/// The string's own bytes, whatever its encoding. They last as long as the string.
std::string_view bytesOf(HostString string);

/// A host string seen as NUL-terminated UTF-8. UTF-8 and 7-bit strings are not copied. Bytes without an encoding count
/// as Windows Latin-1. ("rb" names the host's runtime, as "RB" does in the array holders of array_holders.h.)
class rbText {
public:
    explicit rbText(HostString string);
    rbText(const rbText&) = delete;
    rbText& operator=(const rbText&) = delete;
    ~rbText();

    /// Never null.
    const char* UTF8() const { return text_; }
    const char* UTF8OrNil() const { return *text_ ? text_ : nullptr; }

private:
    void viewOwnBytes();
    void convertThroughHost();

    StringRef source_;
    const char* text_ = "";
    StringData converted_{};
    bool hasConverted_ = false;
    std::string terminatedCopy_;
};

}  // namespace qlx::plugin
