#pragma once

#include <span>
#include <vector>

#include "engine/raster/bitmap.h"
#include "engine/raster/filter_window.h"
#include "engine/raster/source_view.h"

namespace qlx::raster {

/// Where a column or a row of samples lies in the source, and the scale, 1 or more, that widens the filter there.
struct AxisSource {
    double position;
    double scale;

    /// Whether the position lies on a line of `size` pixels; one off it, or NaN, is no source.
    bool liesOn(int size) const { return position >= 0 && position <= size - 1; }
};

/// Samples a picture through a filter at the crossings of a grid: the source column of a sample depends on its column
/// alone, and its source row on its row alone, as in a warp that moves or scales without turning. All around the
/// picture it is transparent, as for `FilteredSampler`, whose sums by columns it gives.
///
/// The filter is weighed once for each column and once for each row, not at each sample. A row of samples is weighed in
/// two passes: each source column under the row's window is summed once, down the window, and each sample then sums
/// the columns under its own window. A sample thus costs the width plus the height of its window, not their product.
class GridSampler {
public:
    /// `columns` are the sources of the columns of every row; one outside the picture gives no sample.
    GridSampler(SourceView source, const Filter& filter, std::span<const AxisSource> columns);

    /// The same picture, held otherwise: it holds what the next samples read.
    void setSource(SourceView source) { source_ = source; }

    /// Samples the row whose source is `row`, which lies inside the picture, at each column that has a source: its
    /// colour goes to the same place of `colors`, and the other places are left as they are.
    void sampleRow(AxisSource row, std::span<Color> colors);

private:
    /// What one source column under a row's window adds up to, each pixel weighed by the filter at its row.
    struct ColumnSum {
        double opacity;
        double red;
        double green;
        double blue;
    };

    void sumColumns(const FilterWindow& rows);
    Color sumAcross(const FilterWindow& columns, const FilterWindow& rows) const;

    SourceView source_;
    const Filter& filter_;
    std::vector<FilterWindow> columnWindows_;  ///< Of each column; missing the picture where it has no source.
    int firstColumn_ = 0;                      ///< The source column of the first sums.
    std::vector<ColumnSum> sums_;
    std::vector<Color> firstColors_;        ///< Of each column's first pixel under the row's window.
    std::vector<unsigned char> isUniform_;  ///< Whether all pixels of the column under the window have that colour.
};

}  // namespace qlx::raster
