// Finance charts: ten years of days, with candles, volume, two averages and Bollinger bands over RSI and MACD; and
// 250,000 bars with ten indicators, far more than the chart has pixels across, which a million cost four times over.
#include "abc/xy_chart.h"
#include "bench/workload.h"
#include "engine/base/image_format.h"
#include "finance/finance_chart.h"

namespace qlx::bench {
namespace {

/// A day's prices and volume for each of `days` days.
struct Prices {
    explicit Prices(int days) {
        const std::vector<double> prices = walk(days + 1, 4);
        for (int i = 0; i < days; ++i) {
            times.push_back(1.5e9 + i * 86'400.0);
            open.push_back(prices[i]);
            close.push_back(prices[i + 1]);
            high.push_back(std::max(prices[i], prices[i + 1]) + 0.3 + noise(i, 5) * 0.2);
            low.push_back(std::min(prices[i], prices[i + 1]) - 0.3 + noise(i, 6) * 0.2);
            volume.push_back(2e6 + 1e6 * noise(i, 7));
        }
    }

    std::vector<double> times, high, low, open, close, volume;
};

/// The prices, and a main chart of that height with candles, volume and the averages of 20 and 50 days.
void addCandlesAndAverages(abc::FinanceChart& chart, const Prices& data, int mainHeight) {
    chart.setData(data.times, data.high, data.low, data.open, data.close, data.volume, 0);
    chart.addMainChart(mainHeight);
    chart.addCandleStick(0x00AA00, 0xCC0000);
    chart.addVolBars(80, 0x99DD99, 0xDD9999, 0xAAAAAA);
    chart.addSimpleMovingAvg(20, 0x0000FF);
    chart.addSimpleMovingAvg(50, 0xFF8800);
}

const Workload kFinance("finance", [] {
    return [data = Prices(2'500)] {
        abc::FinanceChart chart(800);
        chart.addTitle("Ten years of days", "", 10, -1, -1, -1);
        addCandlesAndAverages(chart, data, 300);
        chart.addBollingerBand(20, 2, 0x8800CC, 0xE08800CC);
        chart.addRSI(80, 14, 0x8800FF, 20, 0xCC0000, 0x00AA00);
        chart.addMACD(90, 26, 12, 9, 0x0000FF, 0xFF8800, 0x888888);
        chart.makeChart(kPNG);
    };
});

const Workload kManyBars("finance-250k", [] {
    return [data = Prices(250'000)] {
        abc::FinanceChart chart(1200);
        addCandlesAndAverages(chart, data, 400);
        chart.addExpMovingAvg(20, 0x008800);
        chart.addBollingerBand(20, 2, 0x8800CC, 0xE08800CC);
        chart.addDonchianChannel(20, 0x0088CC, 0xE00088CC);
        chart.addRSI(80, 14, 0x8800FF, 20, 0xCC0000, 0x00AA00);
        chart.addMACD(90, 26, 12, 9, 0x0000FF, 0xFF8800, 0x888888);
        chart.addMomentum(80, 12, 0x0000FF);
        chart.addStochRSI(80, 14, 0x8800FF, 20, 0xCC0000, 0x00AA00);
        chart.makeChart(kPNG);
    };
});

}  // namespace
}  // namespace qlx::bench
