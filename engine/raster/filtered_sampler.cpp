#include "engine/raster/filtered_sampler.h"

#include "engine/base/numeric.h"
#include "engine/raster/pixel.h"

namespace qlx::raster {

void FilteredSampler::Window::place(double position, double scale, double support, int size) {
    // Beyond this the picture is a speck under the filter, and only the work would grow.
    constexpr double kMaxPicturesAcross = 8;
    scale = std::min(scale, kMaxPicturesAcross * size + kMaxBlur);
    if (position == center && scale == width) return;
    center = position;
    width = scale;
    first = ceilToInt(position - support * scale);
    last = floorToInt(position + support * scale);
    firstInside = std::max(first, 0);
    lastInside = std::min(last, size - 1);
    weights.clear();
}

void FilteredSampler::Window::weigh(const Filter& filter) {
    if (!weights.empty()) return;
    total = 0;
    for (int i = first; i <= last; ++i) {
        const double weight = filter.kernel((center - i) / width);
        total += weight;
        if (i >= firstInside && i <= lastInside) weights.push_back(weight);
    }
}

Color FilteredSampler::sample(double x, double y, double scaleX, double scaleY) {
    columns_.place(x, scaleX, filter_.support, source_.width);
    rows_.place(y, scaleY, filter_.support, source_.height);
    if (columns_.missesPicture() || rows_.missesPicture()) return kTransparent;
    if (columns_.liesInPicture() && rows_.liesInPicture() && isWindowUniform()) {
        return source_.at(columns_.first, rows_.first);
    }
    columns_.weigh(filter_);
    rows_.weigh(filter_);
    return weighWindow();
}

bool FilteredSampler::isWindowUniform() const {
    const Color color = source_.at(columns_.first, rows_.first);
    for (int y = rows_.first; y <= rows_.last; ++y) {
        const Color* const row = source_.row(y);
        if (!std::all_of(row + columns_.first, row + columns_.last + 1, [=](Color pixel) { return pixel == color; })) {
            return false;
        }
    }
    return true;
}

Color FilteredSampler::weighWindow() const {
    double opacity = 0;
    double red = 0;
    double green = 0;
    double blue = 0;
    int y = rows_.firstInside;
    for (const double rowWeight : rows_.weights) {
        const Color* pixel = source_.row(y++) + columns_.firstInside;
        for (const double columnWeight : columns_.weights) {
            const double weight = opacityOf(*pixel) * (columnWeight * rowWeight);
            opacity += weight;
            red += redOf(*pixel) * weight;
            green += greenOf(*pixel) * weight;
            blue += blueOf(*pixel) * weight;
            ++pixel;
        }
    }
    const double transparency = 255 - opacity / (columns_.total * rows_.total);
    if (!(transparency < 254.5)) return kTransparent;
    const auto byte = [](double value) { return clampByte(roundToInt(value)); };
    return packColor(byte(transparency), byte(red / opacity), byte(green / opacity), byte(blue / opacity));
}

}  // namespace qlx::raster
