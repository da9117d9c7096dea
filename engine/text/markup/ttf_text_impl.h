#pragma once

#include <memory>
#include <optional>

#include "engine/base/draw_types.h"

#include "engine/text/markup/glyph_run.h"
#include "engine/text/markup/line_piece.h"
#include "engine/text/markup/text_node.h"

namespace qlx {

struct RunOptions {
    bool vertical = false;
    bool inkExtent = false;  ///< Measured by the pixels that it covers, if it is not broken.
};

/// A run of characters, or what remains of it after a line break. It keeps which records it shows, and makes them each
/// time that it is drawn, only for the part that the surface can show: so a text costs what is drawn of it, and
/// neither the run nor a text that was drawn already is changed by a later layout.
class TTFTextImpl final : public TextNode {
public:
    TTFTextImpl(std::shared_ptr<const GlyphRun> run, size_t first, RunOptions options);

    bool layout(LayoutLimits limits) override;
    std::unique_ptr<TextNode> nextPiece() const override;
    void draw(DrawArea& area, int x, int y, Color color) const override;
    /// Walks the piece's looks once a layout: only the lines of a long text ask.
    int64_t reach() const override;

private:
    bool hasNextPiece() const { return next_ < run_->size(); }
    /// Sets the metrics and returns how far the first baseline lies below the top.
    int measure();
    /// Whether anything of a record that the piece shows with its top-left corner at (x, y) may land in `clip`.
    bool mayShow(const GlyphRecord& record, int x, int y, const ClipRect& clip) const;

    std::shared_ptr<const GlyphRun> run_;
    size_t first_;
    size_t next_ = 0;  ///< Where the next piece starts.
    RunOptions options_;
    LinePiece piece_;
    int baseline_ = 0;                      ///< How far the first baseline lies below the top.
    mutable std::optional<int64_t> reach_;  ///< Once asked for.
};

}  // namespace qlx
