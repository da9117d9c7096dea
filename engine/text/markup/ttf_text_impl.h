#pragma once

#include <memory>

#include "engine/text/markup/glyph_run.h"
#include "engine/text/markup/text_node.h"

namespace qlx {

struct RunOptions {
    bool vertical = false;
    bool inkExtent = false;  ///< Measured by the pixels that it covers, if it is not broken.
};

/// A run of characters, or what remains of it after a line break. Each layout makes new glyph records, so neither the
/// run nor a text that was drawn already is changed by it.
class TTFTextImpl final : public TextNode {
public:
    TTFTextImpl(std::shared_ptr<const GlyphRun> run, size_t first, RunOptions options);

    bool layout(LayoutLimits limits) override;
    std::unique_ptr<TextNode> nextPiece() const override;
    void draw(DrawArea& area, int x, int y, Color color) const override;

private:
    bool hasNextPiece() const { return next_ < run_->records.size(); }
    /// Sets the metrics and returns how far the first baseline lies below the top.
    int measure(const std::vector<GlyphRecord>& records);

    std::shared_ptr<const GlyphRun> run_;
    size_t first_;
    size_t next_ = 0;  ///< Where the next piece starts.
    RunOptions options_;
    Ref<GlyphContainer> glyphs_;
};

}  // namespace qlx
