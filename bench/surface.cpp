#include <cmath>

#include "bench/workload.h"
#include "engine/base/image_format.h"
#include "engine/threed/surface/surface_chart.h"

namespace qlx::bench {
namespace {

/// A grid of `count` by `count` vertices over 0 to 10 on both sides.
struct Waves {
    explicit Waves(int count) {
        for (int i = 0; i < count; ++i) side.push_back(10.0 * i / (count - 1));
        for (const double y : side) {
            for (const double x : side) heights.push_back(x * std::sin(y) + y * std::sin(x));
        }
    }

    std::vector<double> side;
    std::vector<double> heights;
};

const Workload kSurface("surface", [] {
    return [waves = Waves(100)] {
        const auto& [side, heights] = waves;
        const auto chart = createSurfaceChart(800, 600);
        chart->addTitle("surface");
        // Seen from the default angles, this box covers about 620 by 460 pixels.
        chart->setPlotRegion(400, 290, 430, 430, 180);
        chart->setData(side, side, heights);
        chart->makeChart(kPNG);
    };
});

/// A grid of a million vertices given whole, drawn as it is without resampling.
const Workload kSurfaceGrid("surface-grid", [] {
    return [waves = Waves(1000)] {
        const auto chart = createSurfaceChart(1000, 1000);
        chart->setData(waves.side, waves.side, waves.heights);
        chart->makeChart(kPNG);
    };
});

}  // namespace
}  // namespace qlx::bench
