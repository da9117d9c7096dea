// The XY chart workloads: stacked bars, long lines and a cloud of points, each drawn into a PNG.
#include <string>
#include <vector>

#include "bench/workload.h"
#include "engine/base/image_format.h"
#include "engine/base/symbol_codes.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/xy/bar_layer.h"
#include "engine/chart/xy/line_layer.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx::bench {
namespace {

// The caller owns the chart. Each timed run here lets it go at its end, so destroying the chart is
// part of the time.
std::unique_ptr<XYChart> newChart(const char* title) {
    auto chart = XYChart::create(800, 600);
    chart->addTitle(title);
    chart->setPlotArea(100, 70, 620, 460);
    return chart;
}

const Workload kBar("bar", [] {
    std::vector<std::vector<double>> series(3);
    for (int s = 0; s < 3; ++s) {
        // The data set number selects the noise series, so the three sets differ; the values lie
        // in 20 to 100.
        for (int i = 0; i < 12; ++i) series[s].push_back(60 + 80 * noise(i, s));
    }
    return [series] {
        // Static, so the table of pointers is set up once and not on every run.
        static const char* const kMonths[] = {"M1", "M2", "M3", "M4",  "M5",  "M6",
                                              "M7", "M8", "M9", "M10", "M11", "M12"};
        const auto chart = newChart("Stacked bars");
        chart->addLegend(110, 80);
        chart->xAxis()->setLabels(StringArray(kMonths));
        // One layer takes all three data sets and stacks them, so a month's total lies in 60 to
        // 300.
        BarLayer* bars = chart->addBarLayer(kCombineStack);
        for (int s = 0; s < 3; ++s) bars->addDataSet(series[s], kDefaultColor, ("S" + std::to_string(s)).c_str());
        chart->makeChart(kPNG);
    };
});

// The walks are prepared once and captured; a run covers the chart, its three layers and the PNG.
const Workload kLine("line", [] {
    return [series = std::vector{walk(10'000, 0), walk(10'000, 1), walk(10'000, 2)}] {
        const auto chart = newChart("Three walks");
        chart->addLegend(110, 80);
        for (int s = 0; s < 3; ++s) chart->addLineLayer(series[s], kDefaultColor, ("S" + std::to_string(s)).c_str());
        chart->makeChart(kPNG);
    };
});

// Some 1,600 points fall on each pixel across the plot area (1,000,000 over 620), so this shows
// how a line layer copes with far more data than can be seen.
const Workload kLongLine("line-1m", [] {
    return [series = walk(1'000'000, 0)] {
        const auto chart = newChart("A million points");
        chart->addLineLayer(series);
        chart->makeChart(kPNG);
    };
});

/// Far more bars than the plot area has pixels across.
const Workload kMillionBars("bar-1m", [] {
    return [series = walk(1'000'000, 0)] {
        const auto chart = XYChart::create(1200, 600);
        chart->setPlotArea(50, 20, 1100, 540);
        chart->addBarLayer(series, 0x3366CC);
        chart->makeChart(kPNG);
    };
});

// x and y come from different noise series, so the points spread over a square from -0.5 to 0.5 on
// both sides instead of lying on the diagonal, as they would if both used series 0.
const Workload kScatter("scatter", [] {
    std::vector<double> x(100'000);
    std::vector<double> y(100'000);
    for (int i = 0; i < 100'000; ++i) {
        x[i] = noise(i, 0);
        y[i] = noise(i, 1);
    }
    return [x, y] {
        const auto chart = newChart("A cloud");
        chart->addScatterLayer(x, y, nullptr, kCircleShape, 5);
        chart->makeChart(kPNG);
    };
});

}  // namespace
}  // namespace qlx::bench
