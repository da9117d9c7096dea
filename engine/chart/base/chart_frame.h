#pragma once

#include "engine/base/color.h"
#include "engine/base/draw_types.h"

namespace qlx {

class DrawArea;

/// The shadow behind a chart. It makes the image larger than the chart.
struct DropShadow {
    Color color = kTransparent;
    int offsetX = 10;
    int offsetY = 10;
    int blur = 10;

    bool isVisible() const { return color != kTransparent; }
    /// Throws `std::length_error`, naming the offsets, the blur and the bound, when a visible shadow reaches farther
    /// than `kMaxShadowReach` from the chart.
    void refuseFarReach() const;
    /// How far the chart moves right and down within the image.
    int shiftX() const { return overhang(-offsetX); }
    int shiftY() const { return overhang(-offsetY); }
    /// How much larger the image is than the chart.
    int extraWidth() const { return overhang(offsetX) + overhang(-offsetX); }
    int extraHeight() const { return overhang(offsetY) + overhang(-offsetY); }

private:
    int overhang(int offset) const { return isVisible() && offset + blur > 0 ? offset + blur : 0; }
};

/// All that surrounds a chart: its edge or thick frame, its rounded corners and its shadow.
struct ChartFrame {
    Color edgeColor = kTransparent;
    int raisedEffect = 0;
    CornerRadii radii;
    Color exteriorColor = 0xFFFFFF;
    int thickness = 0;
    Color frameColor = kLineColor;
    Color innerEdgeColor = kTransparent;
    DropShadow shadow;

    /// The radii that fit a surface: a corner may take a whole side, or half of one that it shares with another
    /// rounded corner.
    CornerRadii fittedRadii(int width, int height) const;

    /// Paints the frame over the finished chart, cuts off the corners and adds the shadow.
    void paint(DrawArea& area) const;
};

}  // namespace qlx
