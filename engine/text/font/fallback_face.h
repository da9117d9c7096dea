#pragma once

#include <memory>

#include "engine/text/font/face_source.h"

namespace qlx {

/// Supplies the characters that a face lacks.
class FallbackFontFace {
public:
    virtual ~FallbackFontFace() = default;

    /// Null when none of its fonts has the character.
    virtual FontGlyphPtr getGlyph(char16_t character, uint32_t antiAlias) = 0;
};

/// The fallback fonts of faces of a size and style (`kFontBold`, `kFontItalic`), those of the system's locale first.
/// Where the system can tell which installed fonts have a character, they are those; on Windows, the locale's lists of
/// font files. Null when nothing of those lists can be opened. Needs the font lock: without it, throws
/// `std::logic_error`.
std::unique_ptr<FallbackFontFace> openFallbackFace(FaceSource& source, PixelSize size, int styleFlags);

}  // namespace qlx
