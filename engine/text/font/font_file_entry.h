#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/text/font/face_source.h"
#include "engine/text/font/freetype_face.h"

namespace qlx {

/// What never changes about an opened font.
struct FontIdentity {
    std::string path;
    std::string familyName;
    std::string postscriptName;
    int faceIndex = 0;
    int id = 0;
    int styleFlags = 0;  ///< As the font is designed.
};

/// One opened face of a font file, and all the sizes that were made of it.
class FontFileEntry {
public:
    /// `id` tells it from the other entries.
    FontFileEntry(FaceSource& source, LocatedFace located, int id);

    const FontIdentity& identity() const { return identity_; }
    FaceSource& source() const { return source_; }

    /// The styles in `styleFlags` that the font lacks are synthesised.
    FontFacePtr sizedFace(PixelSize size, int styleFlags);

    /// The FreeType face, which all sizes share, set to one of them.
    FT_Face faceAt(PixelSize size);

private:
    FaceSource& source_;
    std::unique_ptr<FreeTypeFace> face_;
    FontIdentity identity_;
    std::optional<PixelSize> currentSize_;
    std::map<std::pair<PixelSize, int>, FontFacePtr> sizedFaces_;
};

}  // namespace qlx
