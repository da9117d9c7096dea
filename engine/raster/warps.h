#pragma once

#include <algorithm>

#include "engine/base/limits.h"
#include "engine/raster/affine.h"
#include "engine/raster/canvas.h"
#include "engine/raster/filters.h"

// The warps: each pixel inside the clip takes its colour from somewhere else in the picture, through a filter.

namespace qlx::raster {

/// The scale of a filter over a source of `scale` pixels to a pixel, widened by `blur`: never below 1.
inline double blurredScale(double scale, double blur) {
    return scale * blur > 1 ? scale * blur : 1;
}

struct WarpStyle {
    /// The blur is narrowed to `kMaxBlur`.
    WarpStyle(Ink back, const Filter& filter, double blur)
        : back(back), filter(filter), blur(std::min(blur, kMaxBlur)) {}

    Ink back;  ///< For the pixels that have no source.
    const Filter& filter;
    double blur;  ///< Widens the filter.

    /// The scale of the filter for a source of `scale` pixels to a pixel.
    double widened(double scale) const { return blurredScale(scale, blur); }
    /// Whether a sample at a pixel's centre takes nothing from its neighbours.
    bool keepsPixels() const { return !(filter.support * blur > 1.001); }
};

/// `toSource` leads from each pixel to its source.
void warpAffine(Canvas& canvas, const Affine& toSource, const WarpStyle& style);

void warpSphere(Canvas& canvas, int xDiameter, int yDiameter, const WarpStyle& style);
/// Wraps the picture round a cylinder that lies, or stands.
void warpLyingCylinder(Canvas& canvas, int diameter, const WarpStyle& style);
void warpStandingCylinder(Canvas& canvas, int diameter, const WarpStyle& style);

/// Narrows the rows toward an apex that is `distance` above the bottom or, if that is negative, below the top.
void warpVerticalTriangle(Canvas& canvas, int distance, const WarpStyle& style);
/// Narrows the columns toward an apex that is `distance` from the left or, if that is negative, from the right.
void warpHorizontalTriangle(Canvas& canvas, int distance, const WarpStyle& style);

struct Wave {
    int period;  ///< In pixels. Below 1 there is no wave.
    double amplitude;
    double direction;
    double startAngle;
    bool longitudinal;
};

void warpWave(Canvas& canvas, const Wave& wave, const WarpStyle& style);

}  // namespace qlx::raster
