#pragma once

#include <vector>

#include "engine/text/markup/glyph_run.h"
#include "engine/text/markup/text_node.h"

namespace qlx {

/// The part of a run that goes on one line, in visual order.
struct LinePiece {
    std::vector<GlyphRecord> records;  ///< Placed, with the first baseline at y = 0.
    size_t end = 0;                    ///< The first record of the run that it does not hold.
    bool dropped = false;              ///< The run goes on, but may have no further line.
};

/// A blank, a tab or a typographic space.
constexpr bool isBreakOpportunity(char16_t character) {
    return character == u' ' || character == u'\t' || (character >= 0x2000 && character <= 0x200B);
}

/// Takes what fits from `first` on. It breaks before a space where it can; on the last line it ends in "..." instead.
/// The piece is empty when the first word should go to the next line. A vertical run is never broken.
LinePiece fitLinePiece(const GlyphRun& run, size_t first, LayoutLimits limits, bool vertical);

}  // namespace qlx
