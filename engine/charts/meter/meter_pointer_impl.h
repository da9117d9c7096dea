#pragma once

#include <vector>

#include "engine/charts/meter/meter.h"

namespace qlx {

class AngularMeterImpl;
class LinearMeterImpl;

/// What both kinds of pointer share: value, colours and a shape in a frame of 1000 units.
class MeterPointerImpl : public MeterPointer {
public:
    struct Shape {
        int type;
        double lengthRatio;
        double widthRatio = 1.0;
    };

    MeterPointerImpl(double value, Color fillColor, Color edgeColor, const Shape& shape)
        : value_(value), fillColor_(fillColor), edgeColor_(edgeColor), shape_(shape) {}

    void setColor(Color fillColor, Color edgeColor) override {
        fillColor_ = fillColor;
        edgeColor_ = edgeColor;
    }
    void setPos(double value) override { value_ = value; }
    void setShape(IntArray pointerCoor, double lengthRatio, double widthRatio) override;
    void setShape(int pointerType, double lengthRatio, double widthRatio) override;
    void setShapeAndOffset(IntArray pointerCoor, double startOffset, double endOffset, double widthRatio) override;
    void setShapeAndOffset(int pointerType, double startOffset, double endOffset, double widthRatio) override;

    double value() const { return value_; }
    const Shape& shape() const { return shape_; }
    double startOffset() const { return startOffset_; }
    const std::vector<int>& customShape() const { return customShape_; }

protected:
    void setRatios(double lengthRatio, double widthRatio);

    double value_;
    Color fillColor_;
    Color edgeColor_;
    Shape shape_;
    double startOffset_ = 0;
    std::vector<int> customShape_;
};

/// The needle of a dial, turning about its centre.
class AngularPointer final : public MeterPointerImpl {
public:
    AngularPointer(AngularMeterImpl& meter, double value, Color fillColor, Color edgeColor)
        : MeterPointerImpl(value, fillColor, edgeColor, {kDiamondPointer, 1.0}), meter_(meter) {}
    void paint(DrawArea* area) override;
    /// The polygon that is drawn: the custom one, else the built-in one of the type.
    std::vector<int> outline() const;

private:
    AngularMeterImpl& meter_;
};

/// The slider of a linear meter, moving along its rail.
class LinearPointer final : public MeterPointerImpl {
public:
    LinearPointer(LinearMeterImpl& meter, double value, Color fillColor, Color edgeColor)
        : MeterPointerImpl(value, fillColor, edgeColor, {kPencilPointer, 0.75}), meter_(meter) {}
    void paint(DrawArea* area) override;
    std::vector<int> outline() const;

private:
    LinearMeterImpl& meter_;
};

}  // namespace qlx
