/*
 * Cuts a mark-up text into segments at whatever changes its structure. scanMarkup consumes the
 * caller's view from the front and has takeTag remove each tag; one that matches no structural
 * keyword counts as a span tag and stays in the segment's characters.
 */
#include "engine/text/markup/markup_scanner.h"

#include <optional>

#include "engine/base/ascii.h"
#include "engine/base/encoding.h"

namespace qlx {
namespace {

constexpr std::u16string_view kTagEnd = u"*>";

bool startsWithKeyword(std::string_view tag, std::string_view keyword, std::string_view followers) {
    if (!startsWithIgnoringCase(tag, keyword)) return false;
    // The character after the keyword decides, so "break" is not taken for "br".
    return tag.size() == keyword.size() || followers.find(tag[keyword.size()]) != followers.npos;
}

/// Nothing for a span tag.
std::optional<SegmentEnd> classifyTag(std::string_view tag) {
    constexpr std::string_view kAfterKeyword = " \t*,=";
    // Thus "/" and "/block" end a block, while "/font" remains a span tag.
    if (startsWithKeyword(tag, "/", "b \t*")) return SegmentEnd::kEndOfBlock;
    if (startsWithKeyword(tag, "br", kAfterKeyword)) return SegmentEnd::kLineBreak;
    if (startsWithKeyword(tag, "block", kAfterKeyword)) return SegmentEnd::kBlockStart;
    if (startsWithKeyword(tag, "img", kAfterKeyword)) return SegmentEnd::kImage;
    return std::nullopt;
}

}  // namespace

std::string takeTag(std::u16string_view& text) {
    text.remove_prefix(kTagStart.size());
    const std::u16string_view inside = text.substr(0, text.find(kTagEnd));
    // Without a closing "*>" the sum would exceed what is left, so it is limited to that.
    text.remove_prefix(std::min(inside.size() + kTagEnd.size(), text.size()));
    return utf16ToUtf8(inside.substr(std::min(inside.find_first_not_of(u" \t"), inside.size())));
}

MarkupSegment scanMarkup(std::u16string_view& text) {
    const std::u16string_view whole = text;
    while (!text.empty()) {
        const std::u16string_view before = whole.substr(0, whole.size() - text.size());
        if (text.front() == u'\n') {
            text.remove_prefix(1);
            return {before, SegmentEnd::kLineBreak};
        }
        if (text.starts_with(kTagStart)) {
            std::string tag = takeTag(text);
            if (const std::optional<SegmentEnd> end = classifyTag(tag)) return {before, *end, std::move(tag)};
        } else {
            // An escape is skipped whole, or its last two characters would be taken for the start
            // of a tag in the next round.
            text.remove_prefix(text.starts_with(kEscapedTagStart) ? kEscapedTagStart.size() : 1);
        }
    }
    return {whole, SegmentEnd::kEndOfBlock};
}

}  // namespace qlx
