#pragma once

#include <memory>
#include <vector>

#include "engine/base/numeric.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/axis/axis_text_boxes.h"
#include "engine/chart/axis/mark_impl.h"

namespace qlx {

struct TickStyle {
    int length = 0;  ///< negative: towards the plot area
    Color color = kTransparent;
    int width = 0;

    bool isVisible() const { return color != kTransparent && length != 0 && width != 0; }
};

struct AxisZone {
    double startValue = 0;
    double endValue = 0;
    Color color = kTransparent;
};

/// The box around all that an axis has placed, relative to its origin. It always holds the origin.
struct AxisExtent {
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;

    void include(int x, int y);
};

/// How an axis looks and where it stands. Every pixel quantity but the crossings lies within +-`kMaxCoord`.
struct AxisPainter {
    /// For the minor tick width: as the major ticks.
    static constexpr int kMajorWidth = -1;

    explicit AxisPainter(DrawArea* area) : drawArea(area), labelStyle(area), title(area) {}

    int originX() const { return x + offsetX; }
    int originY() const { return y + offsetY; }
    /// The sign of the screen direction that leads away from the plot area.
    int outward() const { return side == kSideLeft || side == kSideTop ? -1 : 1; }
    /// Whether the labels lie below or to the right of the line.
    bool labelsOnPositiveSide() const { return (labelGap >= 0) == (outward() > 0); }
    /// From the line outwards to the labels: beyond the major ticks, if those are on the same side.
    int labelDistance() const;
    /// With the major colour and width filled in where the minor ticks follow them.
    TickStyle tickStyle(bool minor) const;
    TickStyle markTickStyle(const Mark& mark) const;
    /// Whether another axis crosses this one at the screen position.
    bool isAtCrossPosition(int position) const;
    /// Grows `extent` by a text box that has been placed.
    void includeBox(AxisExtent& extent, const TextBox& box) const;

    DrawArea* drawArea;
    /// The line is a colour bar, which is painted beforehand and which the ticks cross.
    bool colorAxisMode = false;
    bool active = false;

    int x = 0;
    int y = 0;
    int z = 0;
    int offsetX = 0;
    int offsetY = 0;
    int side = kSideRadial;
    double angle = 0;  ///< in [0, 360)
    int crossPos1 = kNoCrossing;
    int crossPos2 = kNoCrossing;

    Color axisColor = kLineColor;
    int lineWidth = 1;
    TickStyle majorTick{4, kLineColor, 1};
    TickStyle minorTick{3, kDefaultColor, kMajorWidth};

    int labelGap = 1;
    int titleGap = 3;
    int labelAlignment = 0;
    int minLabelSpace = 0;
    AxisLabelPrototype labelStyle;
    AxisTitle title;

    std::vector<std::unique_ptr<MarkImpl>> marks;
    std::vector<AxisZone> zones;
};

/// `Axis::getCoor`, limited so that layout may add to it.
inline int boundedCoor(const Axis& axis, double value) {
    return clampCoord(axis.getCoor(value));
}

/// Forgets that these labels were painted, and where.

/// Measures an axis on a side of a plot area and, given a surface, paints it in the same walk.
AxisExtent walkStraightAxis(Axis& axis, DrawArea* area);

/// Paints an axis along the radius of a polar chart.
void paintRadialAxis(Axis& axis, DrawArea& area);

}  // namespace qlx
