#pragma once

#include <span>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/threed/geometry/contour_labels.h"
#include "engine/threed/geometry/crossing_index.h"
#include "engine/threed/geometry/segment_joiner.h"

namespace qlx {

/// Which edges are traced where the grid lies exactly on the level.
enum class FlatMode {
    /// The outline of the region at or below the level.
    kAtOrBelow,
    /// Every edge except those between two cells that are both flat on the level.
    kExact,
    /// The outline of the region at or above the level.
    kAtOrAbove,
};

/// A rectangle of whole pixels.
struct PlotRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Traces the contour lines of a regular grid, one level at a time. The paths are in grid units.
///
/// To join segments that come from elsewhere, use a plain `SegmentJoiner`.
class ContourTracer : public SegmentJoiner {
public:
    /// The values, row by row, are not copied and must stay unchanged. Cells with a `NoValue` corner have no contours.
    /// The levels that will be traced, in any order, let each of them visit only the cells that it crosses; any other
    /// level may be traced too, at the cost of a pass over the blocks that hold it.
    ContourTracer(DoubleArray grid, int width, std::span<const double> levels = {});

    /// Replaces the paths by those of the level.
    void traceLevel(double level, FlatMode flatMode);

    /// Draws the paths with labels along them. The rectangle's corner is added to the points, before x and y are
    /// exchanged, and the labels stay within the rectangle, exchanged likewise. Labels keep clear of all labels that
    /// this tracer placed before, at any level.
    void drawLabeledPaths(DrawArea& area, const PlotRect& rect, const PathStyle& style, TextBox& label,
                          const LabelSpacing& spacing);
    /// Every label placed so far, oldest first.
    const std::vector<LabelBox>& placedLabels() const { return labels_.placed(); }

private:
    struct Range {
        double min;
        double max;
    };

    DoubleArray grid_;
    int width_;
    int rows_;
    /// The value range of each block of cells, row by row: a level skips the blocks that it cannot cross.
    std::vector<Range> blocks_;
    CrossingIndex crossings_;
    ContourLabeller labels_;
};

}  // namespace qlx
