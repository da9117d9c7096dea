/*
 * Text is converted between UTF-8, UTF-16 and the locale's encoding, and bytes are written as
 * base64. Both decoders produce code points and leave the splitting into UTF-16 units to
 * `appendUtf16`. `multiByteToWide` chains them, from UTF-8 through the locale to a plain byte
 * copy, so it always returns a result.
 */
#include "engine/base/encoding.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cwchar>

namespace qlx {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

int trailingByteCount(unsigned char lead) {
    // The leading one bits count the whole sequence, so 0xC3 with two of them has one trailing
    // byte. ASCII would give -1 and is raised to 0.
    return std::clamp(std::countl_one(lead) - 1, 0, 5);
}

std::optional<std::u16string> decodeByLocale(std::string_view text) {
    std::u16string out;
    std::mbstate_t state{};
    while (!text.empty()) {
        wchar_t character = 0;
        const std::size_t length = std::mbrtowc(&character, text.data(), text.size(), &state);
        // `mbrtowc` reports errors and incomplete input as huge values, which exceed the remaining
        // size. A length of 0 means a null character and would leave the loop stuck.
        if (length == 0 || length > text.size()) return std::nullopt;
        appendUtf16(out, static_cast<char32_t>(character));
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint > kLastCodePoint) codePoint = kReplacementCharacter;
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    int trailing = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // The lead byte takes the top bits and each trailing byte six more: U+00E9 becomes 0xC3 0xA9.
    out += static_cast<char>(kLeadBits[trailing] | codePoint >> (6 * trailing));
    while (trailing-- > 0) out += static_cast<char>(0x80 | (codePoint >> (6 * trailing) & 0x3F));
}

void appendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint > kLastCodePoint) {
        out += kReplacementCharacter;
    } else if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
    } else {
        out += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
        // 0x10000 has no low ten bits, so only the high half needs the subtraction: U+1F600 gives
        // 0xD83D 0xDE00.
        out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char16_t unit : text) appendUtf8(out, unit);
    return out;
}

std::optional<std::u16string> utf8ToUtf16(std::string_view text) {
    // What the marker bits of a sequence add up to, by its number of trailing bytes.
    constexpr std::uint32_t kMarkerBits[] = {0, 0x3080, 0xE2080, 0x3C82080, 0xFA082080, 0x82082080};
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int trailing = trailingByteCount(lead);
        std::uint32_t value = lead;
        for (int k = 0; k < trailing; ++k) {
            if (i == text.size() || (text[i] & 0xC0) != 0x80) return std::nullopt;
            value = value * 64 + static_cast<unsigned char>(text[i++]);
        }
        // Marker bits are summed along with the payload and removed once here: 0xC3 0xA9 adds up
        // to 0x3169, less 0x3080 is 0xE9. For the longest sequences, sum and constant both wrap
        // modulo 2^32, so the difference still holds.
        appendUtf16(out, value - kMarkerBits[trailing]);
    }
    return out;
}

std::u16string multiByteToWide(std::string_view text) {
    if (auto decoded = utf8ToUtf16(text)) return std::move(*decoded);
    if (auto decoded = decodeByLocale(text)) return std::move(*decoded);
    std::u16string out;
    // Without the unsigned cast, bytes from 0x80 up could be sign-extended into the 0xFF80 range.
    for (const char byte : text) out += static_cast<unsigned char>(byte);
    return out;
}

std::string base64Encode(std::string_view bytes) {
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0);
        // A group of `count` bytes yields `count` + 1 characters and is padded to four, so the
        // single byte "A" becomes "QQ==".
        for (std::size_t k = 0; k < 4; ++k) out += k <= count ? kAlphabet[group >> (18 - 6 * k) & 63] : '=';
    }
    return out;
}

}  // namespace qlx
