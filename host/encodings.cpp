/*
 * Turns the bytes of a string into UTF-8 according to the encoding that it carries. One decoder
 * serves the encodings of one byte per character, with a table for the upper half, and another
 * serves UTF-16 and UTF-32. Both append one code point at a time through appendUtf8, and no state
 * outlasts a call.
 */
#include "host/heap.h"

namespace standin {
namespace {

// The upper halves of two code pages, as far as they differ from ISO Latin-1.
constexpr std::u32string_view kWindowsLatin1From0x80 = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr std::u32string_view kMacRomanFrom0x80 =
    U"ÄÅÇÉÑÖÜáàâäãåçéèêëíìîïñóòôöõúùûü†°¢£§•¶ß®©™´¨≠ÆØ∞±≤≥¥µ∂∑∏π∫ªºΩæø"
    U"¿¡¬√ƒ≈∆«»…\u00A0ÀÃÕŒœ–—“”‘’÷◊ÿŸ⁄€‹›ﬁﬂ‡·‚„‰ÂÊÁËÈÍÎÏÌÓÔ\uF8FFÒÚÛÙıˆ˜¯˘˙˚¸˝˛ˇ";
// A byte finds its character at its value minus 0x80, so one missing character would shift all
// that follow.
static_assert(kWindowsLatin1From0x80.size() == 32 && kMacRomanFrom0x80.size() == 128);

void appendUtf8(std::string& text, char32_t c) {
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // U+20AC has two trailing bytes: 0xE0 | 0x2 gives 0xE2, then come 0x82 and 0xAC.
    text += static_cast<char>(kLeadBits[trailing] | c >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
}

std::string fromCodePage(std::string_view bytes, std::u32string_view from0x80) {
    std::string text;
    for (const unsigned char byte : bytes) {
        // A byte beyond the table is its own code point, so an empty table decodes ISO Latin-1.
        appendUtf8(text, byte >= 0x80 && byte - 0x80u < from0x80.size() ? from0x80[byte - 0x80] : byte);
    }
    return text;
}

/// UTF-16 or UTF-32, low byte first.
std::string fromWide(std::string_view bytes, std::size_t unitSize) {
    std::string text;
    char32_t highSurrogate = 0;
    // Bytes at the end that do not fill a unit are dropped.
    for (; bytes.size() >= unitSize; bytes.remove_prefix(unitSize)) {
        char32_t unit = 0;
        for (std::size_t i = unitSize; i > 0; --i) unit = unit << 8 | static_cast<unsigned char>(bytes[i - 1]);
        if (unit >= 0xD800 && unit < 0xDC00) {
            highSurrogate = unit;
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            // 0xD83D and then 0xDE00 give 0x10000 + 0xF600, which is U+1F600.
            appendUtf8(text, 0x10000 + ((highSurrogate & 0x3FF) << 10 | (unit & 0x3FF)));
        } else {
            appendUtf8(text, unit);
        }
    }
    return text;
}

}  // namespace

std::optional<std::string> toUtf8(const StringCell& string) {
    switch (string.encoding) {
        case kUtf8:
        case kAscii: return string.bytes;
        case kIsoLatin1: return fromCodePage(string.bytes, {});
        case kWindowsLatin1: return fromCodePage(string.bytes, kWindowsLatin1From0x80);
        case kMacRoman: return fromCodePage(string.bytes, kMacRomanFrom0x80);
        case kUtf16: return fromWide(string.bytes, 2);
        case kUtf32: return fromWide(string.bytes, 4);
        // No value, as opposed to an empty string, means that the encoding has no decoder here.
        default: return std::nullopt;
    }
}

}  // namespace standin
