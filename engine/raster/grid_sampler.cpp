#include "engine/raster/grid_sampler.h"

#include <algorithm>
#include <limits>

#include "engine/raster/pixel.h"

namespace qlx::raster {
namespace {

bool liesOn(double position, int size) {
    return position >= 0 && position <= size - 1;
}

}  // namespace

GridSampler::GridSampler(BitmapView source, const Filter& filter, std::span<const AxisSource> columns)
    : source_(source), filter_(filter), columnWindows_(columns.size()) {
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        FilterWindow& window = columnWindows_[i];
        if (!liesOn(columns[i].position, source.width)) {
            window.firstInside = 1;  // an empty window, which misses the picture
            window.lastInside = 0;
            continue;
        }
        window.place(columns[i].position, columns[i].scale, filter.support, source.width);
        if (window.missesPicture()) continue;
        window.weigh(filter);
        first = std::min(first, window.firstInside);
        last = std::max(last, window.lastInside);
    }
    firstColumn_ = first;
    const std::size_t count = first <= last ? static_cast<std::size_t>(last - first + 1) : 0;
    sums_.resize(count);
    firstColors_.resize(count);
    isUniform_.resize(count);
}

void GridSampler::sampleRow(AxisSource row, std::span<Color> colors) {
    if (sums_.empty() || !liesOn(row.position, source_.height)) return;
    FilterWindow rows;
    rows.place(row.position, row.scale, filter_.support, source_.height);
    const bool missesPicture = rows.missesPicture();
    if (!missesPicture) {
        rows.weigh(filter_);
        sumColumns(rows);
    }
    for (std::size_t i = 0; i < columnWindows_.size(); ++i) {
        const FilterWindow& columns = columnWindows_[i];
        if (columns.missesPicture()) continue;
        colors[i] = missesPicture ? kTransparent : sumAcross(columns, rows);
    }
}

void GridSampler::sumColumns(const FilterWindow& rows) {
    // Through pointers: the sums are indexed a hundred times a sample, and each index is known to be in range.
    const std::size_t count = sums_.size();
    ColumnSum* const sums = sums_.data();
    Color* const firstColors = firstColors_.data();
    unsigned char* const isUniform = isUniform_.data();
    std::fill_n(sums, count, ColumnSum{});
    std::copy_n(source_.row(rows.firstInside) + firstColumn_, count, firstColors);
    std::fill_n(isUniform, count, 1);
    int y = rows.firstInside;
    for (const double weight : rows.weights) {
        const Color* const pixels = source_.row(y++) + firstColumn_;
        for (std::size_t i = 0; i < count; ++i) {
            const Color pixel = pixels[i];
            const double opaque = opacityOf(pixel) * weight;
            ColumnSum& sum = sums[i];
            sum.opacity += opaque;
            sum.red += redOf(pixel) * opaque;
            sum.green += greenOf(pixel) * opaque;
            sum.blue += blueOf(pixel) * opaque;
            isUniform[i] &= static_cast<unsigned char>(pixel == firstColors[i]);
        }
    }
}

Color GridSampler::sumAcross(const FilterWindow& columns, const FilterWindow& rows) const {
    const std::size_t first = static_cast<std::size_t>(columns.firstInside - firstColumn_);
    const ColumnSum* sum = sums_.data() + first;
    const Color* color = firstColors_.data() + first;
    const unsigned char* isUniformColumn = isUniform_.data() + first;
    const Color firstColor = *color;
    bool isUniform = columns.liesInPicture() && rows.liesInPicture();
    ColumnSum total{};
    for (const double weight : columns.weights) {
        isUniform = isUniform && *isUniformColumn++ && *color++ == firstColor;
        total.opacity += sum->opacity * weight;
        total.red += sum->red * weight;
        total.green += sum->green * weight;
        total.blue += sum->blue * weight;
        ++sum;
    }
    if (isUniform) return firstColor;
    return colorOfSums(total.opacity, total.red, total.green, total.blue, columns.total * rows.total);
}

}  // namespace qlx::raster
