// Pixels between the engine and host pictures.
#pragma once

#include <vector>

#include "engine/base/arrays.h"
#include "plugin/runtime/host_ref.h"

namespace qlx::plugin {

/// A new opaque picture of an uncompressed BMP file; nil for any other or broken file, and when the host has no
/// picture for it.
ObjectRef PictureFromBMP(MemBlock file);

struct PictureColors {
    std::vector<int> colors;  ///< Top row first.
    int height = 0;
};

/// The pixels of a picture, with its mask as their transparency. None for nil and for one that cannot be read.
PictureColors readPicture(HostObject picture);

}  // namespace qlx::plugin
