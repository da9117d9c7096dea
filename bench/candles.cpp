#include "bench/workload.h"
#include "engine/base/image_format.h"
#include "engine/chart/xy/candle_stick_layer.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx::bench {
namespace {

struct Candles {
    explicit Candles(int count) {
        for (const double price : walk(count, 3)) {
            open.push_back(price);
            close.push_back(price + noise(static_cast<int>(open.size()), 4));
            high.push_back(std::max(open.back(), close.back()) + 0.5);
            low.push_back(std::min(open.back(), close.back()) - 0.5);
        }
    }

    std::vector<double> high, low, open, close;
};

std::unique_ptr<XYChart> newChart() {
    auto chart = XYChart::create(1200, 600);
    chart->setPlotArea(50, 20, 1100, 540);
    return chart;
}

/// The image map of many candles, which measures the item widths once for all of them.
Run candleMap(int count) {
    return [candles = Candles(count)] {
        const auto chart = newChart();
        CandleStickLayer* layer = chart->addCandleStickLayer(candles.high, candles.low, candles.open, candles.close);
        chart->layout();
        layer->getHTMLImageMap("u");
    };
}

const Workload kCandles10k("candle-map", [] { return candleMap(10'000); });
const Workload kCandles40k("candle-map-40k", [] { return candleMap(40'000); });

/// Far more candles than the plot area has pixels across, drawn.
const Workload kMillionCandles("candles-1m", [] {
    return [candles = Candles(1'000'000)] {
        const auto chart = newChart();
        chart->addCandleStickLayer(candles.high, candles.low, candles.open, candles.close, 0x00AA00, 0xCC0000);
        chart->makeChart(kPNG);
    };
});

}  // namespace
}  // namespace qlx::bench
