#include "plugin/runtime/trace.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "platform/platform.h"

namespace qlx::plugin {
namespace {

/// A line of bounded length. It allocates nothing, so it also works when memory has run out.
class TraceLine {
public:
    void append(std::string_view text) {
        const std::size_t count = std::min(text.size(), buffer_.size() - 1 - length_);
        length_ += text.copy(buffer_.data() + length_, count);
    }

    void append(const TraceValue& value) {
        switch (value.kind) {
            case TraceValue::Kind::Text: return appendText(static_cast<const char*>(value.pointer));
            case TraceValue::Kind::Signed: return appendNumber(value.integer);
            case TraceValue::Kind::Unsigned: return appendNumber(value.natural);
            case TraceValue::Kind::Real: return appendNumber(value.real, std::chars_format::fixed, kDecimals);
            case TraceValue::Kind::Pointer: return appendPointer(value.pointer);
        }
    }

    void appendText(const char* text) { append(std::string_view(text ? text : "(null)")); }
    const char* text() const { return buffer_.data(); }

private:
    static constexpr int kDecimals = 6;
    static constexpr std::size_t kLongestNumber = 320;

    void appendNumber(auto... valueAndFormat) {
        char digits[kLongestNumber];
        append(std::string_view(digits, std::to_chars(digits, digits + kLongestNumber, valueAndFormat...).ptr));
    }

    void appendPointer(const void* pointer) {
        char digits[kLongestNumber];
        std::snprintf(digits, sizeof digits, "%p", pointer);
        appendText(digits);
    }

    std::array<char, 4096> buffer_{};
    std::size_t length_ = 0;
};

}  // namespace

void DebugMessage(const char* label, std::initializer_list<TraceValue> values) noexcept {
    TraceLine line;
    line.appendText("XRV Debug: ");
    line.appendText(label);
    const char* separator = " ";
    for (const TraceValue& value : values) {
        line.appendText(separator);
        line.append(value);
        separator = ", ";
    }
    platform::debugOutput(line.text());
}

}  // namespace qlx::plugin
