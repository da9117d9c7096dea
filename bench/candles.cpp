#include "bench/workload.h"
#include "engine/chart/xy/candle_stick_layer.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx::bench {
namespace {

/// The image map of many candles, which measures the item widths once for all of them.
Run candleMap(int count) {
    std::vector<double> high, low, open, close;
    for (const double price : walk(count, 3)) {
        open.push_back(price);
        close.push_back(price + noise(static_cast<int>(open.size()), 4));
        high.push_back(std::max(open.back(), close.back()) + 0.5);
        low.push_back(std::min(open.back(), close.back()) - 0.5);
    }
    return [=] {
        const auto chart = XYChart::create(1200, 600);
        chart->setPlotArea(50, 20, 1100, 540);
        CandleStickLayer* layer = chart->addCandleStickLayer(high, low, open, close);
        chart->layout();
        layer->getHTMLImageMap("u");
    };
}

const Workload kCandles10k("candle-map", [] { return candleMap(10'000); });
const Workload kCandles40k("candle-map-40k", [] { return candleMap(40'000); });

}  // namespace
}  // namespace qlx::bench
