// A year of daily prices as candles with volume, two averages and Bollinger bands, over RSI and MACD panels.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Makes up a series of weekday prices and feeds it to a finance chart. The vectors of Day run in
// parallel: one index is one trading day in all six, so they must grow together. tradingDays()
// fills them, including some lead-in days, and draw() passes them to setData before adding the
// main chart, its overlays and then the lower panels.
struct Day {
    Doubles times, high, low, open, close, volume;
};

/// Trading days from a start, weekends left out, with a price that drifts and swings.
Day tradingDays(Host& host, int count, int extra) {
    Day days;
    // This date is a Monday, which the weekend test in the loop relies on.
    const double start = host.shared().call("chartTime", 2025, 1, 6).asDouble();
    double close = 84;
    // Two counters run here: calendar moves on every pass, while i moves only when a day is
    // stored. Index 5 therefore falls on calendar day 7, the second Monday.
    for (int i = 0, calendar = 0; i < count + extra; ++calendar) {
        // Remainders 5 and 6 are Saturday and Sunday. The continue still raises calendar, so the
        // loop goes on.
        if (calendar % 7 >= 5) continue;
        // Opens within 0.6 of the previous close, so candles follow on from each other with small
        // gaps.
        const double open = close + 0.6 * std::sin(i * 2.9);
        close = open + 1.7 * std::sin(i * 0.37) + 1.1 * std::sin(i * 1.9 + 0.4) + 0.35 * std::cos(i * 0.05);
        days.times.push_back(start + calendar * 86400.0);
        days.open.push_back(open);
        days.close.push_back(close);
        // Built on the larger of open and close, with at least 0.5 added, so the wick always
        // reaches past the body; the low mirrors this.
        days.high.push_back(std::max(open, close) + 0.5 + std::abs(std::sin(i * 2.1)) * 1.4);
        days.low.push_back(std::min(open, close) - 0.5 - std::abs(std::cos(i * 1.3)) * 1.4);
        // The first wave takes away at most 1.4 million from 2.6 million and the second only adds,
        // so volume stays positive.
        days.volume.push_back(2.6e6 + 1.4e6 * std::sin(i * 0.7) + 0.9e6 * std::abs(std::sin(i * 1.7)));
        ++i;
    }
    return days;
}

Value draw(Host& host) {
    // Days of history before the visible ones, for the averages to draw on. It matches the longest
    // period below, 30, so raise it along with any longer one.
    const int extra = 30;
    const Day days = tradingDays(host, 230, extra);
    const Value chart = host.create("QlpFinanceChartXRV", 720);
    // High and low come before open and close here, and all are plain vectors of numbers, so a
    // swapped pair would still compile.
    chart.call("setData", days.times, days.high, days.low, days.open, days.close, days.volume, extra);
    chart.call("addPlotAreaTitle", host.constant("kTopLeft"), "<*font=bold,size=10*>Quelplot Industries, daily");
    chart.call("addPlotAreaTitle", host.constant("kTopRight"), "<*font=normal,size=8*>made-up prices");

    // The calls down to addVolBars draw on this chart, while addRSI and addMACD bring heights of
    // their own for panels below.
    chart.call("addMainChart", 240);
    chart.call("addCandleStick", 0x16A34A, 0xDC2626);
    chart.call("addSimpleMovingAvg", 10, 0x2563EB);
    chart.call("addExpMovingAvg", 30, 0xD97706);
    chart.call("addBollingerBand", 20, 2, 0x9333EA, 0xE0A78BFA);
    chart.call("addVolBars", 60, 0x86EFAC, 0xFCA5A5, 0xD1D5DB);
    chart.call("addRSI", 80, 14, 0x7C3AED, 20, 0xDC2626, 0x16A34A);
    chart.call("addMACD", 90, 26, 12, 9, 0x2563EB, 0xEA580C, 0x6B7280);
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}
