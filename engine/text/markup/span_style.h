#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/glyph_container.h"
#include "engine/text/font/font_driver.h"

namespace qlx {

/// The style of the characters that follow in a block. Lengths are pixels within `kMaxCoord`.
struct SpanStyle {
    std::string fontName;
    int fontIndex = 0;
    FontSize fontSize;
    FontFacePtr face;  ///< Looked up for the next character whenever it is null.
    Color color = kDrawingColor;
    Color bgColor = kTransparent;
    int underline = 0;
    uint32_t antiAlias = 0;
    int pendingAdvance = 0;
    int pendingAdvanceTo = 0;
    int xOffset = 0;
    int yOffset = 0;
};

/// The style of one block, and those that "font" has saved for "/font".
struct SpanStyleStack {
    SpanStyle current;
    std::vector<SpanStyle> saved;
};

/// Applies the UTF-8 text of a span tag.
void parseSpanAttributes(std::string_view tag, SpanStyleStack& styles);

}  // namespace qlx
