#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "host/value.h"
#include "plugin/runtime/errors.h"

namespace qlx::test {

/// The host exceptions that the plugin's members raise.
inline constexpr std::array<std::string_view, 6> kDocumentedExceptions = {
    "NilObjectException", "OutOfBoundsException",          "OutOfMemoryException",
    "RuntimeException",   "UnsupportedOperationException", "QlpNotInitialzedExceptionXRV"};

/// Whether the text of a C++ exception is the standard library's: one that a name of its own starts
/// ("vector::_M_range_check", "std::bad_alloc") or one of its plain texts.
inline bool isStandardLibraryText(std::string_view what) {
    const std::size_t word = what.find_first_not_of("abcdefghijklmnopqrstuvwxyz_");
    if (word != std::string_view::npos && word > 0 && what.substr(word).starts_with("::")) return true;
    constexpr std::array<std::string_view, 9> kPlainTexts = {"bad optional access",
                                                             "bad variant access",
                                                             "bad_function_call",
                                                             "cannot create std::",
                                                             "stoi",
                                                             "stol",
                                                             "stoul",
                                                             "stof",
                                                             "stod"};
    return std::ranges::any_of(kPlainTexts, [what](std::string_view text) { return what.starts_with(text); });
}

/// Whether a message is the text of a translated C++ exception with no more than what the standard library said.
inline bool isBareTranslation(std::string_view message, std::string_view translation) {
    if (!message.starts_with(translation)) return false;
    const std::string_view rest = message.substr(translation.size());
    return rest == "." || (rest.starts_with(": ") && isStandardLibraryText(rest.substr(2)));
}

/// What the sizes of a host program ask of memory: little, where they stay small, so that memory that runs out tells
/// of a size that the plugin made up; or more than there may be, where they reach the limits of 32 bits.
enum class MemoryAsked { Little, Unbounded };

/// Whether a host exception tells of a fault that the plugin did not foresee: a class that its members do not raise,
/// an error number, or a C++ exception that only the standard library can have thrown. The plugin throws no range,
/// overflow or underflow error itself, and its own refusals say what was asked: a C++ exception without a text, or
/// with only what the standard library said (an index past an end, an empty optional), is none of them. Memory that
/// runs out is foreseen only where a program asks for more than there may be.
inline bool isUnforeseen(const standin::HostException& exception, MemoryAsked asked) {
    if (std::ranges::find(kDocumentedExceptions, exception.className) == kDocumentedExceptions.end() ||
        exception.errorNumber != 0 || exception.message == plugin::kUnnamedExceptionText) {
        return true;
    }
    const std::string_view message = exception.message;
    for (const std::string_view error :
         {plugin::kRangeErrorText, plugin::kOverflowErrorText, plugin::kUnderflowErrorText}) {
        if (message.starts_with(error)) return true;
    }
    if (message.starts_with(plugin::kBadAllocText)) {
        return asked == MemoryAsked::Little && isBareTranslation(message, plugin::kBadAllocText);
    }
    return isBareTranslation(message, plugin::kOtherExceptionText);
}

}  // namespace qlx::test
