#pragma once

#include <memory>
#include <span>

#include "engine/chart/axis/axis.h"

namespace qlx {

class AxisColorScale;

/// An axis that maps values to colours and shows the mapping as a labelled bar. `setWidth` sets the bar's thickness.
/// Wherever an underflow, overflow or stop colour is -1, it is chosen automatically.
class ColorAxis : public virtual Axis {
public:
    /// The colours to spread over the ticks, smoothly or one to an interval; none: from blue to red. They are used
    /// when the axis is scaled, unless there is an explicit scale.
    virtual void setColorGradient(bool isContinuous = true, IntArray colors = {}, Color underflowColor = kDefaultColor,
                                  Color overflowColor = kDefaultColor) = 0;
    /// An explicit scale: value, colour, value, colour, ... An even count shades from value to value; an odd count
    /// ends with a value and has one colour to an interval. Fewer than three numbers discard the scale.
    virtual void setColorScale(DoubleArray colorStops, Color underflowColor = kDefaultColor,
                               Color overflowColor = kDefaultColor) = 0;
    /// The scale in the form that `setColorScale` takes; empty without one. Valid until the next call.
    virtual DoubleArray getColorScale() = 0;
    /// Transparent while there is no scale.
    virtual Color getColor(double z) const = 0;

    /// Puts the point of the bounding box that `alignment` names at (x, y). Until then nothing is painted.
    virtual void setAxisPos(int x, int y, int alignment) = 0;
    /// About how many tick intervals there may be.
    virtual void setLevels(int maxLevels) = 0;
    /// Shortens the axis to what its ticks need.
    virtual void setCompactAxis(bool compact = true) = 0;
    virtual void setAxisBorder(Color edgeColor, int raisedEffect = 0) = 0;

    /// Each of these four switches the bounding box on.
    virtual void setBoundingBox(Color fillColor, Color edgeColor = kTransparent, int raisedEffect = 0) = 0;
    virtual void setBoxMargin(int leftMargin, int rightMargin, int topMargin, int bottomMargin) = 0;
    virtual void setBoxMargin(int margin) = 0;
    /// Clockwise from the top-left corner; a later radius of -1 takes the value of the first.
    virtual void setRoundedCorners(int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1) = 0;
    /// These include the labels once the axis is scaled.
    virtual int getBoxWidth() = 0;
    virtual int getBoxHeight() = 0;

    // For charts and layers

    /// A mark on this scale that the axis neither keeps nor paints.
    virtual std::unique_ptr<Mark> createMark() = 0;
    /// Writes the colour of each value other than `NoValue` to its place in `out`. With `transposed` the values are
    /// rows of `width`, and `out` is filled column by column. Does nothing without a scale or when `out` is shorter.
    virtual void getColors(std::span<Color> out, std::span<const double> values, int width, bool transposed) const = 0;
    /// The values that define the scale, ascending; one value near 0 without a scale. Valid until the scale changes.
    virtual DoubleArray getScaleStops() const = 0;
    virtual bool isContinuousScale() const = 0;
    /// Null without a scale.
    virtual const AxisColorScale* getScale() const = 0;
};

/// Puts `axis` at (x, y) as `setAxisPos` does, then sets its length and the side of its labels. Returns `axis`.
inline ColorAxis* placeColorAxis(ColorAxis& axis, int x, int y, int alignment, int length, int orientation) {
    axis.setAxisPos(x, y, alignment);
    axis.setLength(length);
    axis.setSide(orientation);
    return &axis;
}

/// The three arguments must outlive the axis; `chart` may be null.
std::unique_ptr<ColorAxis> createColorAxis(BaseChart* chart, DrawArea* drawArea, const ValueFormatter* formatter);

}  // namespace qlx
