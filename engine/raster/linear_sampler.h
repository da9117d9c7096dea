#pragma once

#include "engine/raster/bitmap.h"

namespace qlx::raster {

/// Samples a picture between its pixels through the linear filter at scale 1, and gives what `FilteredSampler` gives
/// with that filter, to the bit: the same window, weights, uniform shortcut and sums, taken in the same order. Its
/// window is at most 3 by 3 pixels, which it weighs in place, so that a sample costs a few pixels and nothing more.
/// All around the picture it is transparent.
class LinearSampler {
public:
    explicit LinearSampler(BitmapView source) : source_(source) {}

    Color sample(double x, double y) const;

private:
    BitmapView source_;
};

}  // namespace qlx::raster
