#pragma once

namespace qlx {

/// What zone and scale colours know of an axis. They ask when they are first used, so after the chart's layout.
class AbstractAxis {
public:
    virtual ~AbstractAxis() = default;

    virtual bool isVertical() const = 0;
    /// True when values grow against the pixel coordinate.
    virtual bool isReversedToScreen() const = 0;
    virtual double valueToCoor(double value) const = 0;
};

}  // namespace qlx
