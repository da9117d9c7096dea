#pragma once

namespace qlx {

/// Ids for `MetricSource::getMetric`: a kind plus the alignment code of a corner or side.
enum Metric : int {
    kMetricCornerRadius = 0x100,
    kMetricRadiusBottomLeft = 0x101,
    kMetricRadiusBottomRight = 0x103,
    kMetricRadiusTopLeft = 0x107,
    kMetricRadiusTopRight = 0x109,
    kMetricViewportEdge = 0x200,
    kMetricViewportBottom = 0x202,
    kMetricViewportLeft = 0x204,
    kMetricViewportRight = 0x206,
    kMetricViewportTop = 0x208,
};

/// All that a box needs to know of the chart it lies on.
class MetricSource {
public:
    /// A geometry value of the chart; 0 for an id that it does not know.
    virtual double getMetric(int id) const = 0;

protected:
    ~MetricSource() = default;
};

}  // namespace qlx
