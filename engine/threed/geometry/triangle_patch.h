#pragma once

#include "engine/threed/geometry/output_grid.h"

namespace qlx {

/// A corner of a triangle: its position, its value and the gradient there.
struct PatchCorner {
    int x = 0;
    int y = 0;
    double z = 0;
    double gx = 0;
    double gy = 0;
};

/// Writes the grid points that lie in a triangle or on its edges. They follow the plane through the corners or, when
/// `smooth`, the Clough-Tocher cubic, whose slope is continuous from one triangle to the next.
void fillTriangle(const PatchCorner& u, const PatchCorner& v, const PatchCorner& w, const OutputGrid& out, bool smooth);

}  // namespace qlx
