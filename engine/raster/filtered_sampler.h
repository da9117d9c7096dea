#pragma once

#include <vector>

#include "engine/raster/bitmap.h"
#include "engine/raster/filters.h"

namespace qlx::raster {

/// Samples a picture between its pixels through a filter. All around the picture it is transparent.
class FilteredSampler {
public:
    FilteredSampler(BitmapView source, const Filter& filter) : source_(source), filter_(filter) {}

    /// The scales, 1 or more, widen the filter.
    Color sample(double x, double y, double scaleX = 1, double scaleY = 1);

private:
    /// The pixels under the filter along one axis. Neighbouring samples often share one.
    struct Window {
        void place(double position, double scale, double support, int size);
        void weigh(const Filter& filter);
        bool missesPicture() const { return firstInside > lastInside; }
        bool liesInPicture() const { return first == firstInside && last == lastInside; }

        double center = 0;
        double width = 0;
        int first = 0;
        int last = 0;
        int firstInside = 0;
        int lastInside = 0;
        std::vector<double> weights;  ///< Of the pixels inside the picture; empty until weighed.
        double total = 0;             ///< Of all pixels.
    };

    bool isWindowUniform() const;
    Color weighWindow() const;

    BitmapView source_;
    const Filter& filter_;
    Window columns_;
    Window rows_;
};

}  // namespace qlx::raster
