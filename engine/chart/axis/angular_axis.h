#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/base/color.h"

namespace qlx {

class Axis;
class BaseChart;
class DrawArea;
class TextBox;
class ValueFormatter;

/// What the angular axis asks of the polar chart that owns it.
class PolarPlot {
public:
    virtual Axis* radialAxis() = 0;
    virtual int getPlotCenterX() const = 0;
    virtual int getPlotCenterY() const = 0;
    virtual int getPlotRadius() const = 0;

protected:
    ~PolarPlot() = default;
};

/// The axis around the plot circle of a polar chart. Angles are degrees, clockwise from the top.
///
/// A label that begins with "-" or "~" has no spoke in a polygon grid, and a "~" after that hides it; a backslash
/// escapes either. The label "^" shows its position through the text of the label style.
class AngularAxis {
public:
    virtual ~AngularAxis() = default;

    /// Returns the prototype of the labels, which the axis owns.
    virtual TextBox* setLabelStyle(const char* font = "bold", double fontSize = 8, Color fontColor = kTextColor,
                                   double fontAngle = 0) = 0;
    virtual void setLabelGap(int gap) = 0;
    /// These make the scale 0 to the number of labels and return the prototype. An empty array changes nothing.
    virtual TextBox* setLabels(DoubleArray labels, const char* formatString = nullptr) = 0;
    virtual TextBox* setLabels(StringArray labels) = 0;
    /// The limits are one turn apart. Without a major step the labels stay as they are.
    virtual void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc = 0,
                                double minorTickInc = 0) = 0;
    virtual void setLinearScale(double lowerLimit, double upperLimit, StringArray labels) = 0;
    virtual void addLabel(double pos, const char* label) = 0;
    /// An edge colour of -1 is the fill colour.
    virtual void addZone(double startValue, double endValue, Color fillColor, Color edgeColor = kDefaultColor) = 0;
    /// The radii are values of the radial axis; `NoValue` stands for the centre and for the plot circle.
    virtual void addZone(double startValue, double endValue, double startRadius, double endRadius, Color fillColor,
                         Color edgeColor = kDefaultColor) = 0;
    /// One area for each of `noOfSegments` pieces of the plot circle. Valid until the next map of either kind.
    virtual const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url,
                                        const char* queryFormat = nullptr, const char* extraAttr = nullptr,
                                        int offsetX = 0, int offsetY = 0) = 0;
    /// One area for each label that was painted.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) = 0;

    // For the polar chart and its layers

    /// The angle of the lower limit.
    virtual void setStartAngle(double angle) = 0;
    virtual void setCounterClockwise(bool counterClockwise) = 0;
    /// The limits as they were given.
    virtual double getMinValue() const = 0;
    virtual double getMaxValue() const = 0;
    /// Whether values grow counter-clockwise.
    virtual bool isReversed() const = 0;
    /// From 0 to 360; NaN when the value or the scale gives no direction.
    virtual double getAngle(double value) const = 0;
    virtual int getAngleInt(double value) const = 0;

    /// The label at exactly this position with its prefixes, or null.
    virtual const char* getRawLabel(double value) const = 0;
    /// The same without prefixes, hidden or not; empty where there is none.
    virtual std::string getLabelText(double value) const = 0;
    /// The labelled positions, ascending. With both flags false they are the spokes.
    virtual std::vector<double> getLabelPositions(bool withMinus, bool withTilde) const = 0;
    std::vector<double> getAllLabelPositions() const { return getLabelPositions(true, true); }

    virtual void paintLabels(int cx, int cy, int radius) = 0;
    virtual void paintZones(int cx, int cy, int radius, bool polygonGrid) = 0;
};

/// The arguments must outlive the axis. `chart` supplies the extra fields of image maps and may be null.
std::unique_ptr<AngularAxis> createAngularAxis(BaseChart* chart, PolarPlot* plot, DrawArea* drawArea,
                                               const ValueFormatter* formatter);

}  // namespace qlx
