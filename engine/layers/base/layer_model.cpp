// A layer's part of the chart's layout model.

#include "engine/chart/xy/plot_area.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/layer_impl.h"
#include "engine/layers/base/point_selector.h"
#include "engine/text/format/json_writer.h"

namespace qlx {

/// Empty, which means all points, unless there are more than one and a half to a pixel.
std::vector<int> LayerImpl::selectModelPoints() const {
    const PlotArea& plot = *chart_->getPlotArea();
    const int start = frame_.swapXY ? plot.getTopY() : plot.getLeftX();
    const int extent = frame_.swapXY ? plot.getHeight() : plot.getWidth();
    const int count = data_.xCount() == 0 ? data_.maxPointCount() : saturate(data_.xCount());
    if (extent <= 0 || count <= 1.5 * extent) return {};

    PointSelector selector(start, extent);
    for (int i = 0; i < count; ++i) {
        if (const double x = xValueAt(i); x != NoValue) selector.add(i, chart_->xValueToCoor(x));
    }
    return selector.selection();
}

void LayerImpl::writeModelXValues(JsonWriter& writer, std::span<const int> selection) const {
    if (!selection.empty()) {
        writer.key("xValues");
        writer.beginArray();
        for (const int i : selection) writer.elementDouble(xValueAt(i));
        writer.endArray();
    } else if (!data_.xData().empty()) {
        writer.memberDoubleArray("xValues", data_.xData());
    } else if (const std::optional<IndexSpan> run = data_.xIndices()) {
        writer.key("xValues");
        writer.beginArray();
        for (std::int64_t i = 0; i < run->count; ++i) writer.elementDouble(static_cast<double>(run->first + i));
        writer.endArray();
    } else if (const std::optional<LayerData::Interval> interval = data_.xInterval()) {
        writer.memberDouble("minX", interval->start);
        writer.memberDouble("maxX", interval->end);
        writer.memberInt("dss", data_.maxPointCount());
    }
}

void LayerImpl::writeChartModel(JsonWriter& writer) {
    const std::vector<int> selection = selectModelPoints();
    writer.beginObject();
    writer.memberInt("id", layerId_);
    writeModelXValues(writer, selection);
    writer.key("dataSets");
    writer.beginArray();
    for (const auto& set : data_.sets()) set->writeModel(writer, selection);
    writer.endArray();
    writer.memberInt("dcm", data_.combineMethod());
    writer.endObject();
}

}  // namespace qlx
