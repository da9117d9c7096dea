/*
 * Makes host strings from bytes and shows host strings as NUL-terminated UTF-8. `rbText` either
 * points at the string's own bytes or has the host convert them; its text lives in the held
 * string, the host's conversion or a private copy, so it lasts no longer than the object.
 */
#include "plugin/runtime/host_text.h"

#include <algorithm>
#include <limits>
#include <new>

#include "plugin/runtime/host_state.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {
namespace {

constexpr double kOneStepStringsSince = 2012.0;

bool isSevenBit(std::string_view bytes) {
    return std::ranges::none_of(bytes, [](char byte) { return (byte & 0x80) != 0; });
}

/// UTF-16 and UTF-32 in any byte order.
bool isWide(Encoding encoding) {
    constexpr std::uint32_t kVariantStep = 0x4000000;
    constexpr std::uint32_t kLastVariant = 0x10000000;
    // Unsigned, so that an encoding just below `Utf32` wraps to a huge number and fails the range
    // check. Steps 0 to 4 of `kVariantStep` pass.
    const std::uint32_t variant = static_cast<std::uint32_t>(encoding) - static_cast<std::uint32_t>(Encoding::Utf32);
    return encoding == Encoding::Utf16 || (variant <= kLastVariant && variant % kVariantStep == 0);
}

// Wide encodings keep their tag because their bytes can look like ASCII: "A" in UTF-16 is 0x41 and
// 0x00.
Encoding tagFor(std::string_view bytes, Encoding encoding) {
    return encoding != Encoding::Utf8 && !isWide(encoding) && isSevenBit(bytes) ? Encoding::Ascii : encoding;
}

}  // namespace

StringRef REALBuildUnicodeString(std::string_view bytes, Encoding encoding) noexcept {
    if (bytes.empty()) return {};
    if (bytes.size() > std::size_t{std::numeric_limits<std::int32_t>::max()}) {
        DebugTrace("Count too big for REALBuildUnicodeString.");
        return {};
    }
    const auto count = static_cast<std::int32_t>(bytes.size());
    const Encoding tag = tagFor(bytes, encoding);
    if (HostVersion >= kOneStepStringsSince) return StringRef::adopt(host.buildEncodedString(bytes.data(), count, tag));
    StringRef string = StringRef::adopt(host.buildString(bytes.data(), count));
    if (string) host.setStringEncoding(string.get(), tag);
    return string;
}

StringRef CString2RB(const char* text) noexcept {
    return text ? REALBuildUnicodeString(text, Encoding::Utf8) : StringRef();
}

std::string_view bytesOf(HostString string) {
    if (!string) return {};
    auto lenB = hostState.lenB.load();
    if (!lenB) {
        const HostFunction function = host.loadGlobalMethod(nullptr, "LenB( s as string ) as integer");
        // Threads that get here together store the same entry. If the lookup finds none, the next
        // call tries again.
        hostState.lenB = lenB = reinterpret_cast<decltype(lenB)>(function);
    }
    const char* data = host.getCString(string);
    const HostInteger length = lenB ? lenB(string) : 0;
    if (!data && length > 0) DebugTrace("data is NULL, so size fixed to zero.");
    return data && length > 0 ? std::string_view(data, static_cast<std::size_t>(length)) : std::string_view();
}

// Shares the string, so that `text_` stays valid if the caller drops its own reference.
rbText::rbText(HostString string) : source_(StringRef::share(string)) {
    if (!string) return;
    const Encoding encoding = host.getStringEncoding(string);
    if (encoding == Encoding::Utf8 || encoding == Encoding::Ascii ||
        (!isWide(encoding) && isSevenBit(bytesOf(string)))) {
        viewOwnBytes();
        return;
    }
    // Replaces the untagged string with a tagged one for the host to convert. If that cannot be
    // made, the text stays empty.
    if (encoding == Encoding::None) source_ = REALBuildUnicodeString(bytesOf(string), Encoding::WindowsLatin1);
    if (source_) convertThroughHost();
}

rbText::~rbText() {
    // Done no earlier, since `text_` may point into `converted_`.
    if (hasConverted_) host.disposeStringData(&converted_);
}

void rbText::viewOwnBytes() {
    if (const char* bytes = host.getCString(source_.get())) text_ = bytes;
}

void rbText::convertThroughHost() {
    hasConverted_ = host.getStringData(source_.get(), Encoding::Utf8, &converted_);
    if (!hasConverted_) return DebugTrace("REALGetStringData failed.");
    if (!converted_.data) return;
    if (converted_.data[converted_.length] == '\0') {
        text_ = converted_.data;
        return;
    }
    DebugTrace("String is not zero terminated. Fixed.");
    try {
        // `text_` changes after the copy has succeeded, so running out of memory leaves it as "",
        // not null.
        text_ = terminatedCopy_.assign(converted_.data, converted_.length).c_str();
    } catch (const std::bad_alloc&) {
        DebugTrace("Out of memory");
    }
}

}  // namespace qlx::plugin
