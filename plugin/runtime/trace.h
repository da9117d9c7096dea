#pragma once

#include <atomic>
#include <concepts>
#include <initializer_list>

namespace qlx::plugin {

/// The shared property `Debugging`: switches the trace on. Host threads may call while another thread sets it.
inline std::atomic<bool> Debugging = false;

/// One value of a trace line.
struct TraceValue {
    enum class Kind { Text, Signed, Unsigned, Real, Pointer };

    TraceValue(const char* value) : kind(Kind::Text), pointer(value) {}
    TraceValue(const void* value) : kind(Kind::Pointer), pointer(value) {}
    TraceValue(double value) : kind(Kind::Real), real(value) {}
    TraceValue(std::signed_integral auto value) : kind(Kind::Signed), integer(value) {}
    TraceValue(std::unsigned_integral auto value) : kind(Kind::Unsigned), natural(value) {}

    Kind kind;
    union {
        const void* pointer;
        double real;
        long long integer;
        unsigned long long natural;
    };
};

/// Writes "XRV Debug: label value, value" to the system's debug output, cut at 4095 characters.
void DebugMessage(const char* label, std::initializer_list<TraceValue> values) noexcept;

/// A trace point: one test while the trace is off.
template <class... Values>
void DebugTrace(const char* label, Values... values) noexcept {
    if (Debugging) [[unlikely]]
        DebugMessage(label, {TraceValue(values)...});
}

}  // namespace qlx::plugin
