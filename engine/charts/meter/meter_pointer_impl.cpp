/*
 * Stores the shape, ratios and start offset of a meter pointer and turns them into a polygon each
 * time it is painted. Outlines are flat lists of x, y pairs in a frame where y runs from the base
 * at 0 to the tip at 1000 and x lies across the pointer. The setters record either a built-in type
 * or a custom outline, and outline() prefers the custom one whenever it is not empty. The angular
 * paint hands the outline to the draw area with an angle and two scales, while the linear one maps
 * each point itself.
 */
#include "engine/charts/meter/meter_pointer_impl.h"

#include <cmath>

#include "engine/base/degrees.h"
#include "engine/charts/meter/angular_meter_impl.h"
#include "engine/charts/meter/linear_meter_impl.h"

namespace qlx {
namespace {

constexpr double kFrame = 1000;
constexpr double kLinearWidthScale = 0.1;
constexpr int kLastOwnOffsetType = 5;
constexpr double kNeedleStart = -0.15;
constexpr double kNeedleEnd = 0.95;
constexpr int kBottomSide = 2;
constexpr int kTopSide = 8;
constexpr int kRightSide = 6;

std::vector<int> angularShape(int type, double startOffset) {
    switch (type) {
        case kTriangularPointer: return {-50, -50, 50, -50, 0, 1000};
        case kArrowPointer: return {-20, -150, 20, -150, 20, 800, 64, 800, 0, 1000, -64, 800, -20, 800};
        case kArrowPointer2: return {-75, -250, 0, -100, 75, -250, 20, 750, 75, 650, 0, 1000, -75, 650, -20, 750};
        case kLinePointer: return {-5, -50, 5, -50, 5, 1000, -5, 1000};
        case kPencilPointer: return {0, -100, -35, -50, -20, 800, 0, 1000, 20, 800, 35, -50};
        case kTriangularPointer2: return {-15, 0, 15, 0, 0, 1000};
        case kLinePointer2: return {-5, 0, 5, 0, 5, 1000, -5, 1000};
        default:
            // With a start offset the outline begins at 0, since the angular paint moves the
            // origin itself; the diamond below brings its own tail, reaching back to -100.
            if (startOffset != 0) return {-15, 0, 15, 0, 0, 1000};
            return {0, -100, -50, -50, 0, 1000, 50, -50};
    }
}

std::vector<int> linearShape(int type) {
    switch (type) {
        case kTriangularPointer: return {-60, 0, 60, 0, 0, 1000};
        // The two sides of the shaft end at different heights.
        case kArrowPointer: return {-20, 0, 20, 0, 20, 650, 50, 650, 0, 1000, -50, 650, -20, 700};
        case kArrowPointer2: return {-20, 0, 20, 0, 20, 650, 50, 500, 0, 1000, -50, 500, -20, 650};
        case kLinePointer: return {-5, -50, 5, -50, 5, 1000, -5, 1000};
        case kPencilPointer: return {-30, 0, 30, 0, 30, 768, 0, 1000, -30, 768};
        default: return {0, -150, -50, 0, 0, 1000, 50, 0};
    }
}

}  // namespace

void MeterPointerImpl::setRatios(double lengthRatio, double widthRatio) {
    // NoValue keeps the ratio already stored, so a change of type alone does not reset the size.
    if (lengthRatio != NoValue) shape_.lengthRatio = lengthRatio;
    if (widthRatio != NoValue) shape_.widthRatio = widthRatio;
}

void MeterPointerImpl::setShape(IntArray pointerCoor, double lengthRatio, double widthRatio) {
    customShape_ = pointerCoor.toVector();
    setRatios(lengthRatio, widthRatio);
}

void MeterPointerImpl::setShape(int pointerType, double lengthRatio, double widthRatio) {
    // A leftover custom outline would win over the new type in outline().
    customShape_.clear();
    shape_.type = pointerType;
    setRatios(lengthRatio, widthRatio);
}

void MeterPointerImpl::setShapeAndOffset(IntArray pointerCoor, double startOffset, double endOffset,
                                         double widthRatio) {
    // This call has to come first: it goes through setShape, which clears customShape_.
    setShapeAndOffset(kTriangularPointer2, startOffset, endOffset, widthRatio);
    customShape_ = pointerCoor.toVector();
}

void MeterPointerImpl::setShapeAndOffset(int pointerType, double startOffset, double endOffset, double widthRatio) {
    const bool ownOffsets = pointerType >= 0 && pointerType <= kLastOwnOffsetType;
    // Each offset gets its default separately. A type outside 0 to 5 with neither given runs from
    // -0.15 to 0.95, a length ratio of 1.1; type 0 with a start of 0.2 gets 1.0 - 0.2 = 0.8.
    if (startOffset == NoValue) startOffset = ownOffsets ? 0 : kNeedleStart;
    if (endOffset == NoValue) endOffset = ownOffsets ? 1.0 : kNeedleEnd;
    if (widthRatio == NoValue) widthRatio = 1.0;
    setShape(pointerType, endOffset - startOffset, widthRatio);
    startOffset_ = startOffset;
}

// ---- Angular

std::vector<int> AngularPointer::outline() const {
    return customShape_.empty() ? angularShape(shape_.type, startOffset_) : customShape_;
}

void AngularPointer::paint(DrawArea* area) {
    if (!area) return;
    const double a = meter_.valueToCoor(value_);
    // An angle that is not finite skips the needle only. The cap below is still painted, as
    // earlier pointers may need it.
    if (std::isfinite(a)) {
        const double r = meter_.radius();
        double x = meter_.centerX();
        double y = meter_.centerY();
        if (startOffset_ != 0) {
            // Angle 0 points up and y grows downwards, hence the minus for y. An offset of -0.15
            // puts the base behind the centre, opposite the tip.
            x += sinDeg(a) * r * startOffset_;
            y -= cosDeg(a) * r * startOffset_;
        }
        area->polyShapeBody(outline(), x, y, a, r * shape_.widthRatio / kFrame, r * shape_.lengthRatio / kFrame,
                            edgeColor_, fillColor_);
    }
    // The cap covers the bases of the pointers added up to this one.
    if (meter_.isLastPointer(*this)) meter_.paintCap(*area);
}

// ---- Linear

std::vector<int> LinearPointer::outline() const {
    return customShape_.empty() ? linearShape(shape_.type) : customShape_;
}

void LinearPointer::paint(DrawArea* area) {
    if (!area) return;
    const double p = meter_.getCoor(value_);
    const double left = meter_.getMeterLeftX();
    const double top = meter_.getMeterTopY();
    const double width = meter_.getMeterWidth();
    const double height = meter_.getMeterHeight();
    const double o = meter_.railOffset();
    // The width does not grow with the meter: at ratio 1, an x of 60 lies 6 units from the
    // pointer's middle line.
    const double across = shape_.widthRatio * kLinearWidthScale;
    const std::vector<int> shape = outline();
    std::vector<double> xs;
    std::vector<double> ys;
    // A last x without its y is dropped.
    for (std::size_t i = 0; i + 1 < shape.size(); i += 2) {
        const double sx = shape[i];
        const double sy = shape[i + 1];
        // The four cases are rotations of one outline, not mirror images, so the signs of sx and
        // sy belong together and a lopsided shape keeps its handedness.
        switch (meter_.axisPos()) {
            case kBottomSide:
                xs.push_back(p - sx * across);
                // The rail offset moves the base but not the tip. With top 20, height 40, offset 5
                // and ratio 0.75, y runs from 15 to 15 + 35 = 50, which is 20 + 40 * 0.75.
                ys.push_back((top - o) + (height * shape_.lengthRatio + o) / kFrame * sy);
                break;
            case kRightSide:
                xs.push_back((left - o) + (width * shape_.lengthRatio + o) / kFrame * sy);
                ys.push_back(p + sx * across);
                break;
            case kTopSide:
                xs.push_back(p + sx * across);
                ys.push_back((top + height + o) - (height * shape_.lengthRatio + o) / kFrame * sy);
                break;
            default:
                xs.push_back((left + width + o) - (width * shape_.lengthRatio + o) / kFrame * sy);
                ys.push_back(p - sx * across);
                break;
        }
    }
    area->polygon(DoubleArray(xs), DoubleArray(ys), edgeColor_, fillColor_);
}

}  // namespace qlx
