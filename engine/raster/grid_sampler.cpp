/*
 * Resamples a picture on a grid whose column and row sources are independent, so that the filter
 * splits into two passes. The constructor places and weighs one window for each column and sizes
 * the buffers to the span of source columns they touch. For each row, `sampleRow` weighs the row's
 * window, has `sumColumns` reduce that span to one sum a column, and has `sumAcross` combine those
 * sums for each sample. The buffers are overwritten by each row, so one sampler cannot serve two
 * rows at once.
 */
#include "engine/raster/grid_sampler.h"

#include <algorithm>
#include <limits>

#include "engine/raster/pixel.h"

namespace qlx::raster {

GridSampler::GridSampler(SourceView source, const Filter& filter, std::span<const AxisSource> columns)
    : source_(source), filter_(filter), columnWindows_(columns.size()) {
    // The ends start out crossed, so that with no window on the picture the count below is 0 and
    // `sampleRow` returns at once.
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        FilterWindow& window = columnWindows_[i];
        if (!columns[i].liesOn(source.width)) {
            window.firstInside = 1;  // an empty window, which misses the picture
            window.lastInside = 0;
            continue;
        }
        // Windows are fitted to this width only once, so a view given to `setSource` later must
        // have the same width.
        window.place(columns[i].position, columns[i].scale, filter.support, source.width);
        if (window.missesPicture()) continue;
        window.weigh(filter);
        first = std::min(first, window.firstInside);
        last = std::max(last, window.lastInside);
    }
    firstColumn_ = first;
    // Windows over columns 3 to 6 and 5 to 9 share one span from 3 to 9, which is 7 sums.
    const std::size_t count = first <= last ? static_cast<std::size_t>(last - first + 1) : 0;
    sums_.resize(count);
    firstColors_.resize(count);
    isUniform_.resize(count);
}

// `colors` needs a place for each column given to the constructor, as it is indexed without a
// check.
void GridSampler::sampleRow(AxisSource row, std::span<Color> colors) {
    if (sums_.empty() || !row.liesOn(source_.height)) return;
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
        // A row window that misses the picture sees only its transparent surroundings, and `sums_`
        // would still be those of an earlier row.
        colors[i] = missesPicture ? kTransparent : sumAcross(columns, rows);
    }
}

void GridSampler::sumColumns(const FilterWindow& rows) {
    // Column by column, so that a column's sums stay at hand while its pixels are read; through pointers, since each
    // index is known to be in range.
    const Color* const top = source_.pixel(firstColumn_, rows.firstInside);
    const std::ptrdiff_t stride = source_.stride;
    const std::size_t count = sums_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Color first = top[i];
        ColumnSum sum{};
        bool isUniform = true;
        const Color* pixel = top + i;
        for (const double weight : rows.weights) {
            // Colour is weighed by opacity too, so that the hidden colour of a clear pixel does
            // not tint the result. Opacity 128 at weight 0.5 adds 64 to the opacity, and a red of
            // 200 then adds 12800.
            const double opaque = opacityOf(*pixel) * weight;
            sum.opacity += opaque;
            sum.red += redOf(*pixel) * opaque;
            sum.green += greenOf(*pixel) * opaque;
            sum.blue += blueOf(*pixel) * opaque;
            isUniform = isUniform && *pixel == first;
            pixel += stride;
        }
        sums_.data()[i] = sum;
        firstColors_.data()[i] = first;
        isUniform_.data()[i] = isUniform;
    }
}

Color GridSampler::sumAcross(const FilterWindow& columns, const FilterWindow& rows) const {
    // The sums begin at `firstColumn_`: with that at 3, a window from column 5 starts at index 2.
    const std::size_t first = static_cast<std::size_t>(columns.firstInside - firstColumn_);
    const ColumnSum* const sums = sums_.data() + first;
    const Color* const colors = firstColors_.data() + first;
    const unsigned char* const isUniformColumn = isUniform_.data() + first;
    const double* const weights = columns.weights.data();
    // A window that reaches past the edge takes in transparent surroundings, so equal pixels
    // inside it do not make the sample uniform.
    bool isUniform = columns.liesInPicture() && rows.liesInPicture();
    ColumnSum total{};
    for (std::size_t i = 0; i < columns.weights.size(); ++i) {
        isUniform = isUniform && isUniformColumn[i] && colors[i] == colors[0];
        total.opacity += sums[i].opacity * weights[i];
        total.red += sums[i].red * weights[i];
        total.green += sums[i].green * weights[i];
        total.blue += sums[i].blue * weights[i];
    }
    // An even area keeps its exact colour, free of rounding from the sums.
    if (isUniform) return colors[0];
    // A pixel's weight is its column weight times its row weight, so the totals multiply as well.
    return colorOfSums(total.opacity, total.red, total.green, total.blue, columns.total * rows.total);
}

}  // namespace qlx::raster
