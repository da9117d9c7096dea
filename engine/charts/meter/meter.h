#pragma once

#include <memory>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/base/numeric.h"
#include "engine/chart/base/base_chart.h"
#include "engine/text/objects/draw_obj.h"

namespace qlx {

class TextBox;

/// Built-in pointer shapes.
enum MeterPointerShape : int {
    kDiamondPointer = 0,
    kTriangularPointer = 1,
    kArrowPointer = 2,
    kArrowPointer2 = 3,
    kLinePointer = 4,
    kPencilPointer = 5,
    kTriangularPointer2 = 6,
    kLinePointer2 = 7,
};

/// The marker of one value on a meter. It belongs to its meter's chart. A `NoValue` ratio or offset keeps or
/// defaults the setting.
class MeterPointer : public DrawObj {
public:
    /// Both are stored as passed: an edge of -1 is then transparent.
    virtual void setColor(Color fillColor, Color edgeColor = kDefaultColor) = 0;
    virtual void setPos(double value) = 0;
    /// A polygon of x, y pairs in a frame of 1000 units from the base (y = 0) to the tip (y = 1000).
    virtual void setShape(IntArray pointerCoor, double lengthRatio = NoValue, double widthRatio = NoValue) = 0;
    virtual void setShape(int pointerType, double lengthRatio = NoValue, double widthRatio = NoValue) = 0;
    virtual void setShapeAndOffset(IntArray pointerCoor, double startOffset = NoValue, double endOffset = NoValue,
                                   double widthRatio = NoValue) = 0;
    virtual void setShapeAndOffset(int pointerType, double startOffset = NoValue, double endOffset = NoValue,
                                   double widthRatio = NoValue) = 0;
};

/// What both meters share: a scale with ticks and labels, pointers and colour scales.
///
/// The tick table holds texts in a small marker language: "^" is a major tick labelled with the formatted value; a
/// text after "-" or ":" labels a minor or micro tick; a text after "~" is a label without a tick; a backslash before
/// one of these three makes it plain text of a major tick.
class BaseMeter : public virtual BaseChart {
public:
    /// An edge of -1 is the fill colour. NaN points at 0.
    virtual MeterPointer* addPointer(double value, Color fillColor = kLineColor, Color edgeColor = kDefaultColor) = 0;
    /// Evenly spaced numeric labels; -1.7e308 is a minor tick, -1.6e308 a micro tick, `NoValue` nothing.
    virtual void setScale(double lowerLimit, double upperLimit, DoubleArray labels, const char* formatString) = 0;
    /// Evenly spaced text labels, marker texts included.
    virtual void setScale(double lowerLimit, double upperLimit, StringArray labels) = 0;
    /// Ticks by increments; without a major increment the tick table stays as it is.
    virtual void setScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0,
                          double microTickInc = 0) = 0;
    /// (value, colour) pairs, or bands of one colour each for an odd count. Positions and widths of `kUnset` follow
    /// the meter.
    virtual void addColorScale(DoubleArray colorStops, int startPos = kUnset, int startWidth = kUnset,
                               int endPos = kUnset, int endWidth = kUnset, Color edgeColor = kDefaultColor) = 0;
    /// An empty text removes the entry at that value; NaN is ignored.
    virtual void addLabel(double value, const char* label) = 0;
    /// The stored text, or null.
    virtual const char* getLabel(double value) = 0;
    /// The tick values in increasing order, valid until the next call.
    virtual DoubleArray getTicks() = 0;
    /// A negative size keeps the size. The box's position moves every label.
    virtual TextBox* setLabelStyle(const char* font = nullptr, double fontSize = -1, Color fontColor = kTextColor,
                                   double fontAngle = 0) = 0;
    virtual void setLabelPos(bool labelInside, int labelOffset = 0) = 0;
    virtual void setLabelFormat(const char* mainLabelFormat) = 0;
    /// An unset minor length is 0.6 of the major one, an unset micro length half the minor one.
    virtual void setTickLength(int majorLen, int minorLen = kUnset, int microLen = kUnset) = 0;
    virtual void setLineWidth(int axisWidth, int majorTickWidth = 1, int minorTickWidth = 1,
                              int microTickWidth = 1) = 0;
    /// Colours of -1 are left as they are.
    virtual void setMeterColors(Color axisColor, Color labelColor = kDefaultColor, Color tickColor = kDefaultColor) = 0;
    /// The angle in degrees or the pixel coordinate of a value, rounded.
    virtual int getCoor(double value) = 0;
};

/// A round dial: angles in degrees, 0 up, clockwise.
class AngularMeter : public virtual BaseMeter {
public:
    static std::unique_ptr<AngularMeter> create(int width, int height, Color bgColor = kBackgroundColor,
                                                Color edgeColor = kTransparent, int raisedEffect = 0);

    virtual void addRing(int startRadius, int endRadius, Color fillColor, Color edgeColor = kDefaultColor) = 0;
    virtual void addRingSector(int startRadius, int endRadius, double a1, double a2, Color fillColor,
                               Color edgeColor = kDefaultColor) = 0;
    /// A radius or glare radius of `NoValue` follows the dial; a span of 0 removes the glare.
    virtual void addGlare(double radius = NoValue, double span = 135, double rotate = 0, double glareRadius = NoValue,
                          double intensity = 0.13) = 0;
    /// (position, colour) pairs with positions relative to the radius; a negative radius is the dial's.
    virtual Color relativeRadialGradient(DoubleArray gradient, double radius = -1) = 0;
    virtual Color relativeLinearGradient(DoubleArray gradient, double angle = 0, double radius = -1) = 0;
    virtual void setCap(int radius, Color fillColor, Color edgeColor = kLineColor) = 0;
    /// Radii and edge width as ratios of the dial radius; a `NoValue` ratio takes its default.
    virtual void setCap2(Color backColor = 0x888888, Color frontColor = 0x000000, Color frontEdgeColor = 0x888888,
                         double lightingRatio = NoValue, double backRadiusRatio = NoValue,
                         double frontRadiusRatio = NoValue, double frontEdgeWidthRatio = NoValue) = 0;
    virtual void setMeter(int cx, int cy, int radius, double startAngle, double endAngle) = 0;
    /// Angles of `NoValue` are the dial's, a scale radius of `kUnset` is the dial radius.
    virtual void addScaleBackground(int bgRadius, Color fillColor, int edgeWidth = 0, Color edgeColor = kDefaultColor,
                                    int scaleRadius = kUnset, double startAngle = NoValue,
                                    double endAngle = NoValue) = 0;
    /// Over the tick band, as it is at the time of the call.
    virtual void addZone(double startValue, double endValue, Color fillColor, Color edgeColor = kDefaultColor) = 0;
    virtual void addZone(double startValue, double endValue, int startRadius, int endRadius, Color fillColor,
                         Color edgeColor = kDefaultColor) = 0;
    /// Gives the dial its default cap when none was set.
    virtual MeterPointer* addPointer(double value, Color fillColor, Color edgeColor, int pointerType,
                                     double startOffset = NoValue, double endOffset = NoValue,
                                     double widthRatio = NoValue) = 0;
    using BaseMeter::addPointer;
};

/// A straight scale along one side of a rectangular body, with a rail for the pointers on the other.
class LinearMeter : public virtual BaseMeter {
public:
    static std::unique_ptr<LinearMeter> create(int width, int height, Color bgColor = kBackgroundColor,
                                               Color edgeColor = kTransparent, int raisedEffect = 0);

    /// `axisPos`: 2 bottom, 8 top, 6 right, anything else left.
    virtual void setMeter(int leftX, int topY, int width, int height, int axisPos = 4, bool isReversed = false) = 0;
    virtual void setRail(Color railColor, int railWidth = 2, int railOffset = 6) = 0;
    virtual int getMeterLeftX() const = 0;
    virtual int getMeterTopY() const = 0;
    virtual int getMeterWidth() const = 0;
    virtual int getMeterHeight() const = 0;
    virtual int getMeterRightX() const = 0;
    virtual int getMeterBottomY() const = 0;
    /// A band of the body between two values, as a text box that may be styled further.
    virtual TextBox* addZone(double startValue, double endValue, Color color, const char* label = nullptr) = 0;
    /// A bar from `startValue` to `endValue`, rounded at its end; a bar-lighting effect shades it along its length.
    virtual TextBox* addBar(double startValue, double endValue, Color color, int effect = 0, int roundedCorner = 0) = 0;
};

}  // namespace qlx
