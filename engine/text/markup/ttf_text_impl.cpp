#include "engine/text/markup/ttf_text_impl.h"

#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/text/markup/line_piece.h"
#include "engine/text/markup/run_decoration.h"

namespace qlx {
namespace {

using Records = std::vector<GlyphRecord>;

/// The range that something covers along one axis. Both ends are 0 until it covers anything.
class Extent {
public:
    void include(int64_t low, int64_t high) {
        low_ = empty_ ? low : std::min(low_, low);
        high_ = empty_ ? high : std::max(high_, high);
        empty_ = false;
    }

    int high() const { return clampCoord(high_); }
    int length() const { return clampCoord(std::max<int64_t>(high_ - low_, 0)); }

private:
    int64_t low_ = 0;
    int64_t high_ = 0;
    bool empty_ = true;
};

struct InkBounds {
    Extent x;
    Extent y;  ///< Upwards.

    explicit InkBounds(const Records& records) {
        for (const GlyphRecord& record : records) {
            if (const FontGlyph* glyph = record.glyph.get()) {
                const int64_t left = int64_t{glyph->left} + truncToInt(record.x);
                const int64_t top = int64_t{glyph->top} + truncToInt(record.y);
                x.include(left, left + glyph->pixelWidth());
                y.include(top - glyph->rows, top);
            } else if (record.isSpacer()) {
                x.include(ceilToInt(record.advanceX), floorToInt(record.advanceX));
                y.include(ceilToInt(record.advanceY), floorToInt(record.advanceY));
            }
        }
    }
};

int largest(const Records& records, int GlyphRecord::*field) {
    int result = 0;
    for (const GlyphRecord& record : records) result = std::max(result, record.*field);
    return result;
}

}  // namespace

TTFTextImpl::TTFTextImpl(std::shared_ptr<const GlyphRun> run, size_t first, RunOptions options)
    : run_(std::move(run)), first_(first), options_(options) {}

bool TTFTextImpl::layout(LayoutLimits limits) {
    LinePiece piece = fitLinePiece(*run_, first_, limits, options_.vertical);
    next_ = piece.end;
    while (hasNextPiece() && isBreakOpportunity(run_->records[next_].character)) ++next_;

    const int baseline = measure(piece.records);
    for (GlyphRecord& record : piece.records) record.y -= baseline;
    glyphs_ = makeRef<GlyphContainer>();
    glyphs_->records() = std::move(piece.records);
    return piece.dropped;
}

int TTFTextImpl::measure(const std::vector<GlyphRecord>& records) {
    metrics_ = {};
    if (records.empty()) return 0;

    if (options_.inkExtent && !hasNextPiece()) {
        const InkBounds ink(records);
        metrics_.width = ink.x.length();
        metrics_.height = metrics_.ascent = metrics_.lineDistance = ink.y.length();
        return ink.y.high();
    }

    const int ascent = largest(records, &GlyphRecord::ascent);
    metrics_.descent = largest(records, &GlyphRecord::descent);
    if (options_.vertical) {
        metrics_.width = InkBounds(records).x.length();
        metrics_.height = -clampCoord(roundToInt(records.back().advanceY));
    } else {
        metrics_.width = clampCoord(roundToInt(records.back().advanceX));
        metrics_.height = clampCoord(ascent + metrics_.descent);
    }
    metrics_.ascent = clampCoord(metrics_.height - metrics_.descent);
    metrics_.lineDistance = clampCoord(metrics_.ascent + largest(records, &GlyphRecord::gap));
    return ascent;
}

std::unique_ptr<TextNode> TTFTextImpl::nextPiece() const {
    if (!hasNextPiece()) return nullptr;
    return std::make_unique<TTFTextImpl>(run_, next_, RunOptions{.vertical = options_.vertical});
}

void TTFTextImpl::draw(DrawArea& area, int x, int y, Color color) const {
    if (!glyphs_ || glyphs_->size() == 0) return;
    const Color textColor = area.getARGBColor(color);
    const PlacedRun placed{glyphs_->records(), metrics_, x, y, options_.vertical};
    drawBackgrounds(area, placed);
    area.drawTextRecord(glyphs_.get(), 0, glyphs_->size(), x, y, textColor);
    drawUnderlines(area, placed, textColor);
}

}  // namespace qlx
