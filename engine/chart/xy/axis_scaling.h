#pragma once

#include "engine/chart/xy/layer_stack.h"
#include "engine/chart/xy/plot_axes.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx {

/// What an XY chart knows about how its axes should scale, beyond their own settings.
struct ScalingHints {
    ChartKind kind = ChartKind::Plain;
    int originMode = 0;
    int symmetryMode = 0;
};

/// Decides the scale of every axis from the data of the layers. The axes must have their lengths.
void scaleAxes(const PlotAxes& axes, LayerStack::Layers layers, const ScalingHints& hints);

}  // namespace qlx
