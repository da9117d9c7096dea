#pragma once

#include <optional>
#include <span>

#include "engine/base/effects.h"
#include "engine/layers/base/swap_xy_drawer.h"
#include "engine/layers/line/line_point.h"

namespace qlx {

struct LinePen {
    Color color = kTransparent;
    int width = 0;
};

struct LineStyle {
    LinePen pen;
    LinePen gapPen;

    /// The pen of the segment that starts at `point`.
    const LinePen& penFrom(const LinePoint& point) const { return point.gap ? gapPen : pen; }
    bool showsSegmentFrom(const LinePoint& point) const {
        return penFrom(point).width > 0 && !(point.gap && gapPen.color == kTransparent);
    }
};

/// What a line has besides its `LineStyle` when it has depth. The drawer holds that depth.
struct RibbonStyle {
    Color edgeColor = kTransparent;
    /// The ribbon is one curved band, not a row of faces with an edge each.
    bool smooth = false;
    std::optional<PhongLighting> lighting;
    /// The depths of the whole layer: their slope decides which side of a segment shows.
    LinePos layerDepth;
};

void paintFlatLine(const SwapXYDrawer& drawer, std::span<const LinePoint> points, const LineStyle& style);

void paintRibbon(const SwapXYDrawer& drawer, std::span<const LinePoint> points, const LineStyle& style,
                 const RibbonStyle& ribbon);

/// The way from the front of a face to its back, in a layer's frame: on the screen it leads right and up.
inline LinePos depthVector(int depthX, int depthY, bool swapXY) {
    return LinePos{1.0 * depthX, -1.0 * depthY} * (swapXY ? -1 : 1);
}

}  // namespace qlx
