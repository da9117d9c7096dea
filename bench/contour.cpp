/*
 * Times a contour chart of a 200 by 200 grid of heights, from its creation to the PNG. The grid is
 * computed once in the preparation, and each timed run builds a new chart from the captured copy.
 */
#include <cmath>

#include "bench/workload.h"
#include "engine/base/image_format.h"
#include "engine/base/numeric.h"
#include "engine/chart/axis/color_axis.h"
#include "engine/chart/xy/contour_layer.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx::bench {
namespace {

const Workload kContour("contour", [] {
    constexpr int kSide = 200;
    std::vector<double> side;
    std::vector<double> heights;
    // Dividing by kSide - 1 makes the last value exactly 10, as 10.0 * 199 / 199.
    for (int i = 0; i < kSide; ++i) side.push_back(10.0 * i / (kSide - 1));
    // With y outermost, the height at column i of row j has index j * 200 + i.
    for (const double y : side) {
        for (const double x : side) heights.push_back(x * std::sin(y) + y * std::sin(x));
    }
    return [side, heights] {
        const auto chart = XYChart::create(800, 600);
        chart->addTitle("contour");
        chart->setPlotArea(80, 70, 620, 460);
        ContourLayer* layer = chart->addContourLayer(side, side, heights);
        layer->setColorAxis(720, 70, 7, 460, 6);
        chart->makeChart(kPNG);
    };
});

}  // namespace
}  // namespace qlx::bench
