#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/text/markup/block_attributes.h"
#include "engine/text/markup/text_node.h"

namespace qlx {

/// A block of mark-up, or the whole text: lines of runs, pictures and further blocks, in a box that may be turned.
class TTFBlocks final : public TextNode {
public:
    explicit TTFBlocks(BlockAttributes attributes) : attributes_(std::move(attributes)) {}

    const BlockAttributes& attributes() const { return attributes_; }
    /// `sourceLine` counts from 1 and never decreases.
    void addItem(std::unique_ptr<TextNode> node, int sourceLine);

    int lineHeight() const override;
    /// The width before the block is turned.
    int uprightWidth() const { return boxWidth_; }
    bool layout(LayoutLimits limits) override;
    void draw(DrawArea& area, int x, int y, Color color) const override;
    /// Draws with the point that `alignment` names at (x, y), and each line aligned likewise within the box.
    void drawAligned(DrawArea& area, int x, int y, Color color, int alignment) const;

private:
    struct SourceItem {
        std::unique_ptr<TextNode> node;
        int line = 0;
    };

    /// A node on an output line, with its top-left corner inside the margins.
    struct LineItem {
        const TextNode* node = nullptr;
        int line = 0;
        int x = 0;
        int y = 0;
    };

    /// How far the lines that were placed so far reach.
    struct ContentExtent {
        int left = 0;
        int right = 0;
        int bottom = 0;
        int nextLineTop = 0;
        int lastDescent = 0;
    };

    void keepSourceLines();
    bool wrapLines(int maxWidth, int maxLines);
    void placeLine(std::span<LineItem> line, ContentExtent& content) const;
    void fitBox(const ContentExtent& content);
    void measureTurnedBox();

    void drawContent(DrawArea& area, int x, int y, Color color, int alignment) const;

    BlockAttributes attributes_;
    std::vector<SourceItem> items_;
    std::vector<std::unique_ptr<TextNode>> continuations_;  ///< The pieces of runs after their first.
    std::vector<LineItem> lines_;
    int boxWidth_ = 0;  ///< With the margins, before turning.
    int boxHeight_ = 0;
};

}  // namespace qlx
