#pragma once

#include "engine/base/arrays.h"
#include "engine/base/color.h"

namespace qlx {

class MetaShape;

/// Where a shape's own frame, whose y axis points up, lies on the surface.
struct ShapePlacement {
    double x;
    double y;
    double angle;
    double scaleX;
    double scaleY;
};

/// Adds the polygons and ellipses of a packed point list (see `DrawArea::polyShape`) to an outline.
void addPolyShape(MetaShape& shape, IntArray xy, const ShapePlacement& placement, Color edge);

}  // namespace qlx
