#pragma once

#include <string_view>

#include "engine/base/font_face.h"
#include "engine/text/font/pixel_size.h"

namespace qlx {

/// Where faces get further faces from.
class FaceSource {
public:
    /// A specification that is not a list. Null, and no default font, when it cannot be opened.
    virtual FontFacePtr openSingleFont(std::string_view spec, int index, PixelSize size) = 0;
    /// The fonts that supply the characters which a face of that size and style lacks; null when there are none.
    virtual FontFace* fallbackFace(PixelSize size, int styleFlags) = 0;

protected:
    ~FaceSource() = default;
};

}  // namespace qlx
