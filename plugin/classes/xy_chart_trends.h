// The trend layer of an XY chart fitted to y values alone, shared by the members that take them as numbers and as
// dates.
#pragma once

#include "abc/trend_layer.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/parameters.h"

namespace qlx::plugin {

inline abc::TrendLayer* addTrend(abc::XYChart& chart, DoubleArray y, int color, TextOrNil name, int depth) {
    return chart.addTrendLayer(DoubleArray(), y, color, name, depth);
}

}  // namespace qlx::plugin
