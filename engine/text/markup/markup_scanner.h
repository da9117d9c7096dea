#pragma once

#include <string>
#include <string_view>

namespace qlx {

inline constexpr std::u16string_view kTagStart = u"<*";
/// Stands for the literal text "<*".
inline constexpr std::u16string_view kEscapedTagStart = u"<<*";

/// Removes the tag that `text` starts with and returns, in UTF-8, what stands inside it after any blanks. A tag that is
/// not closed takes the rest of the text.
std::string takeTag(std::u16string_view& text);

/// What ends a segment.
enum class SegmentEnd { kEndOfBlock, kLineBreak, kBlockStart, kImage };

/// Characters and span tags, up to the next thing that changes the structure of the text.
struct MarkupSegment {
    std::u16string_view text;
    SegmentEnd end = SegmentEnd::kEndOfBlock;
    std::string tag;  ///< The inside of the tag that ends it.
};

/// Removes the next segment, and what ends it, from `text`. An empty text ends one block after the other.
MarkupSegment scanMarkup(std::u16string_view& text);

}  // namespace qlx
