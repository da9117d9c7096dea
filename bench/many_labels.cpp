// The workloads of many labels and long ones, most of which cannot show: a crowded axis, a pie of thin labelled
// sectors and a data-label template far taller than the chart. Each costs in proportion to what the chart is given.
#include <string>
#include <vector>

#include "bench/workload.h"
#include "engine/base/image_format.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/xy/line_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/charts/pie/pie_chart.h"

namespace qlx::bench {
namespace {

constexpr int kCount = 100'000;
/// The pie's sectors, fewer, as each thin sector costs its outline and fill whatever its label costs.
constexpr int kSectors = 20'000;

/// Texts and the pointers to them that the charts take.
struct Texts {
    std::vector<std::string> texts;
    std::vector<const char*> pointers;

    explicit Texts(std::vector<std::string> made) : texts(std::move(made)) {
        for (const std::string& text : texts) pointers.push_back(text.c_str());
    }
    StringArray array() const { return StringArray(pointers.data(), static_cast<int>(pointers.size())); }
};

std::vector<std::string> numbered(const char* prefix, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(prefix + std::to_string(i));
    return texts;
}

const Workload kAxisLabels("axis-labels", [] {
    return [series = walk(kCount, 0), labels = Texts(numbered("L", kCount))] {
        const auto chart = XYChart::create(1600, 600);
        chart->setPlotArea(60, 30, 1500, 500);
        chart->addLineLayer(series);
        chart->xAxis()->setLabels(labels.array());
        chart->makeChart(kPNG);
    };
});

const Workload kPieLabels("pie-labels", [] {
    std::vector<double> values;
    for (int i = 0; i < kSectors; ++i) values.push_back(60 + 80 * noise(i, 0));
    return [values, labels = Texts(numbered("S", kSectors))] {
        const auto chart = PieChart::create(1000, 1000);
        chart->setPieSize(500, 500, 300);
        chart->setData(values, labels.array());
        chart->makeChart(kPNG);
    };
});

const Workload kTallTemplate("tall-template", [] {
    std::string lines;
    for (const std::string& line : numbered("line ", kCount)) lines += (lines.empty() ? "" : "\n") + line;
    return [series = walk(20, 0), lines] {
        const auto chart = XYChart::create(600, 400);
        chart->setPlotArea(50, 30, 520, 330);
        chart->addLineLayer(series)->setDataLabelFormat(lines.c_str());
        chart->makeChart(kPNG);
    };
});

}  // namespace
}  // namespace qlx::bench
