#include "engine/text/markup/ttf_text_impl.h"

#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/text/markup/line_piece.h"
#include "engine/text/markup/run_decoration.h"

namespace qlx {
namespace {

/// How far beyond what a record covers by its pen, its glyph and its decorations the test of what shows looks, for the
/// rounding of a replay at another scale and the widening of a synthetic bold or italic glyph.
constexpr double kShowingSlack = 16;

/// The most records of a piece that are drawn whole, as testing each for whether it shows costs more than drawing it
/// where the clip leaves it out; and a short label that the clip cuts keeps every record in every format.
constexpr std::size_t kMostRecordsDrawnWhole = 32;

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

    void include(const PlacedLook& placed) {
        if (const FontGlyph* glyph = placed.look.glyph.get()) {
            const int64_t left = int64_t{glyph->left} + truncToInt(placed.x);
            const int64_t top = int64_t{glyph->top} + truncToInt(placed.y);
            x.include(left, left + glyph->pixelWidth());
            y.include(top - glyph->rows, top);
        } else if (placed.look.isSpacer()) {
            x.include(ceilToInt(placed.advanceX), floorToInt(placed.advanceX));
            y.include(ceilToInt(placed.advanceY), floorToInt(placed.advanceY));
        }
    }
};

/// A bound on how far beyond the box of its piece what a look draws may reach: by its offsets, its glyph, its
/// underline and the height of its line, as `TTFTextImpl::mayShow` looks.
int64_t reachOf(const GlyphRecord& look) {
    int64_t reach = std::abs(int64_t{look.xOffset}) + std::abs(int64_t{look.yOffset}) +
                    2 * std::abs(int64_t{look.underline}) + int64_t{look.ascent} + look.descent + look.gap +
                    ceilToInt(kShowingSlack);
    if (const FontGlyph* glyph = look.glyph.get()) {
        reach += std::abs(int64_t{glyph->left}) + std::abs(int64_t{glyph->top}) + glyph->pixelWidth() + glyph->rows +
                 ceilToInt(std::abs(glyph->advanceX));
    }
    return reach;
}

}  // namespace

TTFTextImpl::TTFTextImpl(std::shared_ptr<const GlyphRun> run, size_t first, RunOptions options)
    : run_(std::move(run)), first_(first), options_(options) {}

bool TTFTextImpl::layout(LayoutLimits limits) {
    piece_ = fitLinePiece(*run_, first_, limits, options_.vertical);
    reach_.reset();
    next_ = piece_.end;
    while (hasNextPiece() && isBreakOpportunity(run_->character(next_))) ++next_;
    baseline_ = measure();
    return piece_.dropped;
}

int TTFTextImpl::measure() {
    metrics_ = {};
    if (piece_.size() == 0) return 0;

    int ascent = 0;
    int descent = 0;
    int gap = 0;
    InkBounds ink;
    // Only a vertical run and one measured by its pixels use what its glyphs cover.
    const bool byInk = options_.vertical || (options_.inkExtent && !hasNextPiece());
    double end = 0;  // where the pen stands after the last record
    walkLinePiece(*run_, piece_, [&](const PlacedLook& placed) {
        ascent = std::max(ascent, placed.look.ascent);
        descent = std::max(descent, placed.look.descent);
        gap = std::max(gap, placed.look.gap);
        if (byInk) ink.include(placed);
        end = options_.vertical ? placed.advanceY : placed.advanceX;
    });

    if (options_.inkExtent && !hasNextPiece()) {
        metrics_.width = ink.x.length();
        metrics_.height = metrics_.ascent = metrics_.lineDistance = ink.y.length();
        return ink.y.high();
    }

    metrics_.descent = descent;
    if (options_.vertical) {
        metrics_.width = ink.x.length();
        metrics_.height = -clampCoord(roundToInt(end));
    } else {
        metrics_.width = clampCoord(roundToInt(end));
        metrics_.height = clampCoord(ascent + metrics_.descent);
    }
    metrics_.ascent = clampCoord(metrics_.height - metrics_.descent);
    metrics_.lineDistance = clampCoord(metrics_.ascent + gap);
    return ascent;
}

std::unique_ptr<TextNode> TTFTextImpl::nextPiece() const {
    if (!hasNextPiece()) return nullptr;
    return std::make_unique<TTFTextImpl>(run_, next_, RunOptions{.vertical = options_.vertical});
}

int64_t TTFTextImpl::reach() const {
    if (!reach_) {
        int64_t reach = 0;
        if (piece_.size() > 0) {
            walkLinePiece(*run_, piece_,
                          [&](const PlacedLook& placed) { reach = std::max(reach, reachOf(placed.look)); });
        }
        reach_ = reach;
    }
    return *reach_;
}

bool TTFTextImpl::mayShow(const GlyphRecord& record, int x, int y, const ClipRect& clip) const {
    // Rows count downwards from the top of the piece, where y counts upwards.
    double left = std::min(record.x, record.advanceX);
    double right = std::max(record.x, record.advanceX);
    double top = -std::max(record.y, record.advanceY);
    double bottom = -std::min(record.y, record.advanceY);
    if (const FontGlyph* glyph = record.glyph.get()) {
        const double glyphLeft = record.x + record.xOffset + glyph->left;
        const double glyphTop = -record.y - record.yOffset - glyph->top;
        left = std::min(left, glyphLeft);
        right = std::max({right, glyphLeft + glyph->pixelWidth(), record.x + glyph->advanceX});
        top = std::min(top, glyphTop);
        bottom = std::max(bottom, glyphTop + glyph->rows);
    }
    // Backgrounds and underlines reach across the piece from the baseline.
    const double across = options_.vertical ? metrics_.width : metrics_.height;
    const double reach = across + metrics_.descent + record.ascent + record.descent + record.gap +
                         2.0 * std::abs(double(record.underline)) + kShowingSlack;
    return x + right + reach >= clip.left && x + left - reach <= clip.right && y + bottom + reach >= clip.top &&
           y + top - reach <= clip.bottom;
}

void TTFTextImpl::draw(DrawArea& area, int x, int y, Color color) const {
    if (piece_.size() == 0) return;
    const Color textColor = area.getARGBColor(color);
    const ClipRect clip = area.getClipRect();
    const Ref<GlyphContainer> glyphs = makeRef<GlyphContainer>();
    const bool whole = piece_.size() <= kMostRecordsDrawnWhole;
    glyphs->records().reserve(std::min(piece_.size(), kMostRecordsDrawnWhole));
    placeLinePiece(*run_, piece_, [&](GlyphRecord& record) {
        record.y -= baseline_;
        if (whole || mayShow(record, x, y, clip)) glyphs->records().push_back(std::move(record));
    });
    if (glyphs->size() == 0) return;
    const PlacedRun placed{glyphs->records(), metrics_, x, y, options_.vertical};
    drawBackgrounds(area, placed);
    area.drawTextRecord(glyphs.get(), 0, glyphs->size(), x, y, textColor);
    drawUnderlines(area, placed, textColor);
}

}  // namespace qlx
