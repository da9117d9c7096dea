#include "engine/chart/base/multi_chart.h"

#include <algorithm>
#include <new>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/chain_node.h"
#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/base/refusal.h"
#include "engine/chart/base/base_chart_impl.h"
#include "engine/text/format/json_writer.h"

namespace qlx {
namespace {

/// Marks an operation as running. Multi-charts may contain each other, and then it would be entered again for ever.
class ReentryGuard {
public:
    explicit ReentryGuard(bool& running) : running_(running), reentered_(std::exchange(running, true)) {}
    ~ReentryGuard() { running_ = reentered_; }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

    bool reentered() const { return reentered_; }

private:
    bool& running_;
    bool reentered_;
};

struct SubChart {
    int x = 0;
    int y = 0;
    Watch<BaseChart> chart;

    bool contains(double pointX, double pointY) const {
        return pointX >= x && pointX <= x + chart->getWidth() - 1 && pointY >= y &&
               pointY <= y + chart->getHeight() - 1;
    }

    /// An edge of the sub-chart's plot area, in the pixels of the multi-chart.
    double viewportEdge(int id) const {
        const bool isRow = id == kMetricViewportTop || id == kMetricViewportBottom;
        return chart->getMetric(id) + (isRow ? y : x);
    }
};

class MultiChartImpl final : public MultiChart, public BaseChartImpl {
public:
    void addChart(int x, int y, BaseChart* chart) override;
    BaseChart* getChart(int index) const override;
    int getChartCount() const override { return countOf(charts_); }
    void setMainChart(BaseChart* chart) override;
    int getSubChartAbsX(const BaseChart* chart) const override;
    int getSubChartAbsY(const BaseChart* chart) const override;

    double getMetric(int id) const override;
    int lookupLayerAt(int layerId, double x, double y, ImageMapHandler& handler) override;
    void writeChartModel(JsonWriter& writer) override;

private:
    void addLegendEntries() override;
    void layoutChart() override;
    void paintChart() override;
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override;

    auto livingCharts() const {
        return charts_ | std::views::filter([](const SubChart& sub) { return static_cast<bool>(sub.chart); });
    }
    const SubChart* findSubChart(const BaseChart* chart) const;
    std::optional<double> outermostViewportEdge(int id) const;

    /// Links this multi-chart's node to that of `chart`, when it is another multi-chart, or throws
    /// `std::length_error`, changing nothing, where holding it would make a chain of multi-charts longer than
    /// `kMaxChartNesting`.
    void linkOrRefuse(BaseChart* chart);
    /// Whether `chart` is among the living sub-charts.
    bool holdsAsSubChart(const BaseChart* chart) const;

    std::vector<SubChart> charts_;
    Watch<BaseChart> mainChart_;
    /// Its place among the chains of multi-charts, linked to the node of each multi-chart that it holds as a sub-chart
    /// or as its main chart, for as long as it holds it: where its work recurses. A multi-chart and what it holds are
    /// drawn by one thread at a time, so the nodes need no lock.
    ChainNode held_;

    mutable bool findingOffset_ = false;
    mutable bool findingMetric_ = false;
    bool findingLayer_ = false;
    bool writingModel_ = false;
    bool writingImageMap_ = false;
};

void MultiChartImpl::addChart(int x, int y, BaseChart* chart) {
    if (!chart) return;
    // Room first, so that nothing fails once the link stands.
    if (charts_.size() == charts_.capacity()) charts_.reserve(std::max<std::size_t>(4, 2 * charts_.size()));
    SubChart sub{clampCoord(x), clampCoord(y), chart};
    linkOrRefuse(chart);
    charts_.push_back(std::move(sub));
    chart->setParentChart(this);
}

void MultiChartImpl::setMainChart(BaseChart* chart) {
    Watch<BaseChart> watched(chart);  // before the link, as it may ask for memory
    linkOrRefuse(chart);
    BaseChart* const old = mainChart_.get();
    auto* const oldHeld = dynamic_cast<MultiChartImpl*>(old);
    mainChart_ = std::move(watched);
    if (oldHeld && oldHeld != this && old != chart && !holdsAsSubChart(old)) {
        // Where memory runs out in the unlink, the link is gone or stands without a holder: later links are refused
        // early, not late, and the new main chart is held and counted either way.
        try {
            held_.unlink(oldHeld->held_);
        } catch (const std::bad_alloc&) {
        }
    }
}

bool MultiChartImpl::holdsAsSubChart(const BaseChart* chart) const {
    return std::ranges::any_of(livingCharts(), [chart](const SubChart& sub) { return sub.chart.get() == chart; });
}

void MultiChartImpl::linkOrRefuse(BaseChart* chart) {
    auto* const held = dynamic_cast<MultiChartImpl*>(chart);
    if (!held || held == this) return;
    const int depth = held_.linkWithin(held->held_, kMaxChartNesting);
    refuseAbove<std::length_error>({"A chain", depth, "multi-charts", kMaxChartNesting});
}

BaseChart* MultiChartImpl::getChart(int index) const {
    if (index == -1) return mainChart_.get();
    return index >= 0 && index < countOf(charts_) ? charts_[index].chart.get() : nullptr;
}

/// The first place of `chart`; null when it has none, or is this multi-chart itself.
const SubChart* MultiChartImpl::findSubChart(const BaseChart* chart) const {
    if (chart == this) return nullptr;
    for (const SubChart& sub : livingCharts()) {
        if (sub.chart.get() == chart) return &sub;
    }
    return nullptr;
}

int MultiChartImpl::getSubChartAbsX(const BaseChart* chart) const {
    const ReentryGuard guard(findingOffset_);
    const SubChart* sub = findSubChart(chart);
    return sub && !guard.reentered() ? satAdd(sub->x, getAbsOffsetX()) : 0;
}

int MultiChartImpl::getSubChartAbsY(const BaseChart* chart) const {
    const ReentryGuard guard(findingOffset_);
    const SubChart* sub = findSubChart(chart);
    return sub && !guard.reentered() ? satAdd(sub->y, getAbsOffsetY()) : 0;
}

void MultiChartImpl::addLegendEntries() {
    for (const SubChart& sub : livingCharts()) sub.chart->layoutLegend();
}

void MultiChartImpl::layoutChart() {
    for (const SubChart& sub : livingCharts()) sub.chart->layout();
}

void MultiChartImpl::paintChart() {
    for (const SubChart& sub : livingCharts()) {
        if (sub.chart.get() != this) peekDrawArea()->merge(sub.chart->makeChart(), sub.x, sub.y, kTopLeft, 0);
    }
}

const char* MultiChartImpl::writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                          int offsetY) {
    const ReentryGuard guard(writingImageMap_);
    if (guard.reentered()) return "";
    std::string areas;
    for (const SubChart& sub : livingCharts()) {
        areas += orEmpty(sub.chart->getHTMLImageMap(url, queryFormat, extraAttr, offsetX + sub.x, offsetY + sub.y));
    }
    return keepImageMap(std::move(areas));
}

/// An edge of the rectangle around the plot areas of all sub-charts.
std::optional<double> MultiChartImpl::outermostViewportEdge(int id) const {
    const bool smallest = id == kMetricViewportLeft || id == kMetricViewportTop;
    std::optional<double> outermost;
    for (const SubChart& sub : livingCharts()) {
        const double edge = sub.viewportEdge(id);
        if (!outermost || (smallest ? edge < *outermost : edge > *outermost)) outermost = edge;
    }
    return outermost;
}

double MultiChartImpl::getMetric(int id) const {
    constexpr int kSideBits = 0xFF;
    const ReentryGuard guard(findingMetric_);
    const double ownMetric = BaseChartImpl::getMetric(id);
    if ((id & ~kSideBits) != kMetricViewportEdge || !mainChart_ || guard.reentered()) return ownMetric;

    if (mainChart_.get() == this) return outermostViewportEdge(id).value_or(ownMetric);
    const SubChart* sub = findSubChart(mainChart_.get());
    return sub ? sub->viewportEdge(id) : mainChart_->getMetric(id);
}

int MultiChartImpl::lookupLayerAt(int layerId, double x, double y, ImageMapHandler& handler) {
    const ReentryGuard guard(findingLayer_);
    if (guard.reentered()) return -1;
    for (const SubChart& sub : livingCharts() | std::views::reverse) {
        if (!sub.contains(x, y)) continue;
        const int answer = sub.chart->lookupLayerAt(layerId, x - sub.x, y - sub.y, handler);
        if (answer != -1) return answer;
    }
    return -1;
}

void MultiChartImpl::writeChartModel(JsonWriter& writer) {
    const ReentryGuard guard(writingModel_);
    if (guard.reentered()) return;
    writer.key("charts");
    writer.beginArray();
    for (const SubChart& sub : livingCharts()) {
        writer.beginObject();
        writer.memberInt("x", satAdd(sub.x, getAbsOffsetX()));
        writer.memberInt("y", satAdd(sub.y, getAbsOffsetY()));
        writer.key("c");
        writer.beginObject();
        sub.chart->writeChartModel(writer);
        writer.endObject();
        writer.endObject();
    }
    writer.endArray();
}

}  // namespace

std::unique_ptr<MultiChart> MultiChart::create(int width, int height, Color bgColor, Color edgeColor,
                                               int raisedEffect) {
    return createChart<MultiChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

}  // namespace qlx
