#pragma once

#include "engine/base/color.h"
#include "engine/text/objects/text_box.h"

namespace qlx {

class LineObj;

/// A value on an axis, shown as a line across the plot area, a tick and a label. The text box is the label.
class Mark : public virtual TextBox {
public:
    virtual void setValue(double value) = 0;
    /// A text or tick colour of -1 is the line colour.
    virtual void setMarkColor(Color lineColor, Color textColor = kDefaultColor, Color tickColor = kDefaultColor) = 0;
    /// A width of 0 or less leaves the line out.
    virtual void setLineWidth(int width) = 0;
    /// Whether the line lies in front of the layers (the default) or behind them.
    virtual void setDrawOnTop(bool onTop) = 0;
    /// The mark as a boundary of an inter-line layer. It lives as long as the mark.
    virtual LineObj* getLine() = 0;

    virtual double getValue() const = 0;
    virtual Color getLineColor() const = 0;
    virtual Color getTickColor() const = 0;
    virtual int getLineWidth() const = 0;
    virtual bool isDrawOnTop() const = 0;
    /// Whether the line has a width and a colour.
    virtual bool hasLine() const = 0;
    /// Whether the label has a text and a colour.
    virtual bool hasLabel() const = 0;
    /// Whether the value lies on the axis.
    virtual bool isInRange() const = 0;
};

}  // namespace qlx
