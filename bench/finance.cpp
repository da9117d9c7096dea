// A finance chart of ten years of days: candles, volume, two averages and Bollinger bands, over RSI and MACD.
#include "abc/xy_chart.h"
#include "bench/workload.h"
#include "engine/base/image_format.h"
#include "finance/finance_chart.h"

namespace qlx::bench {
namespace {

const Workload kFinance("finance", [] {
    constexpr int kDays = 2'500;
    struct Data {
        std::vector<double> times, high, low, open, close, volume;
    } data;
    const std::vector<double> prices = walk(kDays + 1, 4);
    for (int i = 0; i < kDays; ++i) {
        data.times.push_back(1.5e9 + i * 86'400.0);
        data.open.push_back(prices[i]);
        data.close.push_back(prices[i + 1]);
        data.high.push_back(std::max(prices[i], prices[i + 1]) + 0.3 + noise(i, 5) * 0.2);
        data.low.push_back(std::min(prices[i], prices[i + 1]) - 0.3 + noise(i, 6) * 0.2);
        data.volume.push_back(2e6 + 1e6 * noise(i, 7));
    }
    return [data] {
        abc::FinanceChart chart(800);
        chart.addTitle("Ten years of days", "", 10, -1, -1, -1);
        chart.setData(data.times, data.high, data.low, data.open, data.close, data.volume, 0);
        chart.addMainChart(300);
        chart.addCandleStick(0x00AA00, 0xCC0000);
        chart.addVolBars(80, 0x99DD99, 0xDD9999, 0xAAAAAA);
        chart.addSimpleMovingAvg(20, 0x0000FF);
        chart.addSimpleMovingAvg(50, 0xFF8800);
        chart.addBollingerBand(20, 2, 0x8800CC, 0xE08800CC);
        chart.addRSI(80, 14, 0x8800FF, 20, 0xCC0000, 0x00AA00);
        chart.addMACD(90, 26, 12, 9, 0x0000FF, 0xFF8800, 0x888888);
        chart.makeChart(kPNG);
    };
});

}  // namespace
}  // namespace qlx::bench
