/*
 * Collects straight and curved edges in one edge list and paints them onto the canvas it was built
 * with. A caller adds the edges of a figure and then calls fill, which does not empty the list, so
 * clear has to come before an unrelated figure.
 */
#pragma once

#include "engine/raster/draw_bmp.h"
#include "engine/raster/edge_list.h"

namespace qlx::raster {

/// An edge list that knows where it is drawn.
class AAShape final : public DrawBMP::BMPShape {
public:
    AAShape(Canvas& canvas, const ColorBrushTable& brushes) : canvas_(canvas), brushes_(brushes) {}

    void clear() override { edges_.clear(); }

    void addLine(double x1, double y1, double x2, double y2, Color outlineColor, bool exact) override {
        edges_.addLine({{x1, y1}, {x2, y2}}, outlineColor, exact);
    }

    void addArc(double cx, double cy, double rx, double ry, double startAngle, double endAngle, double xa, double ya,
                double xb, double yb, Color outlineColor, bool reverse) override {
        edges_.addArc({{cx, cy}, rx, ry}, startAngle, endAngle, {{xa, ya}, {xb, yb}}, outlineColor, reverse);
    }

    void addEllipseEdge(double cx, double cy, double rx, double ry, double xa, double ya, double xb, double yb,
                        Color outlineColor) override {
        edges_.addEllipseEdge({{cx, cy}, rx, ry}, {{xa, ya}, {xb, yb}}, outlineColor);
    }

    void fill(Color color, bool interiorOnly, bool skipOutlines) override {
        edges_.fill(canvas_, Ink(brushes_, color), interiorOnly);
        // Outlines go on after the interior, so they are painted over its rim.
        if (!skipOutlines) edges_.drawOutlines(canvas_, brushes_);
    }

private:
    // Both are references, so the canvas and the brush table must outlive the shape.
    Canvas& canvas_;
    const ColorBrushTable& brushes_;
    EdgeList edges_;
};

}  // namespace qlx::raster
