// A month of prices as candles, outlined in orange where they close below the day before, over a month of
// high-low-open-close bars of another price.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Generates two price series and draws one as candles and the other as bars on shared axes. walk()
// returns four parallel vectors in which one index is one day, and draw() passes them on as high,
// low, open, close. The formulas use nothing random, so every run gives the same picture.
struct Prices {
    Doubles high, low, open, close;
};

// Opens each day exactly at the previous close, so from the second day on, closing below the day
// before is the same as closing below the open. Starting at 100, day 0 closes at 101.4 with a high
// of 102.6 and a low of 97. With zero days it returns empty vectors.
Prices walk(int days, double start) {
    Prices prices;
    double close = start;
    for (int day = 0; day < days; ++day) {
        const double open = close;
        close = open + 3.1 * std::sin(day * 1.7) + 1.4 * std::cos(day * 0.45);
        prices.open.push_back(open);
        prices.close.push_back(close);
        // Starts from the larger of open and close, so the high can't fall inside the body; the
        // low is built the same way from the smaller.
        prices.high.push_back(std::max(open, close) + 1.2 + std::abs(std::sin(day * 2.3)) * 2);
        prices.low.push_back(std::min(open, close) - 1.0 - std::abs(std::cos(day * 1.3)) * 2);
    }
    return prices;
}

Value draw(Host& host) {
    const auto none = host.constant("kTransparent");
    const Value chart = host.create("QlpXYChartXRV", 720, 420, 0xFFFFFF);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("addText", 20, 14, "Candles, with the ones that close lower outlined in orange", "arialbd.ttf", 12,
               0x1F2937);
    chart.call("setPlotArea", 56, 56, 630, 320, none, -1, none, 0xE5E7EB, 0xF3F4F6);

    const Prices prices = walk(30, 100);
    const Value candles = chart.call("addCandleStickLayer", prices.high, prices.low, prices.open, prices.close,
                                     0x22C55E, 0xEF4444, 0x374151);
    // The same orange stands second and fourth, each time after a pale colour.
    candles.call("setExtraColors", 0xBBF7D0, 0xF97316, 0xFECACA, 0xF97316);
    candles.call("setRoundedCorners", 2);
    candles.call("setHTMLImageMap", "", "", "title='{open} {close}'");

    // The same walk from 84 instead of 100, so the bars repeat the shape of the candles 16 lower.
    const Prices other = walk(30, 84);
    const Value bars = chart.call("addHLOCLayer", other.high, other.low, other.open, other.close, 0x2563EB, 0xDB2777);
    bars.call("setLineWidth", 2);
    bars.call("setDataGap", 0.4);

    const Value x = chart.call("xAxis"), y = chart.call("yAxis");
    Strings labels;
    // Names days 1, 6, 11, 16, 21 and 26. The others get a dash rather than being left out,
    // because the list needs one entry for each of the 30 days to keep the names in place.
    for (int day = 1; day <= 30; ++day) labels.push_back(day % 5 == 1 ? std::to_string(day) : "-");
    x.call("setLabels", labels);
    x.call("setColors", 0x9CA3AF);
    y.call("setColors", none);
    y.call("setLabelStyle", "", 9);
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}
