// The `line` chart as SVG and as PDF documents.
#include <string>
#include <vector>

#include "bench/workload.h"
#include "engine/base/image_format.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx::bench {
namespace {

// `title` is captured as a bare pointer, so it must outlive the returned closure, as the string
// literals passed below do. The walks are made when this is called, outside the timed part.
Run lineChartAs(int format, const char* title) {
    return [format, title, series = std::vector{walk(10'000, 0), walk(10'000, 1), walk(10'000, 2)}] {
        const auto chart = XYChart::create(800, 600);
        chart->addTitle(title);
        chart->setPlotArea(100, 70, 620, 460);
        chart->addLegend(110, 80);
        for (size_t i = 0; i < series.size(); ++i) {
            chart->addLineLayer(series[i], kDefaultColor, ("Series " + std::to_string(i)).c_str());
        }
        // `format` is used only here, so the SVG and PDF workloads do the same chart set-up and
        // differ only in title and output.
        chart->makeChart(format);
    };
}

const Workload kLineSvg("line-svg", [] { return lineChartAs(kSVG, "line-svg"); });
const Workload kLinePdf("line-pdf", [] { return lineChartAs(kPDF, "line-pdf"); });

}  // namespace
}  // namespace qlx::bench
