#include "engine/text/markup/run_decoration.h"

#include <optional>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// A horizontal stretch of one colour: a background, or an underline with `top` as its row.
struct Band {
    Color color = kTransparent;
    int left = 0;
    int right = 0;
    int top = 0;
    int height = 0;

    bool continues(const Band& previous) const {
        return color == previous.color && top == previous.top && height == previous.height &&
               left == previous.right + 1;
    }
};

int nearestPixel(double position) {
    return clampCoord(roundToInt(position));
}

/// The columns of a record. The pen of a vertical run does not move sideways, so there the glyph gives the width.
Band bandOf(const GlyphRecord& record, const PlacedRun& run, Color color) {
    const double end = run.vertical && record.glyph ? record.x + record.glyph->advanceX : record.advanceX;
    return {.color = color, .left = run.left + nearestPixel(record.x), .right = run.left + nearestPixel(end) - 1};
}

/// The row below the lowest that a glyph without descender covers.
int baselineOf(const GlyphRecord& record, const PlacedRun& run) {
    return run.top - nearestPixel(record.y);
}

/// `makeBand` gives a transparent band for a record that has none.
template <typename MakeBand, typename DrawBand>
void drawJoinedBands(const PlacedRun& run, MakeBand makeBand, DrawBand drawBand) {
    std::optional<Band> pending;
    for (const GlyphRecord& record : run.records) {
        const Band band = makeBand(record);
        if (band.color == kTransparent || band.right < band.left) continue;
        if (pending && band.continues(*pending)) {
            pending->right = band.right;
            continue;
        }
        if (pending) drawBand(*pending);
        pending = band;
    }
    if (pending) drawBand(*pending);
}

}  // namespace

void drawBackgrounds(DrawArea& area, const PlacedRun& run) {
    const auto makeBand = [&run](const GlyphRecord& record) {
        if (record.bgColor == kTransparent) return Band{};
        Band band = bandOf(record, run, record.bgColor);
        const int baseline = baselineOf(record, run);
        band.top = run.vertical ? baseline - record.ascent : run.top;
        band.height = baseline + run.metrics.descent - band.top;
        return band;
    };
    drawJoinedBands(run, makeBand, [&area](const Band& band) {
        area.rect(band.left, band.top, band.right, band.top + band.height - 1, band.color, band.color);
    });
}

void drawUnderlines(DrawArea& area, const PlacedRun& run, Color textColor) {
    const auto makeBand = [&run, textColor](const GlyphRecord& record) {
        if (record.underline <= 0) return Band{};
        Band band = bandOf(record, run, record.color == kDrawingColor ? textColor : record.color);
        const int baseline =
            run.vertical ? baselineOf(record, run) : run.top + run.metrics.height - run.metrics.descent;
        band.top = baseline + 1 + record.underline / 2;
        band.height = record.underline;
        return band;
    };
    drawJoinedBands(run, makeBand, [&area](const Band& band) {
        area.line(band.left, band.top, band.right, band.top, band.color, band.height);
    });
}

}  // namespace qlx
