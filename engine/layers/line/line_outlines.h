#pragma once

#include <span>
#include <vector>

#include "engine/layers/line/line_point.h"

// The polygons that make pieces of a line clickable.

namespace qlx {

using LineOutline = std::vector<LinePos>;

/// The piece of a straight-edged line that belongs to one point: from halfway to the point before to halfway to the
/// next. Where the line ends, that end is the point itself.
struct LineJoint {
    LinePos before;
    LinePos at;
    LinePos after;
};

/// The piece widened by `halfWidth` to both sides, mitred at the point or bevelled if it turns sharply there. If one
/// half is no longer than `halfWidth` it becomes a cap; if both are, the outline is empty.
LineOutline jointOutline(const LineJoint& joint, double halfWidth);

/// A smooth run of points widened by `halfWidth` to both sides.
LineOutline bandOutline(std::span<const LinePos> points, double halfWidth);

/// What a piece covers as it moves along `depth`, which is not zero.
LineOutline sweptOutline(LinePos start, LinePos end, LinePos depth);
LineOutline sweptOutline(const LineJoint& joint, LinePos depth);
LineOutline sweptOutline(std::span<const LinePos> points, LinePos depth);

}  // namespace qlx
