#pragma once

#include <string_view>

#include "engine/text/font/face_source.h"

namespace qlx {

/// A face for a list of fonts separated by ";", which takes each glyph from the first font that has it and opens the
/// fonts only as it needs them. In all else it is its first font. Null when none of them can be opened.
FontFacePtr openFontList(FaceSource& source, std::string_view list, int index, PixelSize size);

}  // namespace qlx
