#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/base/color.h"
#include "engine/base/limits.h"

namespace qlx {

class DrawArea;

/// In pixels, each within `kMaxCoord`.
struct TextMetrics {
    int width = 0;
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int lineDistance = 0;  ///< The advance to the next line.
};

/// The room that a node has.
struct LayoutLimits {
    static constexpr int kUnlimited = std::numeric_limits<int>::max();

    int startX = 0;  ///< How much of the line is taken already.
    int maxWidth = kUnlimited;
    int maxLines = kUnlimited;
};

/// Whether a symbol in a dynamic colour, which only a bitmap of its own shows as its tag gives it, is small enough to
/// be drawn (`kMaxOwnBitmapPixels`). A larger one only takes its room; every other picture and turned block is drawn
/// where the surface shows it.
constexpr bool fitsOwnBitmap(int width, int height) {
    return int64_t{width} * height <= kMaxOwnBitmapPixels;
}

/// A part of a laid-out text: a block, a run of characters or a picture.
class TextNode {
public:
    virtual ~TextNode() = default;

    /// Valid after `layout`.
    const TextMetrics& metrics() const { return metrics_; }
    /// How far beyond its box, in any direction, what the node draws may reach; `kUnknownReach` where that is not
    /// known, so that it is drawn wherever it stands. Valid after `layout`.
    virtual int64_t reach() const { return kUnknownReach; }
    static constexpr int64_t kUnknownReach = INT64_MAX;
    /// The height of the first line.
    virtual int lineHeight() const { return metrics_.height; }

    /// True when text had to be dropped. May be repeated with other limits. Needs the font lock.
    virtual bool layout(LayoutLimits limits) = 0;
    /// What `layout` has left for the next line, or null.
    virtual std::unique_ptr<TextNode> nextPiece() const { return nullptr; }

    /// Draws with the top-left corner at (x, y), which lies within `kMaxCoord`.
    virtual void draw(DrawArea& area, int x, int y, Color color) const = 0;

protected:
    TextMetrics metrics_;
};

}  // namespace qlx
