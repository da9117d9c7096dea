#pragma once

#include "engine/threed/surface/surface_style.h"
#include "engine/threed/surface/triangle_ids.h"

namespace qlx {

/// Whether anything will be drawn on the surface after its cells.
bool hasSurfaceLines(const SurfaceStyle& style, const PlotSpaceAxes& axes);

/// Draws the edges of zones, the contours, the axis grids, the marks and the free lines on a painted surface, where
/// they are not hidden.
void paintLinesOnSurface(DrawArea& area, const SurfaceMesh& mesh, const SurfaceStyle& style,
                         const SurfaceOcclusion& occlusion);

/// Draws the same, and the data grid, on a flat mesh. That hides nothing and has no back.
void paintLinesOnProjection(DrawArea& area, const SurfaceMesh& mesh, const SurfaceStyle& style);

}  // namespace qlx
