#pragma once

#include "engine/base/arrays.h"
#include "engine/threed/geometry/output_grid.h"

namespace qlx {

/// Resamples a rectilinear grid onto a regular one, linearly or with cubics.
///
/// `xPos` and `yPos` are the positions of the columns and rows, each ascending or descending. `values` holds column i
/// of row j at j * xPos.len + i, none of them missing; with fewer values than that nothing is written.
void interpolateGrid(IntArray xPos, IntArray yPos, DoubleArray values, const OutputGrid& out, bool smooth);

}  // namespace qlx
