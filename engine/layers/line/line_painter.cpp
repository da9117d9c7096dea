/*
 * Draws a line segment by segment, either flat with a pen or as a ribbon with depth. A segment
 * takes its pen, colour and visibility from the point it starts at. For a ribbon, the faces are
 * painted in point order, and the edges of shaded faces are held back until the ribbon turns over
 * or a visible run ends. The run's start is the one thing remembered between segments.
 */
#include "engine/layers/line/line_painter.h"

#include "engine/base/draw_area.h"
#include "engine/layers/base/pixel_mapper.h"

namespace qlx {
namespace {

/// Paints a line with depth, one face a segment. Segment i runs from point i to point i + 1.
class RibbonPainter {
public:
    // The drawer, the styles and the points are kept by reference, so they must outlive the
    // painter.
    RibbonPainter(const SwapXYDrawer& drawer, std::span<const LinePoint> points, const LineStyle& style,
                  const RibbonStyle& ribbon)
        : drawer_(drawer),
          points_(points),
          style_(style),
          ribbon_(ribbon),
          depth_(depthVector(drawer.depthX(), drawer.depthY(), drawer.swapXY())),
          darkColor_(drawer.area().halfColor(style.pen.color)),
          darkGapColor_(drawer.area().halfColor(style.gapPen.color)),
          darkEdgeColor_(drawer.area().halfColor(ribbon.edgeColor)) {}

    void paint() {
        for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
            if (!shows(i)) continue;
            if (ribbon_.smooth || ribbon_.lighting) {
                paintShadedFace(i);
                if (ribbon_.edgeColor != kTransparent) paintEdges(i);
            } else {
                paintFlatFace(i);
            }
        }
    }

private:
    LinePos at(std::size_t i) const { return points_[i].at; }
    // An index past the last segment counts as hidden, which lets `paintEdges` ask about the next
    // segment without a check of its own.
    bool shows(std::size_t i) const { return i + 1 < points_.size() && style_.showsSegmentFrom(points_[i]); }

    bool facesDown(std::size_t i) const {
        const LinePos run = at(i + 1) - at(i);
        // Compares the slope of the run with that of the depth without dividing. With a layer
        // depth of (5, 5), a run 10 right and 20 up gives 50 < 100 and faces down; one only 4 up
        // gives 50 < 40 and does not. Swapped axes reverse the answer.
        return (ribbon_.layerDepth.y * run.x < ribbon_.layerDepth.x * -run.y) != drawer_.swapXY();
    }

    Color faceColor(std::size_t i) const {
        // With lighting, the brightness already darkens a face that points down, so the halved
        // colours are left to unlit ribbons.
        if (ribbon_.lighting || !facesDown(i)) return style_.penFrom(points_[i]).color;
        return points_[i].gap ? darkGapColor_ : darkColor_;
    }

    void paintFlatFace(std::size_t i) const {
        drawer_.surface(roundLayerPixel(at(i).x), roundLayerPixel(at(i).y), roundLayerPixel(at(i + 1).x),
                        roundLayerPixel(at(i + 1).y), facesDown(i) ? darkEdgeColor_ : ribbon_.edgeColor, faceColor(i));
    }

    /// The brightness of segment i where the ribbon runs in `direction`.
    double brightness(std::size_t i, LinePos direction) const {
        if (!ribbon_.lighting) return 1;
        const PhongLighting& light = *ribbon_.lighting;
        if (facesDown(i)) return light.ambient;
        const LinePos fullyLit = LinePos{1, 1}.unit() * (drawer_.swapXY() ? -1 : 1);
        // Runs turned away from the light count as 0, as does a run without length. A level run in
        // an unswapped frame gets 0.707; with a shininess of 8 its specular part is multiplied by
        // 0.0625.
        const double incidence = std::max(0.0, direction.unit().dot(fullyLit));
        return light.ambient + light.diffuse * incidence +
               light.specular * std::pow(incidence, std::trunc(light.shininess));
    }

    void paintShadedFace(std::size_t i) const {
        const LinePos start = at(i);
        const LinePos end = at(i + 1);
        // On a smooth ribbon the direction at a point is taken from its two neighbours. This
        // segment's end and the next one's start thus use the same direction, and the shading runs
        // on across the point.
        const LinePos before = ribbon_.smooth && i > 0 ? at(i - 1) : start;
        const LinePos after = ribbon_.smooth && i + 2 < points_.size() ? at(i + 2) : end;
        drawer_.depthFace(start.x, start.y, brightness(i, end - before), end.x, end.y, brightness(i, after - start),
                          faceColor(i));
    }

    /// The long edges are drawn wherever the ribbon turns over, so that the faces that follow can hide them.
    void paintEdges(std::size_t i) {
        if (i == 0 || !shows(i - 1)) {
            paintCrossEdge(i);
            edgesStart_ = i;
        }
        const bool ends = !shows(i + 1);
        // `ends` must be tested first: after the last segment, `facesDown(i + 1)` would read past
        // the points. If segments 0 to 2 show and the ribbon turns after segment 1, the edges are
        // drawn from point 0 to 2, then from 2 to 3.
        if (ends || facesDown(i) != facesDown(i + 1)) {
            paintLongEdge(edgesStart_, i + 1, depth_);
            paintLongEdge(edgesStart_, i + 1, {});
            edgesStart_ = i + 1;
        }
        if (ends) paintCrossEdge(i + 1);
    }

    void paintCrossEdge(std::size_t i) const {
        const LinePos back = at(i) + depth_;
        drawer_.line(at(i).x, at(i).y, back.x, back.y, ribbon_.edgeColor);
    }

    void paintLongEdge(std::size_t first, std::size_t last, LinePos shift) const {
        drawer_.flushPath();
        for (std::size_t i = first; i < last; ++i) {
            const LinePos start = at(i) + shift;
            const LinePos end = at(i + 1) + shift;
            drawer_.lineTo(start.x, start.y, end.x, end.y, ribbon_.edgeColor, 1);
        }
    }

    const SwapXYDrawer& drawer_;
    std::span<const LinePoint> points_;
    const LineStyle& style_;
    const RibbonStyle& ribbon_;
    LinePos depth_;
    Color darkColor_;
    Color darkGapColor_;
    Color darkEdgeColor_;
    std::size_t edgesStart_ = 0;  ///< the point up to which the long edges are drawn
};

}  // namespace

void paintFlatLine(const SwapXYDrawer& drawer, std::span<const LinePoint> points, const LineStyle& style) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const LinePoint& start = points[i];
        if (!style.showsSegmentFrom(start)) continue;
        const LinePen& pen = style.penFrom(start);
        drawer.lineTo(start.at.x, start.at.y, points[i + 1].at.x, points[i + 1].at.y, pen.color, pen.width);
    }
}

void paintRibbon(const SwapXYDrawer& drawer, std::span<const LinePoint> points, const LineStyle& style,
                 const RibbonStyle& ribbon) {
    RibbonPainter(drawer, points, style, ribbon).paint();
}

}  // namespace qlx
