/*
 * Builds the node tree of a mark-up text by recursive descent. readMarkup settles the angle,
 * layout mode and first style, then starts a reader at depth 0. The reader takes one segment after
 * the other from scanMarkup, makes a run of its characters and then acts on what ended it. A
 * nested block is read by a recursive call that consumes the same `text_`, so the outer block goes
 * on right behind the inner one's end.
 */
#include "engine/text/markup/markup_reader.h"

#include <cmath>

#include "engine/base/arrays.h"
#include "engine/base/limits.h"
#include "engine/base/text_anti_alias.h"
#include "engine/text/markup/markup_scanner.h"
#include "engine/text/markup/ttf_image.h"
#include "engine/text/markup/ttf_text_impl.h"

namespace qlx {
namespace {

constexpr double kRightAngle = 90;

/// Slanted text is placed by its ink, or its corners would stand off from what it labels.
int effectiveLayoutMode(int layoutMode, double angle) {
    constexpr double kTolerance = 0.1;
    // The remainder treats all right angles alike: 135 leaves 45 and is slanted, while 90.05
    // leaves 0.05 and 179.95 leaves 89.95, both within the tolerance.
    const double slant = std::fmod(angle, kRightAngle);
    const bool slanted = slant > kTolerance && slant < kRightAngle - kTolerance;
    return layoutMode == kLayoutByFont && slanted ? kLayoutLastByInk : layoutMode;
}

/// Colour fringes belong to the subpixels of upright text, and would only be colour in any other.
uint32_t effectiveAntiAlias(uint32_t word, double angle, int layoutMode) {
    if (word == kAutoAntiAlias && std::fmod(angle, kRightAngle) != 0) return kAntiAlias;
    const bool byInk = layoutMode == kLayoutLastByInk || layoutMode == kLayoutAllByInk;
    // Stricter than the automatic case: at 90 degrees the automatic word passes unchanged, but
    // colour asked for explicitly is already given up.
    if (word == kClearTypeColor && (angle != 0 || byInk)) return kClearTypeMono;
    return word;
}

class MarkupReader {
public:
    MarkupReader(DrawArea& owner, std::u16string_view text, bool vertical, int layoutMode)
        : owner_(owner), text_(text), vertical_(vertical), layoutMode_(layoutMode) {}

    /// Reads up to the end of the block. The whole text has the depth 0.
    std::unique_ptr<TTFBlocks> readBlock(BlockAttributes attributes, SpanStyle style, int depth) {
        // Only the current style is handed in and the saved ones start empty, so a "/font" inside
        // a block cannot restore what an outer block has saved.
        OpenBlock open{std::make_unique<TTFBlocks>(std::move(attributes)), {std::move(style)}, depth};
        while (readSegment(open)) {
        }
        return std::move(open.block);
    }

private:
    // The state of one block while it is read; each level of the recursion has its own.
    struct OpenBlock {
        std::unique_ptr<TTFBlocks> block;
        SpanStyleStack styles;
        int depth = 0;
        int line = 1;
        bool lineIsEmpty = true;
        int mergedBlocks = 0;  ///< Open blocks that were too deep to be made.

        void add(std::unique_ptr<TextNode> node) {
            block->addItem(std::move(node), line);
            lineIsEmpty = false;
        }
    };

    /// False when the segment has ended the block.
    bool readSegment(OpenBlock& open) {
        const MarkupSegment segment = scanMarkup(text_);
        // Settled before closeBlock lowers `mergedBlocks`, or the end of the last merged block
        // would end this one as well.
        const bool endsBlock = segment.end == SegmentEnd::kEndOfBlock && open.mergedBlocks == 0;
        if (!segment.text.empty()) addRun(open, segment.text, endsBlock && open.depth == 0);
        switch (segment.end) {
            case SegmentEnd::kBlockStart: addBlock(open, segment.tag); break;
            case SegmentEnd::kImage: open.add(makeTTFImage(owner_, parseBlockAttributes(segment.tag))); break;
            case SegmentEnd::kLineBreak: endLine(open); break;
            case SegmentEnd::kEndOfBlock: closeBlock(open); break;
        }
        // Blocks left open at the end of the text still finish: scanMarkup then reports one end
        // after the other, which first counts down `mergedBlocks` and then ends each level.
        return !endsBlock;
    }

    void addRun(OpenBlock& open, std::u16string_view text, bool endsText) {
        // In the mode kLayoutLastByInk a run before a line break, an image or a nested block keeps
        // the extent of its font.
        const bool inkExtent = layoutMode_ == kLayoutAllByInk || (layoutMode_ == kLayoutLastByInk && endsText);
        const TextDirection direction = open.block->attributes().direction;
        auto run = std::make_shared<const GlyphRun>(buildGlyphRun(text, open.styles, direction, owner_, looks_));
        open.add(std::make_unique<TTFTextImpl>(std::move(run), 0, RunOptions{vertical_, inkExtent}));
    }

    void addBlock(OpenBlock& open, std::string_view tag) {
        // Bounds the recursion, which takes one readBlock call for each level.
        if (open.depth < kMaxMarkupDepth) {
            open.add(readBlock(parseBlockAttributes(tag), open.styles.current, open.depth + 1));
        } else {
            // The block's content joins this one, and the count keeps its end tag from closing
            // this one too early.
            ++open.mergedBlocks;
        }
    }

    void closeBlock(OpenBlock& open) {
        if (open.mergedBlocks > 0) {
            --open.mergedBlocks;
        } else {
            // Ends the last line too, so "a\n" becomes two lines: "a", and a second one that holds
            // only a blank.
            endLine(open);
        }
    }

    /// An empty line gets a blank, and with it the height of its font.
    void endLine(OpenBlock& open) {
        if (open.lineIsEmpty) addRun(open, u" ", false);
        ++open.line;
        open.lineIsEmpty = true;
    }

    DrawArea& owner_;
    // What is still unread, shared by all levels; the characters belong to the caller and must
    // outlive the reader.
    std::u16string_view text_;
    std::shared_ptr<GlyphLooks> looks_ = std::make_shared<GlyphLooks>();
    bool vertical_;
    int layoutMode_;
};

}  // namespace

std::unique_ptr<TTFBlocks> readMarkup(DrawArea& owner, std::u16string_view text, const TextRequest& request) {
    BlockAttributes attributes;
    attributes.setAngle(request.angle);
    const int layoutMode = effectiveLayoutMode(request.layoutMode, attributes.angle);
    // `face` is not set here, so it is looked up for the first character.
    SpanStyle style{.fontName = orEmpty(request.fontName),
                    .fontIndex = request.fontIndex,
                    .fontSize = {limitFontSize(request.fontHeight), limitFontSize(request.fontWidth)},
                    .antiAlias = effectiveAntiAlias(request.antiAliasMode, attributes.angle, layoutMode)};
    return MarkupReader(owner, text, request.vertical, layoutMode)
        .readBlock(std::move(attributes), std::move(style), 0);
}

}  // namespace qlx
