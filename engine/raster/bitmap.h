#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/base/color.h"

namespace qlx {

/// Somebody else's pixels, row by row without gaps. Both sides are at least 1.
struct BitmapView {
    const Color* pixels;
    int width;
    int height;

    size_t count() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
    std::span<const Color> all() const { return {pixels, count()}; }
    const Color* row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * width; }
    Color at(int x, int y) const { return row(y)[x]; }
};

/// A block of pixels, at least 1 x 1, row by row without gaps.
class Bitmap {
public:
    /// Sides below 1 count as 1. A size that `bitmapFits` refuses throws `RefusedAllocation`, which names it.
    explicit Bitmap(int width = 1, int height = 1, Color fill = kTransparent);
    explicit Bitmap(BitmapView source);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(long long x, long long y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    std::span<Color> all() { return pixels_; }
    std::span<const Color> all() const { return pixels_; }
    Color* row(int y) { return pixels_.data() + static_cast<ptrdiff_t>(y) * width_; }
    const Color* row(int y) const { return pixels_.data() + static_cast<ptrdiff_t>(y) * width_; }
    Color& at(int x, int y) { return row(y)[x]; }
    Color at(int x, int y) const { return row(y)[x]; }
    BitmapView view() const { return {pixels_.data(), width_, height_}; }

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace qlx
