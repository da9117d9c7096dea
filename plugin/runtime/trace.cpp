/*
 * Builds a trace line in a fixed buffer on the stack, piece by piece, and hands it to the
 * platform's debug output. Each kind of value is turned into text first and then goes through the
 * one bounded append, so an overlong line is cut, not refused.
 */
#include "plugin/runtime/trace.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "engine/base/number_text.h"
#include "platform/platform.h"

namespace qlx::plugin {
namespace {

/// A line of bounded length. It allocates nothing, so it also works when memory has run out.
class TraceLine {
public:
    void append(std::string_view text) {
        // One byte stays in reserve: with 4090 characters held, 5 more fit, and at 4095 the count
        // is 0, so the subtraction cannot wrap.
        const std::size_t count = std::min(text.size(), buffer_.size() - 1 - length_);
        length_ += text.copy(buffer_.data() + length_, count);
    }

    void append(const TraceValue& value) {
        switch (value.kind) {
            case TraceValue::Kind::Text: return appendText(static_cast<const char*>(value.pointer));
            case TraceValue::Kind::Signed: return append(NumberText::integer(value.integer));
            case TraceValue::Kind::Unsigned: return append(NumberText::integer(saturatedSigned(value.natural)));
            case TraceValue::Kind::Real: return append(NumberText::fixed(value.real, kDecimals));
            case TraceValue::Kind::Pointer: return appendPointer(value.pointer);
        }
    }

    void appendText(const char* text) { append(std::string_view(text ? text : "(null)")); }
    const char* text() const { return buffer_.data(); }

private:
    static constexpr int kDecimals = 6;
    static constexpr std::size_t kLongestPointer = 32;

    /// Sizes and counts, which never reach the top bit.
    static std::int64_t saturatedSigned(unsigned long long value) {
        // Without the cap, a larger value would turn negative in the cast.
        return static_cast<std::int64_t>(std::min<unsigned long long>(value, INT64_MAX));
    }

    void appendPointer(const void* pointer) {
        char digits[kLongestPointer];
        std::snprintf(digits, sizeof digits, "%p", pointer);
        appendText(digits);
    }

    // Zeroed at the start and never written in its last byte, so `text()` is always terminated.
    std::array<char, 4096> buffer_{};
    std::size_t length_ = 0;
};

}  // namespace

void DebugMessage(const char* label, std::initializer_list<TraceValue> values) noexcept {
    TraceLine line;
    line.appendText("XRV Debug: ");
    line.appendText(label);
    // Label "Size" with 3 and 4 gives "Size 3, 4".
    const char* separator = " ";
    for (const TraceValue& value : values) {
        line.appendText(separator);
        line.append(value);
        separator = ", ";
    }
    platform::debugOutput(line.text());
}

}  // namespace qlx::plugin
