// Cuts laid-out text into the runs that both vector formats write as one string.

#include <algorithm>

#include "engine/base/glyph_container.h"
#include "engine/base/numeric.h"
#include "engine/vector/vector_writer.h"

namespace qlx {
namespace {

/// What the glyphs of one run have in common.
struct RunStyle {
    Color color = kTransparent;
    const FontFace* face = nullptr;
    int xOffset = 0;
    // The record's yOffset and y added together, so two glyphs with different parts but an equal
    // sum can share a run.
    double baseline = 0;

    bool operator==(const RunStyle&) const = default;
};

bool isPlaceholder(const GlyphRecord& record) {
    return !record.glyph && (record.character == 0 || record.isSpacer());
}

bool hasGlyph(const GlyphRecord& record) {
    return record.glyph != nullptr;
}

}  // namespace

// Compares each record with the style of the current run and writes that run out when the style
// changes. The range excludes end.
void VectorWriter::text(const GlyphContainer& glyphs, int first, int end, int x, int y, Color color) {
    RunStyle run;
    int runStart = first;
    const auto endRun = [&](int runEnd) {
        // This also skips the empty run that exists before the first record, whose default colour
        // is transparent.
        if (run.color == kTransparent) return;
        const auto records = std::span(glyphs.records()).subspan(runStart, runEnd - runStart);
        if (std::ranges::none_of(records, hasGlyph)) return;
        const GlyphRecord& start = records.front();
        // Glyph offsets grow upwards and canvas y grows downwards, hence the subtraction.
        writeTextRun({records, run.face, satAdd(x, roundToInt(start.xOffset + start.x)),
                      satSub(y, roundToInt(start.yOffset + start.y)), run.color});
    };
    for (int i = first; i < end; ++i) {
        const GlyphRecord& record = glyphs.record(i);
        // A record without a glyph borrows the face of the current run, so that a missing face
        // alone does not split the text.
        RunStyle style{record.color == kDrawingColor ? color : record.color,
                       record.glyph ? record.glyph->face : run.face, record.xOffset, record.yOffset + record.y};
        if (isPlaceholder(record)) style.color = kTransparent;
        if (style == run) continue;
        endRun(i);
        run = style;
        runStart = i;
    }
    endRun(end);
}

}  // namespace qlx
