#include "engine/raster/linear_sampler.h"

#include <algorithm>
#include <array>

#include "engine/base/numeric.h"
#include "engine/raster/filter_window.h"
#include "engine/raster/filters.h"
#include "engine/raster/pixel.h"

namespace qlx::raster {
namespace {

/// From ceil(x - 1) to floor(x + 1): three pixels where x is whole, else two.
constexpr int kMostPixelsAcross = 3;

/// The pixels under the filter along one axis, bounded as `FilterWindow` bounds them at scale 1.
struct Window {
    int first;
    int last;
    int firstInside;
    int lastInside;

    bool missesPicture() const { return firstInside > lastInside; }
    bool liesInPicture() const { return first == firstInside && last == lastInside; }
};

/// The weights of a window's pixels inside the picture, from its first inside, and the total of all its weights.
struct Weights {
    std::array<double, kMostPixelsAcross> inside;
    double total;
};

Window windowAt(double position, int size) {
    const int first = ceilToInt(position - kLinearSupport);
    const int last = floorToInt(position + kLinearSupport);
    return {first, last, std::max(first, 0), std::min(last, size - 1)};
}

/// Only for a window that meets the picture, which bounds it to `kMostPixelsAcross`.
Weights weightsOf(const Window& window, double position) {
    Weights weights{.inside{}, .total = 0};
    int count = 0;
    for (int i = window.first; i <= window.last; ++i) {
        const double weight = linearWeight(position - i);
        weights.total += weight;
        if (i >= window.firstInside && i <= window.lastInside) weights.inside[count++] = weight;
    }
    return weights;
}

}  // namespace

Color LinearSampler::sample(double x, double y) const {
    const Window columns = windowAt(x, source_.width);
    const Window rows = windowAt(y, source_.height);
    if (columns.missesPicture() || rows.missesPicture()) return kTransparent;
    const Color corner = source_.at(columns.firstInside, rows.firstInside);
    if (columns.liesInPicture() && rows.liesInPicture()) {
        bool isUniform = true;
        for (int row = rows.first; row <= rows.last && isUniform; ++row) {
            const Color* const pixels = source_.row(row);
            for (int column = columns.first; column <= columns.last; ++column) isUniform &= pixels[column] == corner;
        }
        if (isUniform) return corner;
    }
    const Weights columnWeights = weightsOf(columns, x);
    const Weights rowWeights = weightsOf(rows, y);
    const int columnCount = columns.lastInside - columns.firstInside + 1;
    double opacity = 0;
    double red = 0;
    double green = 0;
    double blue = 0;
    for (int row = rows.firstInside; row <= rows.lastInside; ++row) {
        const double rowWeight = rowWeights.inside[row - rows.firstInside];
        const Color* const pixels = source_.row(row) + columns.firstInside;
        for (int i = 0; i < columnCount; ++i) {
            const double weight = opacityOf(pixels[i]) * (columnWeights.inside[i] * rowWeight);
            opacity += weight;
            red += redOf(pixels[i]) * weight;
            green += greenOf(pixels[i]) * weight;
            blue += blueOf(pixels[i]) * weight;
        }
    }
    return colorOfSums(opacity, red, green, blue, columnWeights.total * rowWeights.total);
}

}  // namespace qlx::raster
