#pragma once

#include <string_view>

#include "engine/base/font_face.h"
#include "engine/text/font/font_spec.h"
#include "engine/text/font/pixel_size.h"

namespace qlx {

class FallbackFontFace;

/// Where faces get further faces from.
class FaceSource {
public:
    /// A specification that is not a list. Null, and no default font, when it cannot be opened.
    virtual FontFacePtr openSingleFont(std::string_view spec, int index, PixelSize size) = 0;
    /// The same for a specification that is already parsed.
    virtual FontFacePtr openSized(const FontSpec& spec, PixelSize size) = 0;
    /// The fonts that supply the characters which a face of that size and style lacks; null when there are none.
    virtual FallbackFontFace* fallbackFace(PixelSize size, int styleFlags) = 0;

protected:
    ~FaceSource() = default;
};

}  // namespace qlx
