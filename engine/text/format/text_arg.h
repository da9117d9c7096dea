#pragma once

#include <string>
#include <string_view>

namespace qlx {

/// A borrowed text as a parameter. Unlike a plain string view it accepts a null pointer, which reads as empty.
class TextArg : public std::string_view {
public:
    constexpr TextArg() = default;
    constexpr TextArg(const char* text) : std::string_view(text ? text : "") {}
    constexpr TextArg(std::string_view text) : std::string_view(text) {}
    TextArg(const std::string& text) : std::string_view(text) {}
};

}  // namespace qlx
