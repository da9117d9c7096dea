#pragma once

#include <string>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/base/numeric.h"

namespace qlx {

class DrawArea;
class LabelTemplate;
class TextBox;

/// How `PolarLayer::setSymbolScale` reads its values.
enum PolarSymbolScale : int { kPixelSymbolScale = 0, kAngularSymbolScale = 1, kRadialSymbolScale = 2 };

/// How `PolarVectorLayer::setVector` reads the lengths.
enum PolarVectorScale : int { kPixelVectors = 0, kRadialVectors = 1, kRadialVectors2 = 2, kEndPointVectors = 3 };

/// A series of a polar chart: radius values, with angle values or the item index as angles. It belongs to its chart.
class PolarLayer {
public:
    /// NaN is a missing value.
    virtual void setData(DoubleArray data, Color color = kDefaultColor, const char* name = nullptr) = 0;
    virtual void setAngles(DoubleArray data) = 0;
    /// -1 derives the border from the colour.
    virtual void setBorderColor(Color edgeColor) = 0;
    virtual void setLineWidth(int w) = 0;
    virtual void setDataSymbol(IntArray polygon, int size = 11, Color fillColor = kDefaultColor,
                               Color edgeColor = kDefaultColor) = 0;
    virtual void setDataSymbol(int symbol, int size = 7, Color fillColor = kDefaultColor,
                               Color edgeColor = kDefaultColor, int lineWidth = 1) = 0;
    /// The layer refers to the surface, which must outlive it.
    virtual void setDataSymbol(DrawArea* image) = 0;
    virtual void setDataSymbol(const char* imageFile) = 0;
    virtual void setSymbolOffset(int offsetX, int offsetY) = 0;
    /// Symbol sizes per item, in pixels or in units of the angular or the radial axis (`PolarSymbolScale`).
    virtual void setSymbolScale(DoubleArray data, int scaleType = kPixelSymbolScale) = 0;
    virtual void setImageMapWidth(int width) = 0;
    /// Null for an item without area. Valid until the next text of this layer.
    virtual const char* getImageCoor(int dataItem, int offsetX = 0, int offsetY = 0) = 0;
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) = 0;
    virtual void setHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                 const char* extraAttr = nullptr) = 0;
    /// Turns the labels on, in the palette's text colour unless a colour was set.
    virtual void setDataLabelFormat(const char* formatString) = 0;
    virtual TextBox* setDataLabelStyle(const char* font = nullptr, double fontSize = 8, Color fontColor = kTextColor,
                                       double fontAngle = 0) = 0;
    virtual TextBox* addCustomDataLabel(int i, const char* label, const char* font = nullptr, double fontSize = 8,
                                        Color fontColor = kTextColor, double fontAngle = 0) = 0;
    /// Expands a template for one item; item -1 is the layer as a whole.
    virtual std::string formatLabel(LabelTemplate& labelTemplate, int item) = 0;

protected:
    ~PolarLayer() = default;
};

class PolarAreaLayer : public virtual PolarLayer {
protected:
    ~PolarAreaLayer() = default;
};

class PolarLineLayer : public virtual PolarLayer {
public:
    virtual void setCloseLoop(bool b) = 0;
    /// The segments that bridge missing items. A transparent colour, the default, leaves gaps.
    virtual void setGapColor(Color lineColor, int lineWidth = -1) = 0;

protected:
    ~PolarLineLayer() = default;
};

class PolarSplineLineLayer : public virtual PolarLineLayer {
public:
    /// 0 is a Catmull-Rom curve, 1 straight segments.
    virtual void setTension(double tension) = 0;

protected:
    ~PolarSplineLineLayer() = default;
};

class PolarSplineAreaLayer : public virtual PolarAreaLayer {
public:
    virtual void setTension(double tension) = 0;

protected:
    ~PolarSplineAreaLayer() = default;
};

/// Where an arrow of a vector layer stands: from its item, centred on it, or ending at it (alignment codes).
enum PolarArrowAlignment : int { kArrowFromPoint = 2, kArrowAroundPoint = 5, kArrowToPoint = 8 };

/// An arrow from each item, of a length and direction per item (`PolarVectorScale`).
class PolarVectorLayer : public virtual PolarLayer {
public:
    /// Directions are degrees clockwise from straight up; with end points, angle values of the angular axis. Without
    /// arrays in end-point mode, each arrow runs to the next item.
    virtual void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale = kPixelVectors) = 0;
    virtual void setArrowHead(int width, int height = 0) = 0;
    virtual void setArrowHead(IntArray polygon) = 0;
    virtual void setArrowStem(IntArray polygon) = 0;
    virtual void setArrowAlignment(int alignment) = 0;
    virtual void setIconSize(int height, int width = 0) = 0;
    /// Pixels kept free at both ends; an end margin of `NoValue` is the start margin.
    virtual void setVectorMargin(double startMargin, double endMargin = NoValue) = 0;

protected:
    ~PolarVectorLayer() = default;
};

}  // namespace qlx
