#pragma once

#include "engine/chart/xy/bar_layer.h"  // kTouchBar, which stands for the data's own extreme here
#include "engine/chart/xy/layer.h"

namespace qlx {

class ColorAxis;
class Mark;
class TextBox;

/// Shows a value z over the x-y plane: the points are resampled onto one value for each pixel of the plot area, each
/// pixel takes its colour from the layer's colour axis, and contour lines are drawn at the axis's ticks, at its marks
/// and at custom levels. The y values are the layer's only data set; the x values are its x data.
class ContourLayer : public virtual Layer {
public:
    /// One z for each point, or a grid of the x values by the y values, x running fastest. A shorter array than the
    /// grid would need pairs the x, y and z values by index, as scattered points.
    virtual void setZData(DoubleArray zData) = 0;
    /// Clamps the z values into the range; `NoValue` leaves a side open, `kTouchBar` takes the data's own extreme.
    virtual void setZBounds(double minZ, double maxZ) = 0;
    /// Smooth cubic resampling (the default) or planes between the points.
    virtual void setSmoothInterpolation(bool smooth) = 0;
    /// -1 keeps a colour; a minor colour of -1 follows the major one.
    virtual void setContourColor(Color contourColor, Color minorContourColor = kDefaultColor) = 0;
    /// A negative width keeps the setting; a minor width of -1 follows the major one.
    virtual void setContourWidth(int contourWidth, int minorContourWidth = -1) = 0;
    /// Labels the contours: "{value}" and "{z}" are the level, "{label}" its label on the colour axis.
    virtual void setContourLabelFormat(const char* formatString) = 0;
    /// The style of the contour labels; setting one turns them on.
    virtual TextBox* setContourLabelStyle(const char* font = "normal", double fontSize = 12,
                                          Color fontColor = kTextColor) = 0;
    /// The distance between labels along a contour, and the least length of a piece of contour that is labelled
    /// (negative: three label widths).
    virtual void setContourLabelSpacing(int labelSpacing, int minContourLen) = 0;
    /// A contour at `z` with a style and a label of its own. It replaces a contour of the colour axis at that value.
    virtual Mark* addCustomContour(double z, Color contourColor, int contourWidth, const char* contourLabel = nullptr,
                                   const char* font = "normal", double fontSize = 12, Color fontColor = kTextColor) = 0;
    /// Whether contours, and those of the colour axis's marks, outline flat regions that lie exactly on their level.
    virtual void setExactContour(bool contour, bool markContour) = 0;
    virtual ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) = 0;
    /// Null until the layer is added to a chart.
    virtual ColorAxis* colorAxis() = 0;

    // After the chart is laid out

    virtual double getZAtValue(double x, double y) = 0;
    /// The value at a pixel, as resampled; `NoValue` off the data.
    virtual double getZAtPixel(int x, int y) = 0;
    /// The values at each pixel along a line, one for each pixel along its longer direction. Valid until the next
    /// call.
    virtual DoubleArray getCrossSection(int x0, int y0, int x1, int y1) = 0;
};

}  // namespace qlx
