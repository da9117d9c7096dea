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

/// The sums of a sample's pixels, each weighed by its opacity and its filter weight, added in the order given.
struct Sums {
    double opacity = 0;
    double red = 0;
    double green = 0;
    double blue = 0;

    void add(Color pixel, double filterWeight) {
        const double weight = opacityOf(pixel) * filterWeight;
        opacity += weight;
        red += redOf(pixel) * weight;
        green += greenOf(pixel) * weight;
        blue += blueOf(pixel) * weight;
    }
    Color color(double total) const { return colorOfSums(opacity, red, green, blue, total); }
};

}  // namespace

Color LinearSampler::sample(double x, double y) const {
    // Most samples lie strictly between the first and the last pixel along both axes, and between two pixels, where
    // both windows are those two pixels. They are weighed here as below, with the same operands in the same order, but
    // without the window's bounds; the rest go below.
    if (x > 0 && y > 0 && x < source_.width - 1 && y < source_.height - 1) {
        // The window's first is above -1, where a conversion rounds up.
        const auto ceilOf = [](double value) {
            const int whole = static_cast<int>(value);
            return value > whole ? whole + 1 : whole;
        };
        const int column = ceilOf(x - kLinearSupport);
        const int row = ceilOf(y - kLinearSupport);
        // A position above a whole number by less than the rounding of x - 1, a whole one, and one whose x + 1 rounds
        // up to the next whole number have windows of three.
        if (column >= 0 && row >= 0 && static_cast<int>(x + kLinearSupport) == column + 1 &&
            static_cast<int>(y + kLinearSupport) == row + 1) {
            const Color* const top = source_.row(row) + column;
            const Color* const bottom = top + source_.width;
            const std::array<Color, 4> pixels{top[0], top[1], bottom[0], bottom[1]};
            if (pixels[1] == pixels[0] && pixels[2] == pixels[0] && pixels[3] == pixels[0]) return pixels[0];
            const std::array<double, 2> columnWeights{linearWeight(x - column), linearWeight(x - (column + 1))};
            const std::array<double, 2> rowWeights{linearWeight(y - row), linearWeight(y - (row + 1))};
            Sums sums;
            for (std::size_t i = 0; i < pixels.size(); ++i)
                sums.add(pixels[i], columnWeights[i % 2] * rowWeights[i / 2]);
            return sums.color((columnWeights[0] + columnWeights[1]) * (rowWeights[0] + rowWeights[1]));
        }
    }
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
    Sums sums;
    for (int row = rows.firstInside; row <= rows.lastInside; ++row) {
        const double rowWeight = rowWeights.inside[row - rows.firstInside];
        const Color* const pixels = source_.row(row) + columns.firstInside;
        for (int i = 0; i < columnCount; ++i) sums.add(pixels[i], columnWeights.inside[i] * rowWeight);
    }
    return sums.color(columnWeights.total * rowWeights.total);
}

}  // namespace qlx::raster
