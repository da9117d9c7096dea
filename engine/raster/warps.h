#pragma once

#include "engine/raster/affine.h"
#include "engine/raster/canvas.h"
#include "engine/raster/filters.h"

// The warps: each pixel inside the clip takes its colour from somewhere else in the picture, through a filter.

namespace qlx::raster {

struct WarpStyle {
    Ink back;  ///< For the pixels that have no source.
    const Filter& filter;
    double blur;  ///< Widens the filter.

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
