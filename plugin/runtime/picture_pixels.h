// Pixels between the engine and host pictures.
#pragma once

#include <vector>

#include "engine/base/arrays.h"
#include "plugin/runtime/host_ref.h"

namespace qlx::plugin {

/// Throws `RefusedAllocation`, naming the pixels and the bound, for a picture of more than `kMaxPicturePixels`; a side
/// beyond `kMaxCoord` counts as that.
void refuseUnlessPictureFits(std::int64_t width, std::int64_t height);

/// A new opaque picture of an uncompressed BMP file; nil for any other or broken file, and when the host has no
/// picture for it. A file of a picture that does not fit is refused.
ObjectRef PictureFromBMP(MemBlock file);

struct PictureColors {
    std::vector<int> colors;  ///< Top row first.
    int height = 0;
};

/// The pixels of a picture, with its mask as their transparency. None for nil and for one that cannot be read; one that
/// does not fit is refused before its pixels are locked.
PictureColors readPicture(HostObject picture);

}  // namespace qlx::plugin
