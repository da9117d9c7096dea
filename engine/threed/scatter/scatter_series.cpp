/*
 * Owns copies of a group's three arrays and reads them as a grid or as a list of points. Axis
 * scaling calls addTo first; visibleValues then needs the finished scales, as it drops the points
 * outside them.
 */
#include "engine/threed/scatter/scatter_series.h"

#include "engine/threed/scale_window.h"

namespace qlx {
namespace {

/// An array that is left out counts the grid lines that the other two arrays imply.
void addSide(ValueRange& range, const std::vector<double>& side, std::size_t otherCount, std::size_t zCount) {
    range.add(ValueRange::of(side));
    if (!side.empty() || otherCount == 0 || zCount < otherCount) return;
    range.add(0.0);
    // With no x, 4 y values and 12 z values there are 3 columns, so the range reaches from 0 to 12
    // / 4 - 1 = 2.
    range.add(static_cast<double>(zCount) / static_cast<double>(otherCount) - 1);
}

int lineCount(DoubleArray side, DoubleArray other, DoubleArray z) {
    return side.empty() && !other.empty() ? z.len / other.len : side.len;
}

}  // namespace

ScatterSeries::ScatterSeries(DoubleArray x, DoubleArray y, DoubleArray z)
    : x_(copyWithoutNaN(x)), y_(copyWithoutNaN(y)), z_(copyWithoutNaN(z)) {}

void ScatterSeries::addTo(ScatterRanges& ranges) const {
    addSide(ranges.x, x_, y_.size(), z_.size());
    addSide(ranges.y, y_, x_.size(), z_.size());
    ranges.z.add(ValueRange::of(z_));
}

std::vector<ScatterValue> ScatterSeries::visibleValues(const PlotSpaceAxes& axes) const {
    const ScaleWindow xWindow(axes.x);
    const ScaleWindow yWindow(axes.y);
    const ScaleWindow zWindow(axes.z);
    std::vector<ScatterValue> values;
    const auto add = [&](const ScatterValue& value) {
        // A rejected point uses up its index all the same, so the others keep their numbers from
        // the input.
        if (xWindow.contains(value.x) && yWindow.contains(value.y) && zWindow.contains(value.z))
            values.push_back(value);
    };

    const DoubleArray x = x_;
    const DoubleArray y = y_;
    const DoubleArray z = z_;
    // Too few z values for a full grid mean a list: 5, 5 and 5 give 5 points, but 3, 4 and 12 a
    // grid. The product is taken in 64 bits so that it cannot overflow.
    if (std::int64_t{x.len} * y.len > z.len) {
        for (int i = 0; i < std::min({x.len, y.len, z.len}); ++i) add({i, x[i], y[i], z[i]});
        return values;
    }
    const int columns = lineCount(x, y, z);
    const int rows = lineCount(y, x, z);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 3 columns, row 2 and column 1 give index 7. A left-out array yields the line
            // number as the coordinate.
            const int index = row * columns + column;
            add({index, x.valueOr(column, column), y.valueOr(row, row), z[index]});
        }
    }
    return values;
}

}  // namespace qlx
