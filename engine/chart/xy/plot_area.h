#pragma once

#include <optional>

#include "engine/base/alignment.h"
#include "engine/base/color.h"
#include "engine/base/draw_types.h"

namespace qlx {

class Axis;
class Layer;

/// The rectangle of an XY chart in which the layers draw. It is owned by its chart.
class PlotArea {
public:
    virtual ~PlotArea() = default;

    /// A background image, placed by an alignment code of 1 to 9 and tiled for any other.
    virtual void setBackground(const char* image, int align = kCenter) = 0;
    /// A plain background or, with `altBgColor`, bands between the y ticks. An edge colour of -1 is the line colour,
    /// or none when the axes stand at the origin.
    virtual void setBackground(Color color, Color altBgColor = kDefaultColor, Color edgeColor = kDefaultColor) = 0;
    /// One colour for each quadrant around (0, 0), anticlockwise from the one where x and y are positive.
    virtual void set4QBgColor(Color q1Color, Color q2Color, Color q3Color, Color q4Color,
                              Color edgeColor = kDefaultColor) = 0;
    /// Bands between the major ticks of the y axis (`horizontal`) or of the x axis.
    virtual void setAltBgColor(bool horizontal, Color color1, Color color2, Color edgeColor = kDefaultColor) = 0;

    /// The "h" lines follow the y axis and the "v" lines the x axis. With -1 the minor lines are like their major
    /// lines, and the "v" lines like the "h" lines.
    virtual void setGridColor(Color hGridColor, Color vGridColor = kTransparent, Color minorHGridColor = kDefaultColor,
                              Color minorVGridColor = kDefaultColor) = 0;
    virtual void setGridWidth(int hGridWidth, int vGridWidth = -1, int minorHGridWidth = -1,
                              int minorVGridWidth = -1) = 0;
    /// The axes whose ticks place the grid lines; null keeps the present one.
    virtual void setGridAxis(Axis* xGridAxis, Axis* yGridAxis) = 0;
    /// Paints the grid in front of `layer` and all layers behind it; null puts it behind every layer.
    virtual void moveGridBefore(Layer* layer = nullptr) = 0;

    virtual int getLeftX() const = 0;
    virtual int getTopY() const = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    int getRightX() const { return getLeftX() + getWidth(); }
    int getBottomY() const { return getTopY() + getHeight(); }

    // What the layers ask

    /// Moves `layer` just in front of `reference`, or to the very front when that is not a layer of this chart.
    virtual void moveLayerBefore(const Layer* layer, const Layer* reference) = 0;
    /// Moves `layer` just behind `reference`, or to the very back when that is not a layer of this chart.
    virtual void moveLayerAfter(const Layer* layer, const Layer* reference) = 0;
    /// 0 x, 1 x2, 2 y (also for null), 3 y2, then the added axes; -1 for an axis of another chart.
    virtual int getAxisIndex(const Axis* axis) const = 0;
    /// The rectangle to which the layers are clipped; none unless XYChart::setClipping was called.
    virtual std::optional<ClipRect> getFrameRect() const = 0;
};

}  // namespace qlx
