/*
 * Passes charts on to the engine's multi-chart by their views, and keeps the wrapper pointers
 * beside it so that getChart returns the same objects the caller added.
 */
#include "abc/multi_chart.h"

#include "abc/multi_chart_flat.h"

namespace abc {

void MultiChart::addChart(int x, int y, BaseChart* chart) {
    if (!chart) return;
    qlx::MultiChart_addChart(view_, x, y, BaseChart::viewOf(chart));
    charts_.push_back(chart);
}

void MultiChart::setMainChart(BaseChart* chart) {
    qlx::MultiChart_setMainChart(view_, BaseChart::viewOf(chart));
    mainChart_ = chart;
}

// -1 stands for the main chart; other indices follow the order of addChart, and one out of range
// gives null.
BaseChart* MultiChart::getChart(int index) {
    if (index == -1) return mainChart_;
    return index >= 0 && index < getChartCount() ? charts_[index] : nullptr;
}

int MultiChart::getChartCount() {
    return static_cast<int>(charts_.size());
}

}  // namespace abc
