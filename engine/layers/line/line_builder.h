#pragma once

#include <span>

#include "engine/layers/base/pixel_mapper.h"
#include "engine/layers/line/line_point.h"

namespace qlx {

class LayerData;
class MultiLine;

/// The values of a data set, and how they become the points of its line.
struct LineSource {
    const LayerData& data;  ///< has the x values
    std::span<const double> values;
    PixelMapper xMapper;
    PixelMapper yMapper;
    LinePos shift;   ///< added to every point
    bool backwards;  ///< the line runs from the last value to the first
};

/// Adds a point for each value, and a gap for each missing one.
void addEveryPoint(const LineSource& source, MultiLine& line);

/// The same, but of the consecutive points in one pixel column it keeps only the highest and the lowest and, unless the
/// line goes on in the neighbouring column, the first and the last. The line looks the same, and has all its gaps.
void addColumnExtremes(const LineSource& source, MultiLine& line);

}  // namespace qlx
