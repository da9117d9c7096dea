/*
 * One object serves as the value on the axis, as its label and as a boundary line for layers. The
 * label is the text box it inherits, and `getLine` returns the object itself, so the three share
 * one lifetime. What depends on the scale is asked of the axis at each call and not stored.
 */
#pragma once

#include "engine/base/line_obj.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/axis/mark.h"
#include "engine/text/objects/inheriting_text_box.h"

namespace qlx {

class MarkImpl final : public Mark, public TextBoxImpl2, public LineObj {
public:
    /// A mark whose axis has died is out of range.
    MarkImpl(const Axis& axis, DrawArea* drawArea);

    void setValue(double value) override { value_ = value; }
    // The default colours are declared in `Mark` only, so a call on a `MarkImpl` itself has to
    // give all three.
    void setMarkColor(Color lineColor, Color textColor, Color tickColor) override;
    void setLineWidth(int width) override;
    void setDrawOnTop(bool onTop) override { drawOnTop_ = onTop; }
    LineObj* getLine() override { return this; }

    double getValue() const override { return value_; }
    Color getLineColor() const override { return lineColor_; }
    Color getTickColor() const override { return tickColor_; }
    int getLineWidth() const override { return lineWidth_; }
    bool isDrawOnTop() const override { return drawOnTop_; }
    bool hasLine() const override { return lineWidth_ > 0 && lineColor_ != kTransparent; }
    bool hasLabel() const override { return !isEmpty() && getFontColor() != kTransparent; }
    bool isInRange() const override { return axis_ && axis_->isInRange(value_); }

    /// Empty for a mark outside the scale.
    const char* getImageCoor(int offsetX, int offsetY) override;
    double getY(double x) override;

private:
    // Does not keep the axis alive, so it is tested before it is used.
    Watch<const Axis> axis_;
    double value_ = 0;
    Color tickColor_ = kLineColor;
    Color lineColor_ = kLineColor;
    int lineWidth_ = 1;
    bool drawOnTop_ = true;
};

}  // namespace qlx
