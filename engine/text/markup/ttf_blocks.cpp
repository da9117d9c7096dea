#include "engine/text/markup/ttf_blocks.h"

#include <algorithm>
#include <cmath>

#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/base/turned_box.h"
#include "engine/text/markup/shown_part.h"

namespace qlx {
namespace {

/// A wider limit counts as none.
constexpr int kWidestWrap = 0x10000000;
/// Room around a turned block for the glyphs that stick out of its box.
constexpr int kOverhang = 5;
/// The most output lines of a block that are drawn whether the surface shows them or not. Of a block of more lines,
/// each line that lies wholly off the surface is passed by, so that a long text costs the lines that it shows; a
/// shorter one keeps every line in every format, as it always did.
constexpr int kMostLinesDrawnWhole = 64;

/// Calls `action` with the items of each output line.
template <typename Item, typename Action>
void forEachLine(std::span<Item> items, Action action) {
    for (auto start = items.begin(); start != items.end();) {
        const auto end =
            std::find_if(start, items.end(), [start](const Item& item) { return item.line != start->line; });
        action(std::span<Item>(start, end));
        start = end;
    }
}

/// The rows from the top of a line's highest item to the bottom of its lowest, and how far beyond them and beyond its
/// ends what the items draw may reach.
struct LineRows {
    int64_t top = INT64_MAX;
    int64_t bottom = INT64_MIN;
    int64_t reach = 0;
};

LineRows rowsOfLine(const auto& line) {
    LineRows rows;
    for (const auto& item : line) {
        rows.top = std::min<int64_t>(rows.top, item.y);
        rows.bottom = std::max(rows.bottom, int64_t{item.y} + item.node->metrics().height);
        rows.reach = std::max(rows.reach, item.node->reach());
    }
    return rows;
}

int widthOfLine(const auto& line) {
    int64_t width = 0;
    for (const auto& item : line) width += item.node->metrics().width;
    return clampCoord(width);
}

/// How far from its left end a line, or the box, is anchored.
int anchorX(int width, BlockAlignment halign) {
    if (halign == BlockAlignment::kCenter) return width / 2;
    return halign == BlockAlignment::kRight ? width : 0;
}

/// Whether anything of a line `width` wide that starts at `left`, with `rows` below `top`, may land in `clip`.
bool mayShowLine(int64_t left, int64_t width, int64_t top, LineRows rows, const ClipRect& clip) {
    if (rows.reach == TextNode::kUnknownReach) return true;
    const int64_t reach = rows.reach;
    return left + width + reach >= clip.left && left - reach <= clip.right && top + rows.bottom + reach >= clip.top &&
           top + rows.top - reach <= clip.bottom;
}

/// How far below its top lies the level that an item has in common with the others of its line.
int anchorY(const TextMetrics& item, BlockAlignment valign) {
    switch (valign) {
        case BlockAlignment::kTop: return 0;
        case BlockAlignment::kBottom: return item.height;
        case BlockAlignment::kCenter: return item.ascent / 2;
        case BlockAlignment::kAbsCenter: return item.height / 2;
        default: return item.ascent;
    }
}

/// How much of the spare height of a box stays above its content.
int roomAbove(int spareHeight, BlockAlignment valign) {
    if (valign == BlockAlignment::kCenter || valign == BlockAlignment::kAbsCenter) return spareHeight / 2;
    return valign == BlockAlignment::kBottom ? spareHeight : 0;
}

}  // namespace

void TTFBlocks::addItem(std::unique_ptr<TextNode> node, int sourceLine) {
    items_.push_back({std::move(node), sourceLine});
}

int TTFBlocks::lineHeight() const {
    return lines_.empty() ? metrics_.height : lines_.front().node->lineHeight();
}

bool TTFBlocks::layout(LayoutLimits limits) {
    const int maxWidth = attributes_.maxWidth > 0 ? attributes_.maxWidth : limits.maxWidth;
    const int maxLines = attributes_.truncate > 0 ? attributes_.truncate : limits.maxLines;
    lines_.clear();
    continuations_.clear();
    bool dropped = false;
    if (maxWidth < 1 || maxWidth > kWidestWrap) {
        keepSourceLines();
    } else {
        dropped = wrapLines(maxWidth, maxLines);
    }

    ContentExtent content;
    forEachLine(std::span(lines_), [&](std::span<LineItem> line) { placeLine(line, content); });
    fitBox(content);
    if (attributes_.angle != 0) measureTurnedBox();
    return dropped;
}

void TTFBlocks::keepSourceLines() {
    int x = 0;
    for (const SourceItem& item : items_) {
        if (!lines_.empty() && lines_.back().line != item.line) x = 0;
        item.node->layout({.startX = x});
        lines_.push_back({item.node.get(), item.line});
        x = clampCoord(x + item.node->metrics().width);
    }
}

bool TTFBlocks::wrapLines(int maxWidth, int maxLines) {
    int sourceLine = 0;
    int line = 0;
    int x = 0;
    const auto startLine = [&] {
        x = 0;
        return ++line <= maxLines;
    };
    const auto place = [&](TextNode& node) {
        const bool dropped = node.layout({x, maxWidth, maxLines - line + 1});
        const int width = node.metrics().width;
        if (x != 0 && x + width > maxWidth && !startLine()) return false;
        lines_.push_back({&node, line});
        x = clampCoord(x + width);
        return !dropped;
    };

    for (const SourceItem& item : items_) {
        if (item.line != sourceLine && !startLine()) return true;
        sourceLine = item.line;
        if (!place(*item.node)) return true;
        while (std::unique_ptr<TextNode> piece = lines_.back().node->nextPiece()) {
            continuations_.push_back(std::move(piece));
            if (!startLine() || !place(*continuations_.back())) return true;
        }
    }
    return false;
}

void TTFBlocks::placeLine(std::span<LineItem> line, ContentExtent& content) const {
    const int width = widthOfLine(line);
    int x = -anchorX(width, attributes_.halign);
    content.left = std::min(content.left, x);
    content.right = std::max(content.right, x + width);

    // All three count downwards from the level that the items have in common.
    int top = 0;
    int bottom = INT_MIN;
    int advance = INT_MIN;
    for (LineItem& item : line) {
        const TextMetrics& metrics = item.node->metrics();
        item.x = x;
        item.y = -anchorY(metrics, attributes_.valign);
        x = clampCoord(x + metrics.width);
        top = std::min(top, item.y);
        bottom = std::max(bottom, item.y + metrics.height);
        advance = std::max(advance, item.y + clampCoord(roundToInt(metrics.lineDistance * attributes_.lineSpacing)));
    }

    const int level = content.nextLineTop - top;
    for (LineItem& item : line) item.y += level;
    content.bottom = clampCoord(level + bottom);
    content.nextLineTop = clampCoord(level + advance);
    content.lastDescent = attributes_.valign == BlockAlignment::kBaseline ? clampCoord(bottom) : 0;
}

void TTFBlocks::fitBox(const ContentExtent& content) {
    const bool fixedWidth = attributes_.width > 0;
    const int width = fixedWidth ? attributes_.width : content.right - content.left;
    const int height = attributes_.height > 0 ? attributes_.height : content.bottom;
    const int shiftX = fixedWidth ? anchorX(width, attributes_.halign) : -content.left;
    const int shiftY = roomAbove(height - content.bottom, attributes_.valign);
    for (LineItem& item : lines_) {
        item.x += shiftX;
        item.y += shiftY;
    }

    const BlockMargins& margins = attributes_.margins;
    boxWidth_ = clampCoord(width + margins.left + margins.right);
    boxHeight_ = clampCoord(height + margins.top + margins.bottom);
    metrics_ = {.width = boxWidth_,
                .height = boxHeight_,
                .ascent = clampCoord(height - content.lastDescent),
                .descent = content.lastDescent,
                .lineDistance = content.nextLineTop};
}

void TTFBlocks::measureTurnedBox() {
    // Keeps the rounding error of a right angle from costing a pixel.
    constexpr double kTolerance = 0.1;
    const double cosine = std::cos(toRadians(attributes_.angle));
    const double sine = std::sin(toRadians(attributes_.angle));
    const auto extent = [=](int along, int across) {
        return clampCoord(ceilToInt(std::abs(along * cosine) + std::abs(across * sine) - kTolerance));
    };
    metrics_.width = extent(boxWidth_, boxHeight_);
    metrics_.height = metrics_.ascent = metrics_.lineDistance = extent(boxHeight_, boxWidth_);
    metrics_.descent = 0;
}

void TTFBlocks::draw(DrawArea& area, int x, int y, Color color) const {
    drawAligned(area, x, y, color, kTopLeft);
}

void TTFBlocks::drawAligned(DrawArea& area, int x, int y, Color color, int alignment) const {
    const int left = clampCoord(int64_t{x} - alignOffsetX(metrics_.width, alignment));
    const int top = clampCoord(int64_t{y} - alignOffsetY(metrics_.height, alignment));
    if (attributes_.angle == 0) {
        drawContent(area, left, top, color, alignment);
        return;
    }

    const int width = std::max(boxWidth_ + 2 * kOverhang, 1);
    const int height = std::max(boxHeight_ + 2 * kOverhang, 1);
    const double radians = toRadians(attributes_.angle);
    const double turnedOverhang = kOverhang * (std::abs(std::sin(radians)) + std::abs(std::cos(radians)));
    const double x0 = left - turnedOverhang;
    const double y0 = top - turnedOverhang;

    // Of a large block only the part that the surface can show is painted, so that it costs what it shows. The part
    // lands where it lies in the whole, but where the whole's place is rounded, as at a scale that does not take the
    // part's corner to a whole pixel and in a PDF, the part's own place rounds apart from it, by up to a pixel: so a
    // smaller block is painted whole.
    const TurnedBox turned(x0, y0, width, height, attributes_.angle);
    const ClipRect part = int64_t{width} * height > kMostPaintedWhole
                              ? shownPart(turned, area.getClipRect(), width, height)
                              : ClipRect{0, 0, width - 1, height - 1};
    if (part.right < part.left || part.bottom < part.top) return;
    const int partWidth = part.right - part.left + 1;
    const int partHeight = part.bottom - part.top + 1;
    const Ref<DrawArea> upright = area.createSubDrawArea(partWidth, partHeight);
    upright->renderOnDemand();
    drawContent(*upright, kOverhang - part.left, kOverhang - part.top, color, alignment);
    if (partWidth == width && partHeight == height) {
        upright->commitToParent(x0, y0, attributes_.angle);
        return;
    }
    double partX = 0;
    double partY = 0;
    turned.cornerOfPart(part.left, part.top, partWidth, partHeight, partX, partY);
    upright->commitToParent(partX, partY, attributes_.angle);
}

void TTFBlocks::drawContent(DrawArea& area, int x, int y, Color color, int alignment) const {
    const Color edgeColor = attributes_.effectiveEdgeColor();
    if (attributes_.bgColor != kTransparent || edgeColor != kTransparent) {
        area.rectWithEffect(x, y, x + boxWidth_ - 1, y + boxHeight_ - 1, attributes_.cornerRadii, edgeColor,
                            attributes_.bgColor, attributes_.raisedEffect);
    }

    const bool mirrored = attributes_.direction == TextDirection::kRightToLeft;
    const bool whole = lines_.empty() || lines_.back().line - lines_.front().line < kMostLinesDrawnWhole;
    const ClipRect clip = area.getClipRect();
    forEachLine(std::span(lines_), [&](std::span<const LineItem> line) {
        const int width = widthOfLine(line);
        const int left = x + attributes_.margins.left + alignOffsetX(boxWidth_ - width + 1, alignment);
        const int top = y + attributes_.margins.top;
        if (!whole && !mayShowLine(int64_t{left} + line.front().x, width, top, rowsOfLine(line), clip)) return;
        for (const LineItem& item : line) {
            const int offset = mirrored ? width + 2 * line.front().x - item.x - item.node->metrics().width : item.x;
            item.node->draw(area, clampCoord(left + offset), clampCoord(top + item.y), color);
        }
    });
}

}  // namespace qlx
