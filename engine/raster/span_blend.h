#pragma once

#include "engine/base/color.h"

namespace qlx::raster {

/// Blends a translucent colour into the pixels from `first` on for as long as they are opaque, at most up to `last`.
/// Returns the first pixel that it has left alone. The result is that of `blendColor`, several pixels at a time.
Color* blendOpaqueRun(Color* first, Color* last, Color color);

}  // namespace qlx::raster
