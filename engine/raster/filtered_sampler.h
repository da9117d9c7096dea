#pragma once

#include <cstdint>
#include <vector>

#include "engine/raster/bitmap.h"
#include "engine/raster/filter_window.h"
#include "engine/raster/source_view.h"

namespace qlx::raster {

/// Samples a picture between its pixels through a filter. All around the picture it is transparent.
///
/// A sample whose filter covers more than `kMaxUnsharedWindowPixels` pixels is weighed line by line: the lines across
/// the window that stayed where the last sample had it are weighed once, and the samples that share that window share
/// them. A run of samples that keep one window and move the other thus costs the pixels under the moving one, not the
/// whole window each time.
class FilteredSampler {
public:
    FilteredSampler(SourceView source, const Filter& filter) : source_(source), filter_(filter) {}

    /// The same picture, held otherwise: it holds what the next samples read.
    void setSource(SourceView source) { source_ = source; }

    /// The scales, 1 or more, widen the filter.
    Color sample(double x, double y, double scaleX = 1, double scaleY = 1);

private:
    /// What the pixels of one column or row under the other window add up to, each weighed by the filter there.
    struct Line {
        unsigned placing = 0;  ///< Of the window that the line crosses; the sums hold for that placing only.
        bool isUniform = false;
        Color color = 0;  ///< Of its pixels, when they are all one.
        double opacity = 0;
        double red = 0;
        double green = 0;
        double blue = 0;
    };

    /// The lines that cross one window, with the count of the placings of that window so far.
    struct Lines {
        std::vector<Line> lines;
        unsigned placing = 1;
    };

    bool isWindowUniform() const;
    Color weighWindow() const;
    /// Weighs the window by the lines across `along`, which are columns when `byColumns`.
    Color weighLines(bool byColumns);
    const Line& lineAt(int index, bool byColumns);

    SourceView source_;
    const Filter& filter_;
    FilterWindow columns_;
    FilterWindow rows_;
    Lines columnLines_;  ///< Across the rows window.
    Lines rowLines_;     ///< Across the columns window.
};

}  // namespace qlx::raster
