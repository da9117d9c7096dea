/*
 * Finds the pixels under a filter along one axis, and turns weighed sums back into a colour.
 * Placing a window empties its weights and weighing fills them, so a window that stays put keeps
 * them. The total takes in pixels beyond the picture too, which thus count as transparent.
 */
#include "engine/raster/filter_window.h"

#include <algorithm>

#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/raster/pixel.h"

namespace qlx::raster {

double FilterWindow::narrowedScale(double scale, int size) {
    // Beyond this the picture is a speck under the filter, and only the work would grow.
    constexpr double kMaxPicturesAcross = 8;
    return std::min(scale, kMaxPicturesAcross * size + kMaxBlur);
}

bool FilterWindow::place(double position, double scale, double support, int size) {
    scale = narrowedScale(scale, size);
    // Compared after narrowing, so two scales beyond the limit count as the same.
    if (position == center && scale == width) return false;
    center = position;
    width = scale;
    first = ceilToInt(position - support * scale);
    last = floorToInt(position + support * scale);
    firstInside = std::max(first, 0);
    lastInside = std::min(last, size - 1);
    weights.clear();
    return true;
}

void FilterWindow::weigh(const Filter& filter) {
    if (!weights.empty()) return;
    total = 0;
    for (int i = first; i <= last; ++i) {
        const double weight = filter.kernel((center - i) / width);
        total += weight;
        if (i >= firstInside && i <= lastInside) weights.push_back(weight);
    }
}

Color colorOfSums(double opacity, double red, double green, double blue, double total) {
    const double transparency = 255 - opacity / total;
    // Negated so that a NaN, as from 0 / 0, ends here as well. Past this line the opacity is not
    // zero and can divide.
    if (!(transparency < 254.5)) return kTransparent;
    const auto byte = [](double value) { return clampByte(roundToInt(value)); };
    return packColor(byte(transparency), byte(red / opacity), byte(green / opacity), byte(blue / opacity));
}

}  // namespace qlx::raster
