#pragma once

#include <span>
#include <vector>

#include "engine/base/draw_types.h"
#include "engine/layers/bar/bar_style.h"

namespace qlx {

/// The radii of a bar's corners, on the sides of the smaller and the larger x. A negative one is automatic.
struct BarCorners {
    int endLow = 0;
    int endHigh = 0;
    int baseHigh = 0;
    int baseLow = 0;
};

/// What all bars of a layer are painted with.
struct BarLook {
    const LayerImpl& layer;
    CylinderLighting& cylinderLighting;
    BarCorners corners;
    bool touching;
    bool xReversed;
};

/// Paints one bar: as rectangles when the layer is flat, else as a prism or a cylinder.
class BarPainter {
public:
    BarPainter(const BarLook& look, const Bar& bar);

    /// Takes the segments that have a length, and sorts them.
    void paint(std::span<BarSegment> segments);

private:
    void paintSegment(const BarSegment& segment);
    void paintRectangle(const BarSegment& segment, BarSpan span);
    CornerRadii cornerRadii(const BarSegment& segment, int growth) const;
    void paintCylinderSide(BarSpan span, BarColors colors);
    void paintPrismFace(const BarSolid::Face& face, BarSpan span, Color edge, Color fill);
    void paintPrismSides(BarSpan span, BarColors colors);
    void paintEndFace(int row, BarColors colors);

    // These take the coordinates of the solid.
    LitColor litAcross(Color color, int left, int right) const;
    LitColor litAlong(Color color, double brightness, BarSpan span) const;
    void rect(int left, int right, BarSpan span, const CornerRadii& radii, Color edge, Color fill, int effect);
    void line(BarSolid::Point from, BarSolid::Point to, Color color);
    void polygon(std::span<const BarSolid::Point> points, Color edge, Color fill);

    const BarLook& look_;
    const LayerImpl& layer_;
    DrawArea& area_;
    const Bar& bar_;
    BarSolid solid_;
    int effect_;
    std::vector<BarSolid::Face> faces_;
};

}  // namespace qlx
