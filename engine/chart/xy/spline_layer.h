#pragma once

#include "engine/chart/xy/line_layer.h"

namespace qlx {

/// The directions in which a spline does not overshoot its points.
enum Monotonicity : int {
    kMonotonicNone = 0,
    kMonotonicX = 1,
    kMonotonicY = 2,
    kMonotonicXY = 3,
    /// Those in which the first data set of three or more points runs one way only.
    kMonotonicAuto = 4,
};

/// A line layer whose lines are cardinal splines. By default they bridge missing values in their own colour.
class SplineLayer : public virtual LineLayer {
public:
    /// 0, the default, gives a Catmull-Rom spline, 1 straight segments, and a negative tension a looser curve.
    virtual void setTension(double tension) = 0;
    /// Takes a `Monotonicity`; any other value is `kMonotonicNone`.
    virtual void setMonotonicity(int monotonicity) = 0;
};

}  // namespace qlx
