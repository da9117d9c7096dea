#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/raster/filters.h"

namespace qlx::raster {

/// The pixels under a filter along one axis of a picture, and their weights.
struct FilterWindow {
    /// Centres the window at `position`, widened by `scale`, over a line of `size` pixels, and forgets its weights.
    /// False when the window stays as it was.
    bool place(double position, double scale, double support, int size);
    /// The scale at which `place` widens a window over a line of `size` pixels.
    static double narrowedScale(double scale, int size);
    /// Weighs the pixels of the window by the filter, unless they are weighed already.
    void weigh(const Filter& filter);
    bool missesPicture() const { return firstInside > lastInside; }
    bool liesInPicture() const { return first == firstInside && last == lastInside; }
    int insideCount() const { return lastInside - firstInside + 1; }

    double center = 0;
    double width = 0;
    int first = 0;
    int last = 0;
    int firstInside = 0;
    int lastInside = 0;
    std::vector<double> weights;  ///< Of the pixels inside the picture; empty until weighed.
    double total = 0;             ///< Of all pixels.
};

/// The colour of a filtered sample from its sums: of the opacities, of each channel weighed by opacity, and of all the
/// weights. Where it is nearly all transparency, it is transparent.
Color colorOfSums(double opacity, double red, double green, double blue, double total);

}  // namespace qlx::raster
