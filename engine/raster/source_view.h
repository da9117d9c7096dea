#pragma once

#include <cstddef>

#include "engine/base/color.h"
#include "engine/raster/bitmap.h"

namespace qlx::raster {

/// The pixels that a sampler reads from a picture of `width` by `height`: all of them, or only some rows or columns of
/// them, as a warp holds the lines that it may still read while it writes over the picture (`HeldLines`). Only the
/// pixels held may be asked for.
struct SourceView {
    SourceView(BitmapView whole)  // NOLINT(google-explicit-constructor): a whole picture is held whole
        : held(whole.pixels), width(whole.width), height(whole.height), stride(whole.width) {}
    SourceView(const Color* held, int width, int height, int left, int top, std::ptrdiff_t stride)
        : held(held), width(width), height(height), left(left), top(top), stride(stride) {}

    const Color* pixel(int x, int y) const {
        return held + (static_cast<std::ptrdiff_t>(y - top) * stride + (x - left));
    }
    Color at(int x, int y) const { return *pixel(x, y); }

    const Color* held;  ///< The pixel at (`left`, `top`), the first held.
    int width;
    int height;
    int left = 0;
    int top = 0;
    std::ptrdiff_t stride;  ///< From a held pixel to the one below it.
};

}  // namespace qlx::raster
