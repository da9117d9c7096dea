#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/font_face.h"
#include "engine/text/font/freetype_face.h"

namespace qlx {

struct GlyphRequest {
    FT_UInt glyphIndex = 0;
    uint32_t antiAlias = 0;  ///< A text anti-alias word.
    int syntheticStyle = 0;  ///< Style flags.
    int pixelSize = 0;
    int64_t maxBytes = 0;  ///< A bitmap that would be larger is left empty.
};

struct RenderedGlyph {
    FontGlyph glyph;
    bool tooLarge = false;  ///< The bitmap is empty for lack of room, and the outline kept in its place.
    double bytes = 0;       ///< The most that its bitmap takes.
};

/// Renders a glyph at the size that is set on the face. Its `face` and `advanceY` are left for the caller. Nothing
/// when FreeType cannot load it.
std::optional<RenderedGlyph> renderGlyph(FT_Face face, const GlyphRequest& request);

}  // namespace qlx
