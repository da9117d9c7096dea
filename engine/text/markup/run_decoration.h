#pragma once

#include <span>

#include "engine/base/glyph_container.h"
#include "engine/text/markup/text_node.h"

// What is drawn behind and under the glyphs of a run. Neighbours that look alike are drawn as one.

namespace qlx {

struct PlacedRun {
    std::span<const GlyphRecord> records;
    TextMetrics metrics;
    int left = 0;
    int top = 0;
    bool vertical = false;
};

void drawBackgrounds(DrawArea& area, const PlacedRun& run);

/// `textColor` is for the records that have no colour of their own.
void drawUnderlines(DrawArea& area, const PlacedRun& run, Color textColor);

}  // namespace qlx
