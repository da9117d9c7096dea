#pragma once

#include <vector>

#include "engine/base/arrays.h"
#include "engine/layers/base/value_range.h"
#include "engine/threed/plot_space.h"

namespace qlx {

/// One point of a series. In a grid the index counts row by row.
struct ScatterValue {
    int index = 0;
    double x = 0;
    double y = 0;
    double z = 0;
};

struct ScatterRanges {
    ValueRange x;
    ValueRange y;
    ValueRange z;
};

/// The three arrays of a scatter group, read as a grid or as a list (see `ThreeDScatterChart::addScatterGroup`).
class ScatterSeries {
public:
    ScatterSeries(DoubleArray x, DoubleArray y, DoubleArray z);

    void addTo(ScatterRanges& ranges) const;
    /// The complete points that lie within the scales of the axes.
    std::vector<ScatterValue> visibleValues(const PlotSpaceAxes& axes) const;

private:
    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<double> z_;
};

}  // namespace qlx
