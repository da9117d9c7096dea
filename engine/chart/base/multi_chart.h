#pragma once

#include <memory>

#include "engine/chart/base/base_chart.h"

namespace qlx {

/// A chart whose content is other charts. It does not own them: one that is destroyed first simply drops out.
///
/// Multi-charts may hold each other, as sub-charts or as main charts, but one chain of them, each held by the next, may
/// not be longer than `kMaxChartNesting`: `addChart` and `setMainChart` throw `std::length_error` where it would be,
/// and change nothing. Charts may also hold each other in a ring: a chain that meets one counts every chart that it can
/// reach.
class MultiChart : public virtual BaseChart {
public:
    static std::unique_ptr<MultiChart> create(int width, int height, Color bgColor = kBackgroundColor,
                                              Color edgeColor = kTransparent, int raisedEffect = 0);

    /// Places the top-left corner of `chart` at (x, y), over the charts added before. Null is ignored.
    virtual void addChart(int x, int y, BaseChart* chart) = 0;
    /// A sub-chart in the order of adding, or the main chart for -1; null when there is none.
    virtual BaseChart* getChart(int index) const = 0;
    virtual int getChartCount() const = 0;
    /// The chart whose plot area counts as this chart's. The multi-chart itself stands for the union of them all.
    virtual void setMainChart(BaseChart* chart) = 0;

    /// Where a sub-chart lies in the outermost multi-chart; 0 for any other chart.
    virtual int getSubChartAbsX(const BaseChart* chart) const = 0;
    virtual int getSubChartAbsY(const BaseChart* chart) const = 0;
};

}  // namespace qlx
