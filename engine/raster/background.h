#pragma once

#include "engine/raster/canvas.h"

// The effects on the outline of the whole picture. They ignore the clip, and commit the super-pixels.

namespace qlx::raster {

/// Replaces what lies outside the rounded corners by `outside`.
void roundCorners(Canvas& canvas, const CornerRadii& radii, const Ink& outside);

struct DropShadow {
    Ink ink;
    int dx;
    int dy;
    int radius;
};

/// Grows the picture to hold its shadow, and lays the shadow and then `back` under it.
void applyDropShadow(Canvas& canvas, const DropShadow& shadow, const Ink& back);

}  // namespace qlx::raster
