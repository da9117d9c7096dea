#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qlx {

inline constexpr char16_t kReplacementCharacter = 0xFFFD;

constexpr bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

constexpr char32_t combineSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

/// Appends a code point as 1 to 4 bytes. Beyond U+10FFFF it appends U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);

/// Appends a code point as one unit or a surrogate pair. Beyond U+10FFFF it appends U+FFFD.
void appendUtf16(std::u16string& out, char32_t codePoint);

/// Encodes each unit on its own: a surrogate pair becomes two sequences of 3 bytes, which `utf8ToUtf16` reads back.
std::string utf16ToUtf8(std::u16string_view text);

/// Nothing when a sequence lacks a trailing byte. Overlong forms, surrogates and stray trailing bytes are accepted.
std::optional<std::u16string> utf8ToUtf16(std::string_view text);

/// Decodes a text of unknown encoding: as UTF-8, else by the locale, else as Latin-1.
std::u16string multiByteToWide(std::string_view text);

/// Base64 with the standard alphabet and padding.
std::string base64Encode(std::string_view bytes);

}  // namespace qlx
