#include <cmath>

#include "bench/workload.h"
#include "engine/base/image_format.h"
#include "engine/threed/surface/surface_chart.h"

namespace qlx::bench {
namespace {

const Workload kSurface("surface", [] {
    constexpr int kSide = 100;
    std::vector<double> side;
    std::vector<double> heights;
    for (int i = 0; i < kSide; ++i) side.push_back(10.0 * i / (kSide - 1));
    for (const double y : side) {
        for (const double x : side) heights.push_back(x * std::sin(y) + y * std::sin(x));
    }
    return [side, heights] {
        const auto chart = createSurfaceChart(800, 600);
        chart->addTitle("surface");
        // Seen from the default angles, this box covers about 620 by 460 pixels.
        chart->setPlotRegion(400, 290, 430, 430, 180);
        chart->setData(side, side, heights);
        chart->makeChart(kPNG);
    };
});

}  // namespace
}  // namespace qlx::bench
