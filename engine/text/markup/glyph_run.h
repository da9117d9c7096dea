#pragma once

#include <string_view>
#include <vector>

#include "engine/base/glyph_container.h"
#include "engine/text/markup/bidi.h"
#include "engine/text/markup/span_style.h"

namespace qlx {

class DrawArea;

/// The characters of one segment in logical order, mirrored and shaped but not yet placed.
struct GlyphRun {
    std::vector<GlyphRecord> records;
    std::vector<BidiLevel> levels;  ///< One for each record; none in a run without right-to-left characters.
};

/// Reads the characters and span tags of a segment; the tags stay in force in `styles`. The owner's font table resolves
/// font names. Needs the font lock.
GlyphRun buildGlyphRun(std::u16string_view segment, SpanStyleStack& styles, TextDirection direction,
                       const DrawArea& owner);

}  // namespace qlx
