#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/chart/axis/axis.h"

namespace qlx {

/// The axes of an XY chart: the four main ones, which take the four sides between them, and the added ones.
class PlotAxes {
public:
    explicit PlotAxes(BaseChart& chart);

    Axis& x() const { return *axes_[kX]; }
    Axis& x2() const { return *axes_[kX2]; }
    Axis& y() const { return *axes_[kY]; }
    Axis& y2() const { return *axes_[kY2]; }
    /// The main axes in the order above, then the added ones.
    std::span<const std::unique_ptr<Axis>> all() const { return axes_; }
    std::span<const std::unique_ptr<Axis>> added() const { return all().subspan(kMainCount); }
    /// See PlotArea::getAxisIndex.
    int indexOf(const Axis* axis) const;

    /// The main axis whose home is `side`, wherever `placeAtOrigin` may have moved it.
    Axis& onSide(AxisSide side) const;
    /// Of the two primary axes, the one that runs across and the one that runs upward.
    Axis& horizontal() const { return swapped_ ? y() : x(); }
    Axis& vertical() const { return swapped_ ? x() : y(); }
    bool isSwapped() const { return swapped_; }
    /// Whether the axis runs in the direction of the y axis.
    bool isValueAxis(const Axis& axis) const { return axis.isVertical() != swapped_; }

    /// A further axis, `offset` pixels outside a side; null when `side` is none of the four.
    Axis* add(int side, int offset);
    void setXAxisOnTop(bool onTop);
    void setYAxisOnRight(bool onRight);
    void setSwapped(bool swapped);

    /// Lays every axis along its side of the box; the top and right sides are those of the back plane.
    void placeAround(const PlotBox& box);
    /// Moves the primary axes that the OriginMode bits name to where the other one is nearest to zero.
    void placeAtOrigin(const PlotBox& box, int originMode);

private:
    enum Index { kX, kX2, kY, kY2, kMainCount };

    Axis& append();
    void assignSides();

    BaseChart& chart_;
    std::vector<std::unique_ptr<Axis>> axes_;
    bool xAxisOnTop_ = false;
    bool yAxisOnRight_ = false;
    bool swapped_ = false;
};

}  // namespace qlx
