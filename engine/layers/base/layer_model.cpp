// A layer's part of the chart's layout model.

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/limits.h"
#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"
#include "engine/chart/xy/plot_area.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/layer_impl.h"
#include "engine/layers/base/point_selector.h"
#include "engine/text/format/json_writer.h"

namespace qlx {
namespace {

/// The first index from `begin` to `end` at which `holds` does, or `end`; `holds` must go from false to true once.
template <class Holds>
std::int64_t firstWhere(std::int64_t begin, std::int64_t end, Holds holds) {
    while (begin < end) {
        const std::int64_t middle = begin + (end - begin) / 2;
        if (holds(middle)) {
            end = middle;
        } else {
            begin = middle + 1;
        }
    }
    return begin;
}

/// Offers the selector the points `from` to `count` - 1 of a run of indices that it can keep, in the order of their
/// indices. Where the pixels of these points go one way, the points of a pixel column follow each other, and of them
/// the selector keeps no other than the first, the first of the nearest to the column's centre and the first of the
/// farthest: a run of any length costs a few searches a column.
void offerRun(PointSelector& selector, std::int64_t from, std::int64_t count, int start, int extent,
              const std::function<double(std::int64_t)>& pixelOf) {
    if (from >= count) return;
    const double direction = pixelOf(count - 1) >= pixelOf(from) ? 1 : -1;
    const auto along = [&](std::int64_t i) { return direction * pixelOf(i); };  // never falls as i grows
    const auto columnAlong = [&](std::int64_t i) { return direction * roundToInt(pixelOf(i)); };
    std::vector<std::int64_t> offered;
    for (int place = 0; place <= extent; ++place) {
        const int column = start + place;
        const double key = direction * column;
        const std::int64_t begin = firstWhere(from, count, [&](std::int64_t i) { return columnAlong(i) >= key; });
        const std::int64_t end = firstWhere(begin, count, [&](std::int64_t i) { return columnAlong(i) > key; });
        if (begin == end) continue;
        const auto firstAt = [&](std::int64_t i) {
            const double at = along(i);
            return firstWhere(begin, i, [&](std::int64_t j) { return along(j) >= at; });
        };
        const std::int64_t past = firstWhere(begin, end, [&](std::int64_t i) { return along(i) >= key; });
        std::int64_t nearest = past;
        if (past == end || (past > begin && std::abs(pixelOf(past - 1) - column) <= std::abs(pixelOf(past) - column))) {
            nearest = past - 1;
        }
        offered.insert(offered.end(), {begin, firstAt(nearest), firstAt(end - 1)});
    }
    std::ranges::sort(offered);
    const auto [last, stop] = std::ranges::unique(offered);
    offered.erase(last, stop);
    for (const std::int64_t i : offered) selector.add(static_cast<int>(i), pixelOf(i));
}

}  // namespace

/// Empty, which means all points, unless there are more than one and a half to a pixel.
std::vector<int> LayerImpl::selectModelPoints() const {
    const PlotArea& plot = *chart_->getPlotArea();
    const int start = frame_.swapXY ? plot.getTopY() : plot.getLeftX();
    const int extent = frame_.swapXY ? plot.getHeight() : plot.getWidth();
    const int count = data_.xCount() == 0 ? data_.maxPointCount() : saturate(data_.xCount());
    if (extent <= 0 || count <= 1.5 * extent) return {};

    PointSelector selector(start, extent);
    if (const std::optional<IndexSpan> run = data_.xIndices()) {
        const auto pixelOf = [&](std::int64_t i) { return chart_->xValueToCoor(static_cast<double>(run->first + i)); };
        // A log axis puts the values not above 0 at one end, out of the order of the others, and the others one way.
        const std::int64_t ordered =
            chart_->xAxis()->isLogScale() ? std::clamp<std::int64_t>(1 - run->first, 0, count) : 0;
        for (std::int64_t i = 0; i < ordered; ++i) selector.add(static_cast<int>(i), pixelOf(i));
        offerRun(selector, ordered, count, start, extent, pixelOf);
        return selector.selection();
    }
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
        refuseAbove<RefusedAllocation>({"A layer's layout model", run->count, "x values", kMaxModelRunValues});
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
