#pragma once

#include <optional>
#include <vector>

#include "engine/threed/surface/surface_chart.h"
#include "engine/threed/surface/surface_lighting.h"
#include "engine/threed/tick_colors.h"

namespace qlx {

/// A polyline of x and y values that is laid on the surface.
struct SurfaceLine {
    struct Point {
        double x;
        double y;
    };

    std::vector<Point> points;
    Color color = kTransparent;
    int lineWidth = 1;
    int side = 0;  ///< positive: only on the front; negative: only on the back
};

/// A rectangle of x and y values, its corners in any order.
struct SurfaceZone {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    Color fillColor = kTransparent;
    Color edgeColor = kTransparent;
    int edgeWidth = 1;

    bool hasEdge() const { return edgeColor != kTransparent && edgeWidth > 0; }
    SurfaceLine edge() const { return {{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}, edgeColor, edgeWidth}; }
};

/// All that decides how a surface looks.
struct SurfaceStyle {
    SurfaceLighting lighting;
    int shadingMode = kSmoothShading;
    int wireWidth = 1;
    TickColors xAxisGrid;
    TickColors yAxisGrid;
    TickColors zContours;
    TickColors wContours;
    Color xDataGridColor = kTransparent;
    Color yDataGridColor = kTransparent;
    Color texture = kTransparent;
    std::optional<int> projectionOffset;
    std::vector<SurfaceLine> lines;
    std::vector<SurfaceZone> zones;

    bool isWireFrame() const { return shadingMode == kTriangularFrame || shadingMode == kRectangularFrame; }
};

}  // namespace qlx
