#pragma once

#include "engine/base/arrays.h"
#include "engine/base/color.h"

namespace qlx {

class Axis;
class DrawArea;
class TextBox;

/// One series of an XY layer. It is owned by its layer. A colour or line width of -1 is taken from the layer or the
/// chart when the chart is rendered.
class DataSet {
public:
    virtual ~DataSet() = default;

    /// Replaces the values with a trimmed copy (see XYChart::setTrimData) in which NaN has become NoValue.
    virtual void setData(DoubleArray data) = 0;
    /// Value `i`, or NoValue when there is none.
    virtual double getValue(int i) const = 0;
    /// Value `i` as it is drawn: stacked on, or as an accumulated percentage of, the other sets of its data group.
    virtual double getPosition(int i) const = 0;

    virtual void setDataName(const char* name) = 0;
    virtual const char* getDataName() const = 0;

    /// The two shadow colours are accepted and have no effect.
    virtual void setDataColor(Color dataColor, Color edgeColor = kDefaultColor, Color shadowColor = kDefaultColor,
                              Color shadowEdgeColor = kDefaultColor) = 0;
    virtual Color getDataColor() const = 0;
    virtual void setLineWidth(int width) = 0;

    /// A symbol of x, y pairs in a box of x -500 to 500 and y 0 to 1000.
    virtual void setDataSymbol(IntArray polygon, int size = 11, Color fillColor = kDefaultColor,
                               Color edgeColor = kDefaultColor) = 0;
    /// A built-in symbol.
    virtual void setDataSymbol(int symbol, int size = 5, Color fillColor = kDefaultColor,
                               Color edgeColor = kDefaultColor, int lineWidth = 1) = 0;
    virtual void setDataSymbol(DrawArea* image) = 0;
    virtual void setDataSymbol(const char* imageFile) = 0;
    virtual void setSymbolOffset(int offsetX, int offsetY) = 0;
    /// Mark-up that draws this set's legend icon inside any text of the chart.
    virtual const char* getLegendIcon() = 0;

    /// Both switch the set's own data labels on, in place of the layer's.
    virtual void setDataLabelFormat(const char* format) = 0;
    virtual TextBox* setDataLabelStyle(const char* font = nullptr, double fontSize = 8, Color fontColor = 0,
                                       double fontAngle = 0) = 0;

    /// Scales the set on the chart's secondary (true) or primary (false) y axis.
    virtual void setUseYAxis(bool useYAxis2) = 0;
    /// Scales the set on `axis`; null returns it to the layer's axis.
    virtual void setUseYAxis(Axis* axis) = 0;
    /// The set's own axis, else the layer's, else the chart's primary y axis. Never null.
    virtual Axis* getUseYAxis() const = 0;
};

}  // namespace qlx
