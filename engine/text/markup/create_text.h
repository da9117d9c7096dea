#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

namespace qlx {

class DrawArea;
class TTFText;

/// Layout modes: which runs are measured by their ink instead of by the metrics of their font.
inline constexpr int kLayoutByFont = 0;     ///< None, unless the text is slanted.
inline constexpr int kLayoutLastByInk = 1;  ///< The run that ends the text.
inline constexpr int kLayoutAllByInk = 2;   ///< Every run.

/// How a mark-up text starts out, and the room that it has.
struct TextRequest {
    const char* fontName = nullptr;  ///< Passes through the owner's font table; null is the default font.
    int fontIndex = 0;
    double fontHeight = 8;  ///< In points; above 4096 counts as 100.
    double fontWidth = 0;   ///< Likewise; 0 follows the height.
    double angle = 0;       ///< Degrees, counter-clockwise.
    bool vertical = false;  ///< Characters stacked from top to bottom.
    uint32_t antiAliasMode = 1;
    int maxWidth = 0;  ///< Lines wrap at this many pixels; below 1 means never.
    int maxLines = std::numeric_limits<int>::max();
    int layoutMode = kLayoutByFont;
};

/// Reads mark-up and lays it out. Any text is valid, and the result is never null. The owner supplies
/// fonts, images and shapes, and is the surface that `draw` draws on. A text of more than `kMaxTextCharacters` UTF-16
/// units is refused with `RefusedAllocation`, before it is read.
std::unique_ptr<TTFText> createTTFText(DrawArea& owner, std::u16string_view text, const TextRequest& request);

/// Draws `text` on `owner` at (x, y) by `alignment` in `color` (resolved already), as `createTTFTextUtf8` lays it out
/// and its `draw` draws it, but without laying out a tree that goes at once: for a label of up to
/// `kMostShortTextCharacters` printable ASCII characters without mark-up, on one upright line that does not wrap.
/// Returns false, having done nothing, for any other text or request.
bool drawShortText(DrawArea& owner, std::string_view text, const TextRequest& request, int x, int y, uint32_t color,
                   int alignment);
inline constexpr std::size_t kMostShortTextCharacters = 32;

/// The same for terminated UTF-8 and UTF-16 texts; null counts as empty.
std::unique_ptr<TTFText> createTTFTextUtf8(DrawArea& owner, const char* text, const TextRequest& request);
std::unique_ptr<TTFText> createTTFTextWide(DrawArea& owner, const char16_t* text, const TextRequest& request);

}  // namespace qlx
