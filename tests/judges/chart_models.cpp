// Writes the layout models of charts that between them use every kind of axis, layers and a multi-chart.
// Usage: chart_models FOLDER   writes FOLDER/CHART.json for each chart.

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/calendar.h"
#include "engine/base/numeric.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/base/multi_chart.h"
#include "engine/chart/xy/bar_layer.h"
#include "engine/chart/xy/contour_layer.h"
#include "engine/chart/xy/line_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "tests/support/grid_values.h"

namespace {

using namespace qlx;

// Axis scales take doubles, so the date becomes its count of seconds, the unit in which dateChart
// sets both ends.
double date(int year, int month, int day) {
    return static_cast<double>(CalendarTime(year, month, day).toSeconds());
}

std::unique_ptr<XYChart> linearChart() {
    auto chart = XYChart::create(400, 300);
    chart->setPlotArea(60, 30, 300, 220);
    // A tiny negative, a huge and a missing value stand among ordinary ones, so that the model has
    // to write magnitudes from 1.5e-7 to 1e300 and a gap.
    const std::vector<double> values{3, -1.5e-7, 42.25, 1e300, NoValue, 7};
    // JSON needs the quotes, the backslash and the tab in this name escaped.
    chart->addBarLayer(values, 0x3366CC, "Bars \"quoted\" \\ and\ttabbed");
    chart->addLineLayer(std::vector<double>{1, 2, 3, 4, 5, 6}, 0xCC3333, "Line");
    // Two- and three-byte UTF-8 characters, then a control character, which a JSON string may not
    // hold unescaped.
    chart->yAxis()->setTitle("Ünits € \x01");
    chart->yAxis()->addMark(20, 0xFF0000, "mark");
    chart->xAxis()->addZone(1, 2, 0xEEEEEE);
    return chart;
}

std::unique_ptr<XYChart> logChart() {
    auto chart = XYChart::create(400, 300);
    chart->setPlotArea(60, 30, 300, 220);
    // The data run from one end of the scale to the other: 1, 10, 1000 and 1e6 lie at 0, 1/6, 1/2
    // and 1 of its length.
    chart->yAxis()->setLogScale(1, 1e6);
    chart->addLineLayer(std::vector<double>{1, 10, 1000, 1e6}, 0x228833, "Growth");
    return chart;
}

std::unique_ptr<XYChart> dateChart() {
    auto chart = XYChart::create(400, 300);
    chart->setPlotArea(60, 30, 300, 220);
    // One whole year of 365 days, a span of 31,536,000 seconds.
    chart->xAxis()->setDateScale(date(2021, 1, 1), date(2022, 1, 1));
    chart->swapXY();
    chart->addLineLayer(std::vector<double>{5, 4, 6}, 0x882255, "Dates");
    return chart;
}

std::unique_ptr<XYChart> labelledChart() {
    auto chart = XYChart::create(400, 300);
    chart->setPlotArea(60, 30, 300, 220);
    const char* const labels[] = {"Jan", "Feb", "<Mar>", "Apr & May"};
    chart->xAxis()->setLabels(labels);
    chart->xAxis()->makeLabelTable();
    chart->addBarLayer(std::vector<double>{1, 2, 3, 4});
    return chart;
}

std::unique_ptr<XYChart> emptyChart() {
    auto chart = XYChart::create(100, 100);
    chart->setPlotArea(0, 0, 0, 0);
    // JSON has no number for infinity or NaN, so ends copied into the model as they stand would
    // make it unparsable.
    chart->yAxis()->setLinearScale(std::numeric_limits<double>::infinity(), NAN);
    chart->addLineLayer();
    return chart;
}

// A null model leaves an empty file, since a null char pointer must not be streamed. The result is
// false when the file can't be opened.
bool write(const std::string& path, const char* model) {
    std::ofstream file(path, std::ios::binary);
    file << (model ? model : "");
    return static_cast<bool>(file);
}

/// A plane z = 0.6 x + 0.2 y + 1 over a plot area of 200 by 150 pixels whose axes run from 0 to 10.
std::unique_ptr<XYChart> contourChart() {
    auto chart = XYChart::create(300, 250);
    chart->setPlotArea(50, 40, 200, 150);
    chart->xAxis()->setLinearScale(0, 10, 5);
    chart->yAxis()->setLinearScale(0, 10, 5);
    const std::vector<double> side{0, 2.5, 5, 7.5, 10};
    // The same five positions serve both directions, which gives 25 values, from 1 at (0, 0) to
    // 0.6 x 10 + 0.2 x 10 + 1 = 9 at (10, 10).
    chart->addContourLayer(side, side,
                           test::tabulate(side, side, [](double x, double y) { return 0.6 * x + 0.2 * y + 1; }));
    return chart;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string folder = argv[1];
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<XYChart>()>>> charts{
        {"linear", linearChart},     {"log", logChart},     {"date", dateChart},
        {"labelled", labelledChart}, {"empty", emptyChart}, {"contour", contourChart}};
    // Owns the charts until the end of main: the multi-chart below gets plain pointers to the
    // first two, and is destroyed before them.
    std::vector<std::unique_ptr<XYChart>> kept;
    for (const auto& [name, make] : charts) {
        kept.push_back(make());
        kept.back()->makeChart();
        if (!write(folder + "/" + name + ".json", kept.back()->getChartModel())) return 1;
    }

    const auto multi = MultiChart::create(800, 600);
    multi->addChart(0, 0, kept[0].get());
    multi->addChart(400, 300, kept[1].get());
    // The multi-chart is also added to itself, a cycle that an unguarded walk over its charts
    // would never leave.
    multi->addChart(10, 10, multi.get());
    multi->makeChart();
    return write(folder + "/multi.json", multi->getChartModel()) ? 0 : 1;
}
