#pragma once

#include "engine/base/abstract_axis.h"
#include "engine/base/watch.h"

namespace qlx {

class Axis;
class Layer;
class XYChart;

/// How a zone or scale colour sees an axis of an XY chart. The surface that keeps it may outlive the chart, and the
/// axis may be another chart's: once either is gone, every value lies at pixel 0.
class XYAxis final : public AbstractAxis {
public:
    /// The values are placed by `layer`, or by the chart when that is null.
    XYAxis(const XYChart& chart, const Layer* layer, const Axis& axis);

    bool isVertical() const override;
    bool isReversedToScreen() const override;
    double valueToCoor(double value) const override;

private:
    Watch<const XYChart> chart_;
    Watch<const Layer> layer_;
    Watch<const Axis> axis_;
};

}  // namespace qlx
