// Two trading days of five-minute bars as high-low-open-close marks, with a parabolic SAR, volume and a stochastic.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Simulates two sessions of bars in a nested loop, collecting six parallel vectors, and turns them
// into a finance chart with indicators. The price variable carries over from bar to bar and from
// the first session to the second, so each bar opens exactly where the last one closed. Once
// setData has the vectors, the main chart is added first, then the marks and averages that lie on
// it, and last the panels below.
Value draw(Host& host) {
    Doubles times, high, low, open, close, volume;
    const double first = host.shared().call("chartTime", 2025, 3, 10, 9, 30).asDouble();
    double price = 212;
    for (int day = 0; day < 2; ++day) {
        // 78 bars of five minutes make 390 minutes, so a session runs from 9:30 to 16:00 and its
        // last bar starts at 15:55.
        for (int bar = 0; bar < 78; ++bar) {
            // Counts through both sessions, so the price waves don't restart on the second day:
            // its first bar has i = 78. The time and the daily volume curve use bar instead.
            const int i = day * 78 + bar;
            const double o = price;
            price = o + 0.45 * std::sin(i * 0.21) + 0.3 * std::sin(i * 1.3 + 1) - 0.02 * std::cos(i * 0.04);
            // Times are in seconds: 86400 for a day and 300 for a bar.
            times.push_back(first + day * 86400.0 + bar * 300.0);
            open.push_back(o);
            close.push_back(price);
            // Taken from the larger of open and close plus a margin, so the mark always encloses
            // both; the low does the same downwards.
            high.push_back(std::max(o, price) + 0.12 + 0.2 * std::abs(std::sin(i * 2.7)));
            low.push_back(std::min(o, price) - 0.12 - 0.2 * std::abs(std::cos(i * 1.9)));
            // Busier at the open and the close, as trading days are.
            volume.push_back(42'000 + 30'000 * std::pow(std::cos(bar * 3.14159 / 77), 2) + 9'000 * std::sin(i * 1.1));
        }
    }
    const Value chart = host.create("QlpFinanceChartXRV", 720);
    // The closing 0 means no lead-in bars: all 156 are shown, and the indicators have no earlier
    // history to start from.
    chart.call("setData", times, high, low, open, close, volume, 0);
    chart.call("setMargins", 50, 30, 50, 35);
    chart.call("addPlotAreaTitle", host.constant("kTopLeft"), "Five-minute bars over two sessions");
    chart.call("addMainChart", 230);
    chart.call("addHLOC", 0x15803D, 0xB91C1C);
    // The usual acceleration settings: start at 0.02, grow by 0.02, stop at 0.2.
    chart.call("addParabolicSAR", 0.02, 0.02, 0.2, host.constant("kDiamondShape"), 5, 0x0EA5E9, 0x075985);
    chart.call("addWeightedMovingAvg", 12, 0xA16207);
    chart.call("setPercentageAxis");
    chart.call("addVolIndicator", 70, 0x4ADE80, 0xF87171, 0x9CA3AF);
    chart.call("addSlowStochastic", 80, 14, 3, 0x2563EB, 0xF97316);
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}
